/*
 * Replaces the count with the verdict in one sequence: the counter group fades out, the finish
 * group fades in, and then the blue flag is shown for a win or the red one for a loss.
 */
#include "game_screen/counters/finish_animation.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "game_screen/counters/flag_animation_controller.h"

namespace tessaly::game_screen {

void FinishAnimation::Describe(base::Fields& fields) {
  fields.Required("counterAlphaGroup", _counterAlphaGroup);
  fields.Required("finishAlphaGroup", _finishAlphaGroup);
  fields.Required("blueFlag", _blueFlag);
  fields.Required("redFlag", _redFlag);
}

void FinishAnimation::Play(WinStatus winStatus) {
  if (winStatus == WinStatus::Tie) return;
  engine::Sequence(this)
      .Append(engine::Tweens::Fade(_counterAlphaGroup, 0, _fadeSeconds).Eased(ui::DesignConstants::Default))
      .Append(engine::Tweens::Fade(_finishAlphaGroup, 1, _fadeSeconds).Eased(ui::DesignConstants::Default))
      .OnComplete([this, winStatus] { (winStatus == WinStatus::Win ? _blueFlag : _redFlag)->Show(); });
}

}  // namespace tessaly::game_screen
