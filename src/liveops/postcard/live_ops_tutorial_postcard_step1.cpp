/*
 * Plays an endless demonstration: a hand fades in, moves through three points and presses while a
 * cell appears, then both fade out. ShowAnimation sets the start state and builds the sequence;
 * HideAnimation ends it.
 */
#include "liveops/postcard/live_ops_tutorial_postcard_step1.h"

#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::liveops {

void LiveOpsTutorialPostcardStep1::Describe(base::Fields& fields) {
  fields.Required("hand", _hand);
  fields.Required("cell", _cell);
  fields.Required("handPos0", _handPos0);
  fields.Required("handPos1", _handPos1);
  fields.Required("handPos2", _handPos2);
  fields.Required("handPos3", _handPos3);
  fields.Optional("handScale", _handScale);
  fields.Optional("durationFadeOn", _durationFadeOn);
  fields.Optional("durationMove", _durationMove);
  fields.Optional("durationScaleClick", _durationScaleClick);
  fields.Optional("durationCellFadeOn", _durationCellFadeOn);
  fields.Optional("delayCellFadeOn", _delayCellFadeOn);
  fields.Optional("durationFadeOff", _durationFadeOff);
  fields.Optional("fixHandOnArabic", _fixHandOnArabic);
  fields.Optional("ease", _ease);
}

void LiveOpsTutorialPostcardStep1::ShowAnimation() {
  // Without this, a second call would leave two endless sequences driving the same hand and cell.
  _animation.Kill();
  engine::Vec2 base{1, 1};
  engine::Vec2 pressed = _handScale;
  // Both scales are flipped together, so the press never passes through zero width: with a
  // _handScale of (0.8, 0.8) the hand goes from (-1, 1) to (-0.8, 0.8) and back.
  if (_fixHandOnArabic && LiveOpsLocalization::IsArabic()) {
    base.x = -base.x;
    pressed.x = -pressed.x;
  }
  engine::Node& hand = _hand->GetNode();
  hand.SetScale(base);
  hand.SetAnchoredPosition(_handPos0);
  _hand->SetColor(engine::Color::White().WithAlpha(0));
  _cell->SetColor(engine::Color::White().WithAlpha(0));

  const auto eased = [this](const engine::Tween& tween) { return tween.Eased(_ease); };
  // Append waits for the steps before it, while Join runs beside the last appended one, so the
  // cell fades in during the press, after its own delay. Both graphics end at alpha 0, which hides
  // the jump from _handPos3 back to _handPos0 on each restart.
  _animation = engine::Sequence(this)
                   .Append(eased(engine::Tweens::Fade(_hand, 1, _durationFadeOn)))
                   .Append(eased(engine::Tweens::Move(hand, _handPos1, _durationMove)))
                   .Append(eased(engine::Tweens::Move(hand, _handPos2, _durationMove)))
                   .Append(eased(engine::Tweens::Move(hand, _handPos3, _durationMove)))
                   .Append(eased(engine::Tweens::Scale(hand, pressed, _durationScaleClick)))
                   .Join(eased(engine::Tweens::Fade(_cell, 1, _durationCellFadeOn)).Delayed(_delayCellFadeOn))
                   .Append(eased(engine::Tweens::Scale(hand, base, _durationScaleClick)))
                   .Append(eased(engine::Tweens::Fade(_hand, 0, _durationFadeOff)))
                   .Join(eased(engine::Tweens::Fade(_cell, 0, _durationFadeOff)))
                   .Looped(engine::Tween::kForever, engine::LoopMode::Restart);
}

void LiveOpsTutorialPostcardStep1::HideAnimation() {
  // The hand and cell are not reset here; the next ShowAnimation does that.
  _animation.Kill();
  _animation = {};
}

}  // namespace tessaly::liveops
