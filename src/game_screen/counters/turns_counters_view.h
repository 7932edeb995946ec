#pragma once

#include "game_screen/counters/verdict_counters_view.h"

namespace tessaly::game_screen {

class RoundsAnimation;

/// The panel of a match of a fixed number of turns: it shows the present one and the limit.
class TurnsCountersView final : public VerdictCountersView {
 public:
  void Describe(base::Fields& fields) override;
  void Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager, Board& board,
            const game::PossibleWordsProvider& possibleWordsProvider) override;
  void SetActiveCounter(game::PlayerId playerId) override;

 private:
  void SetTurnsCountText();

  base::Ref<engine::Label> _turnsText;
  base::Ref<engine::Label> _currentTurnText;
  base::Ref<RoundsAnimation> _roundsAnimation;

  std::shared_ptr<game::MatchProfileManager> _matchProfileManager;
  int _lastTurn = 0;
};

}  // namespace tessaly::game_screen
