#pragma once

#include "game_screen/counters/default_counters_view.h"

namespace tessaly::game_screen {

class NoMoreMovesView;

/// The panel of a race that also ends when no word is left. A banner then says so, and the winner's bar runs to its
/// end.
class DefaultConstantCapturedCountersView final : public DefaultCountersView {
 public:
  void Describe(base::Fields& fields) override;
  void Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager, Board& board,
            const game::PossibleWordsProvider& possibleWordsProvider) override;
  void SetFinalParentHeight() override;
  void PlayFinishAnimation(int playerScore, int opponentScore, bool isAnimated, int answerLetterCounts) override;

 private:
  void FillWinnersBar(bool isPlayerWinner);
  void HoldMatch(bool isHeld);

  base::Ref<NoMoreMovesView> _noMoreMovesViewTemplate;
  base::Ref<engine::Node> _blueGlow;
  base::Ref<engine::Node> _redGlow;

  base::Ref<NoMoreMovesView> _noMoreMovesView;
  const game::PossibleWordsProvider* _possibleWordsProvider = nullptr;
  base::Ref<Board> _board;
};

}  // namespace tessaly::game_screen
