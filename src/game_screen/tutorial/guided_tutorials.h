#pragma once

#include "game_screen/tutorial/tutorial.h"

namespace tessaly::game_screen {

/// Leads the player's hand through the first two words of the tutorial level.
class GuidedTutorial : public Tutorial {
 public:
  bool IsUsable(bool isTutorialLevel) const final { return isTutorialLevel; }
  bool IsSingleTooltip() const final { return false; }
  void Show(int round) final;
  void OnTutorialCompleted() final;

 private:
  std::vector<int> PlayerRounds() const final;
  /// The second word, which teaches the capture rule.
  virtual std::shared_ptr<ITutorialStep> MakeLastStep() const = 0;
};

class DefaultTutorial final : public GuidedTutorial {
  std::shared_ptr<ITutorialStep> MakeLastStep() const override;
  void SetCompletionFlag(game::GameProfileManager& profile) const override;
};

/// For the rule set under which a tile played twice is locked for good.
class DefaultConstantCapturedTutorial final : public GuidedTutorial {
  std::shared_ptr<ITutorialStep> MakeLastStep() const override;
  void SetCompletionFlag(game::GameProfileManager& profile) const override;
};

}  // namespace tessaly::game_screen
