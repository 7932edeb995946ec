/*
 * Controls the look of the submit button separately from whether it can be pressed, which stays
 * with the inherited `SetEnabled`.
 */
#include "game_screen/controls/sumbit_button.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game/rules/game_constants.h"

namespace tessaly::game_screen {

void SumbitButton::Describe(base::Fields& fields) {
  EnableDisableButton::Describe(fields);
  fields.Required("shadow", _shadow);
  fields.Required("back", _back);
  fields.Required("text", _text);
  fields.Required("particleSystem", _particleSystem);
  fields.Required("glowColor", _glowColor);
}

void SumbitButton::OnCreate() {
  EnableDisableButton::OnCreate();
  SetGreyOutAndGlow(!IsEnabledByDefault(), false);
}

void SumbitButton::SetGreyOutAndGlow(bool isGreyOut, bool isGlow) {
  _isGreyedOut = isGreyOut;
  _shadow->SetActive(!isGreyOut);
  _text->SetColor(isGreyOut ? DisabledTextColor : ActiveTextColor);
  // A running glow is left alone, so repeated calls don't restart its colour loop. The shadow and
  // text have already been updated by now.
  if (isGlow && IsGlowing()) return;

  _glowSequence.Kill();
  // Also undoes whatever tint the killed loop left behind.
  _back->SetColor(isGreyOut && !isGlow ? DisableBackColor : ActiveColorBlue);
  _particleSystem->GetNode().SetActive(isGlow);
  if (!isGlow) return;

  // Each leg takes half the glow duration, so there and back takes all of it.
  _glowSequence =
      engine::Tweens::Recolor(_back, _glowColor, game::GameConstants::Animations::SubmitButtonGlowDuration / 2)
          .Eased(engine::Ease::Linear)
          .Looped(engine::Tween::kForever, engine::LoopMode::BackAndForth);
  _particleSystem->Play();
}

}  // namespace tessaly::game_screen
