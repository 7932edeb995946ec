/*
 * Shows the timer row's text and centres the icon and label as one group. SetText must show the
 * text before it measures it, as both the returned height and the layout come from the label's
 * preferred size.
 */
#include "events/ui/common_finish_popup_timer.h"

#include <algorithm>

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"

namespace tessaly::events {

void CommonFinishPopupTimer::Describe(base::Fields& fields) {
  fields.Required("title", _title);
  fields.Required("icon", _icon);
  fields.Optional("space", _space);
  fields.Optional("minHeight", _minHeight);
}

float CommonFinishPopupTimer::SetText(const presentation::OutsideText& text) {
  _title.Show(text);
  const float height = std::max(_title.PreferredHeight(), _minHeight);
  ConfigureLayout();
  return height;
}

void CommonFinishPopupTimer::ConfigureLayout() {
  engine::Node& label = _title.Text->GetNode();
  const float w = _title.PreferredWidth();
  const float i = _icon->Size().x;
  // The left edge of a group centred on 0. With text 100, icon 20 and space 8 it is -64, so the
  // icon's centre is at -54 and the label's at 14, and the group ends at 64.
  const float start = -(w + i + _space) / 2;
  _icon->SetAnchoredPosition({start + i / 2, _icon->AnchoredPosition().y});
  label.SetAnchoredPosition({start + i + _space + w / 2, label.AnchoredPosition().y});
  label.SetSize(engine::Axis::Horizontal, w);
}

}  // namespace tessaly::events
