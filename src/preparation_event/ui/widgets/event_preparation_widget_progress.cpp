/*
 * Turns points into the width of the fill node, at once in Configure or gradually in a tween, both
 * measured against the target last passed to Configure.
 */
#include "preparation_event/ui/widgets/event_preparation_widget_progress.h"

#include <algorithm>

#include "base/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "engine/tween/tweens.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::preparation_event {

void EventPreparationWidgetProgress::Describe(base::Fields& fields) {
  fields.Optional("fadeGroup", _fadeGroup);
  fields.Required("text", _text);
  fields.Required("progressBar", _progressBar);
  fields.Required("progress", _progress);
}

// The clamp keeps the fill inside the bar: on a bar 200 wide with a target of 4, 3 points give 150
// and 6 points give 200. A target of zero or less gives 0 rather than a division by zero.
float EventPreparationWidgetProgress::FillWidth(int points) const {
  if (!_progressBar || _target <= 0) return 0;
  const float share = std::clamp(static_cast<float>(points) / static_cast<float>(_target), 0.0f, 1.0f);
  return _progressBar->Size().x * share;
}

void EventPreparationWidgetProgress::SetFillWidth(float width) {
  if (_progress) _progress->SetSize(engine::Axis::Horizontal, width);
}

void EventPreparationWidgetProgress::Configure(int points, int target, const presentation::OutsideText& text) {
  _target = target;
  SetFillWidth(FillWidth(points));
  ShowText(text);
}

void EventPreparationWidgetProgress::ShowText(const presentation::OutsideText& text) {
  if (!_text) return;
  const auto texts = _texts ? _texts() : nullptr;
  presentation::ShowOutsideText(*_text, text, texts.get());
}

engine::Tween EventPreparationWidgetProgress::GetSetProgressSequence(int points, float duration,
                                                                     presentation::OutsideText text) {
  const engine::Sequence sequence(this);
  // The end width is computed here, while the sequence is built, so Configure must have set the
  // target by now; a later target does not move it.
  sequence.Append(engine::Tweens::Property(
                      this, [this] { return _progress ? _progress->Size().x : 0.0f; },
                      [this](float width) { SetFillWidth(width); }, FillWidth(points), duration)
                      .Eased(engine::Ease::InOutSine));
  // Appended after the tween, so the old text stays until the fill arrives.
  sequence.Call([this, text = std::move(text)] { ShowText(text); });
  return sequence;
}

}  // namespace tessaly::preparation_event
