/*
 * Runs a switch whose state is stored first, and whose track colour and handle position are then
 * derived from it, either by a slide or at once.
 */
#include "ui/buttons/zor_toggle.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {

void ZorToggle::Describe(base::Fields& fields) {
  fields.Optional("disableBackColor", _disableBackColor);
  fields.Optional("enableBackColor", _enableBackColor);
  fields.Required("back", _back);
  fields.Required("handle", _handle);
}

void ZorToggle::SetState(bool state) {
  _state = state;
  // A slide still running would go on pulling the colour and handle towards the old state.
  _slide.Kill();
  _slide = engine::Sequence(this)
               .Append(engine::Tweens::Recolor(*_back, BackColor(), kTime))
               .Join(engine::Tweens::MoveX(_handle->GetNode(), HandleX(), kTime));
}

void ZorToggle::SetStartValue(bool state) {
  _state = state;
  _slide.Kill();
  _back->SetColor(BackColor());
  engine::Node& handle = _handle->GetNode();
  handle.SetAnchoredPosition(handle.AnchoredPosition().WithX(HandleX()));
}

void ZorToggle::OnPointerDown(const engine::PointerEvent& /*event*/) {
  // A press during a slide is ignored, so the state flips at most once per slide.
  if (_slide.IsActive()) return;
  SetState(!_state);
  _onClick.Raise(_state);
}

// A handle authored at 24 or at -24 gives an offset of 24, hence 24 for on and -24 for off.
float ZorToggle::HandleX() {
  // Remembered, because a state set in mid-slide would otherwise leave the handle short of its end for good.
  if (!_handleOffset) _handleOffset = std::abs(_handle->GetNode().AnchoredPosition().x);
  return _state ? *_handleOffset : -*_handleOffset;
}

}  // namespace tessaly::ui
