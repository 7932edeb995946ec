#pragma once

#include <string_view>

#include "game_screen/tutorial/tutorial.h"

namespace tessaly::game_screen {

/// Explains a level's goal in one tooltip before the first move. A tap closes it, and so does waiting.
class SingleTooltipTutorial : public Tutorial {
 public:
  bool IsUsable(bool /*isTutorialLevel*/) const final { return true; }
  bool IsSingleTooltip() const final { return true; }
  void Show(int round) final;
  void OnTutorialCompleted() final;

 private:
  std::vector<int> PlayerRounds() const final { return {1}; }
  virtual std::shared_ptr<ITutorialStep> MakeStep() const = 0;
  /// The tooltip's name in analytics.
  virtual std::string_view ScreenName() const = 0;

  engine::Routine CloseWhenRead();

  engine::RoutineHandle _timeout;
};

class RoundsTutorial final : public SingleTooltipTutorial {
  std::shared_ptr<ITutorialStep> MakeStep() const override;
  std::string_view ScreenName() const override { return "n_rounds_tooltip"; }
  void SetCompletionFlag(game::GameProfileManager& profile) const override;
};

class NeutralTilesTutorial final : public SingleTooltipTutorial {
  std::shared_ptr<ITutorialStep> MakeStep() const override;
  std::string_view ScreenName() const override { return "no_uncaptured_tooltip"; }
  void SetCompletionFlag(game::GameProfileManager& profile) const override;
};

}  // namespace tessaly::game_screen
