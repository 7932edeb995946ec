/*
 * Fits the definition popup to its parent's width and to the height of its scroll area.
 */
#include "game_screen/popups/definition_window_scaler.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tessaly::game_screen {

void DefinitionWindowScaler::Describe(base::Fields& fields) {
  fields.Required("popupRt", _popupRt);
  fields.Required("scrollRt", _scrollRt);
  fields.Optional("minIndent", _minIndent);
  fields.Optional("maxWidth", _maxWidth);
  fields.Optional("constHeight", _constHeight);
  fields.Optional("constScrollTopOffset", _constScrollTopOffset);
}

void DefinitionWindowScaler::ConfigureWidth() {
  _width = _maxWidth;
  if (const engine::Node* parent = _popupRt->Parent()) {
    // With the default values a parent 320 wide gives 288, and one 360 wide gives 327, as 328 is
    // over the maximum.
    _width = std::min(_maxWidth, parent->Size().x - 2 * _minIndent);
    _popupRt->SetSize(engine::Axis::Horizontal, _width);
  }
}

void DefinitionWindowScaler::ConfigureHeight(float scrollHeight) {
  // Negative, because the scroll area's top edge lies below the popup's. A scroll height of 200
  // makes the popup 390 high.
  _scrollRt->SetOffsetMax({_scrollRt->OffsetMax().x, -_constScrollTopOffset});
  _popupRt->SetSize(engine::Axis::Vertical, _constHeight + scrollHeight);
}

}  // namespace tessaly::game_screen
