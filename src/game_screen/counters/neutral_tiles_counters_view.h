#pragma once

#include "game_screen/counters/verdict_counters_view.h"

namespace tessaly::game_screen {

class NeutralTilesAnimation;

/// The panel of a match that lasts until every tile has an owner: it counts those that have none.
class NeutralTilesCountersView final : public VerdictCountersView {
 public:
  void Describe(base::Fields& fields) override;
  void Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager, Board& board,
            const game::PossibleWordsProvider& possibleWordsProvider) override;
  void SetCounter(game::PlayerId playerId, int points, bool isAnimated, int answerLetterCounts) override;

 private:
  void SetNeutralTilesCount();

  base::Ref<engine::Label> _tilesCountText;
  base::Ref<NeutralTilesAnimation> _neutralTilesAnimation;

  base::Ref<Board> _board;
  int _previousNeutralTilesCount = 0;
};

}  // namespace tessaly::game_screen
