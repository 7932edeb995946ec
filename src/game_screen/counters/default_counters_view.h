#pragma once

#include "game_screen/counters/counters_view.h"

namespace tessaly::engine {
class Image;
class Label;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

class FlagAnimationController;
class ProgressBarsView;

/// The panel of a race to a target score: two bars fill towards its marker, where the winner's flag rises.
class DefaultCountersView : public CountersView {
 public:
  void Describe(base::Fields& fields) override;
  void Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager, Board& board,
            const game::PossibleWordsProvider& possibleWordsProvider) override;
  void SetCounter(game::PlayerId playerId, int points, bool isAnimated, int answerLetterCounts) override;
  void SetProgressGlow(game::PlayerId playerId, bool isGlow) override;
  void PlayFinishAnimation(int playerScore, int opponentScore, bool isAnimated, int answerLetterCounts) override;

 protected:
  void ShowFlag(bool isPlayerWinner);

  base::Ref<engine::Label> _winText;
  base::Ref<engine::Image> _triangle;
  base::Ref<ProgressBarsView> _progressBarView;

 private:
  base::Ref<FlagAnimationController> _blueFlagAnimationController;
  base::Ref<FlagAnimationController> _redFlagAnimationController;

  int _scoreToWin = 0;
};

}  // namespace tessaly::game_screen
