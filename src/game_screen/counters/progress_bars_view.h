#pragma once

#include "engine/scene/component.h"
#include "game/rules/player_id.h"

namespace tessaly::game_screen {

class ProgressBar;

/// The two bars that race towards the target in their middle: the player's from the left, the opponent's from the
/// right.
class ProgressBarsView final : public engine::Component {
 public:
  /// Of both bars once one is full, so that the flag stands in front of them.
  static constexpr int kFullSortingOrder = -2;

  void Describe(base::Fields& fields) override;

  /// The room for both bars.
  float Width() const;
  float PlayerProgressBarWidth() const;
  float BotProgressBarWidth() const;

  void SetPercentage(game::PlayerId playerId, float percentage, bool isAnimated, float delay, float duration);
  /// Only the player's bar glows.
  void SetGlow(game::PlayerId playerId, bool isGlow);

 private:
  void SendToBack();

  base::Ref<ProgressBar> _progressBar1;
  base::Ref<ProgressBar> _progressBar2;
  base::Ref<engine::Node> _progressBarParent;
};

}  // namespace tessaly::game_screen
