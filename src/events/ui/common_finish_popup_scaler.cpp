/*
 * Stacks the finish popup's parts from the top down and fits the popup's height to them.
 * ConfigureHeight takes heights already measured by the caller, sets them on the nodes, then adds
 * up parts and gaps to place each one through PlaceFromTop.
 */
#include "events/ui/common_finish_popup_scaler.h"

#include "base/fields.h"
#include "engine/scene/node.h"

namespace tessaly::events {

void CommonFinishPopupScaler::Describe(base::Fields& fields) {
  CommonPopupScaler::Describe(fields);
  fields.Required("contentRt", _contentRt);
  fields.Required("textRt", _textRt);
  fields.Optional("timerRt", _timerRt);
  fields.Optional("heightBeforeContent", _heightBeforeContent);
  fields.Optional("heightBeforeTimer", _heightBeforeTimer);
  fields.Optional("heightBeforeTextTimer", _heightBeforeTextTimer);
  fields.Optional("heightBeforeTextSimple", _heightBeforeTextSimple);
  fields.Optional("heightAfterText", _heightAfterText);
}

void CommonFinishPopupScaler::ConfigureHeight(float title, float content, float text, bool withTimer, float timer) {
  using engine::Axis;
  _titleRt->SetSize(Axis::Vertical, title);
  _contentRt->SetSize(Axis::Vertical, content);
  _textRt->SetSize(Axis::Vertical, text);
  if (withTimer && _timerRt) _timerRt->SetSize(Axis::Vertical, timer);

  PlaceFromTop(*_titleRt, _heightBeforeTitle);
  PlaceFromTop(*_contentRt, _heightBeforeTitle + title + _heightBeforeContent);
  // With the default gaps, H before the title, title 30, content 100 and text 40, the text starts
  // at H + 178 and the popup is H + 324 high. A timer of 24 moves them to H + 218 and H + 364.
  float above = _heightBeforeTitle + title + _heightBeforeContent + content;
  float gap = _heightBeforeTextSimple;
  if (withTimer) {
    above += _heightBeforeTimer;
    // The row's room is counted even when no timer node is bound.
    if (_timerRt) PlaceFromTop(*_timerRt, above);
    gap = _heightBeforeTextTimer + timer;
  }
  PlaceFromTop(*_textRt, above + gap);
  _popupRt->SetSize(Axis::Vertical, above + gap + _heightAfterText + text);
}

void PlaceFromTop(engine::Node& node, float y) {
  node.SetAnchoredPosition({node.AnchoredPosition().x, -y});
}

}  // namespace tessaly::events
