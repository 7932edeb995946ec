/*
 * Reads a popup's layout fields and fits its width to the parent. With the default limits, a
 * parent 320 wide gives 320 - 2 * 16 = 288, while one 400 wide gives 327.
 */
#include "events/ui/common_popup_scaler.h"

#include "base/fields.h"
#include "engine/scene/node.h"
#include "ui/design/popup_width.h"

namespace tessaly::events {

void CommonPopupScaler::Describe(base::Fields& fields) {
  fields.Required("popupRt", _popupRt);
  fields.Required("titleRt", _titleRt);
  fields.Optional("heightBeforeTitle", _heightBeforeTitle);
  fields.Optional("minIndent", _minIndent);
  fields.Optional("maxWidth", _maxWidth);
}

void CommonPopupScaler::ConfigureWidth(const engine::Node* parent) {
  _width = ui::ConfigurePopupWidth(*_popupRt, parent, _maxWidth, _minIndent);
}

}  // namespace tessaly::events
