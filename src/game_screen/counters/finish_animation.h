/*
 * Declares one shared swap from count to verdict, and two variants that differ in nothing but the
 * fade time they pass to its constructor. `Describe` has to bind the groups and flags before
 * `Play`, which uses the references unchecked.
 */
#pragma once

#include "engine/scene/component.h"
#include "game_screen/win_screen/win_screen_game_info.h"
#include "ui/design/design_constants.h"

namespace tessaly::engine {
class CanvasGroup;
}

namespace tessaly::game_screen {

class FlagAnimationController;

/// Swaps the count between the scores for the verdict, and raises the winner's flag. A tie changes nothing.
class FinishAnimation : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Play(WinStatus winStatus);

 protected:
  explicit FinishAnimation(float fadeSeconds) : _fadeSeconds(fadeSeconds) {}

 private:
  base::Ref<engine::CanvasGroup> _counterAlphaGroup;
  base::Ref<engine::CanvasGroup> _finishAlphaGroup;
  base::Ref<FlagAnimationController> _blueFlag;
  base::Ref<FlagAnimationController> _redFlag;
  // Length of one fade in seconds. `Play` runs two in a row, so with 0.3 the flag comes after 0.6.
  float _fadeSeconds;
};

class NeutralTilesFinishAnimation final : public FinishAnimation {
 public:
  NeutralTilesFinishAnimation()
      : FinishAnimation(ui::DesignConstants::NeutralTilesFinishAnimation::FadeInOutDuration) {}
};

class RoundsFinishAnimation final : public FinishAnimation {
 public:
  RoundsFinishAnimation() : FinishAnimation(ui::DesignConstants::RoundsFinishAnimation::FadeInOutDuration) {}
};

}  // namespace tessaly::game_screen
