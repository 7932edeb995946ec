/*
 * Keeps the number of ownerless tiles in step with the board. `Init` stores the board and writes
 * the first count plainly, so it has to run before `SetCounter`, which asks the board again
 * whenever a score is set. The last count is remembered, and a difference from it starts the
 * number animation.
 */
#include "game_screen/counters/neutral_tiles_counters_view.h"

#include "engine/text/label.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/counters/number_animations.h"
#include "game_screen/match/board.h"

namespace tessaly::game_screen {

void NeutralTilesCountersView::Describe(base::Fields& fields) {
  VerdictCountersView::Describe(fields);
  fields.Required("tilesCountText", _tilesCountText);
  fields.Required("neutralTilesAnimation", _neutralTilesAnimation);
}

void NeutralTilesCountersView::Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager, Board& board,
                                    const game::PossibleWordsProvider& /*possibleWordsProvider*/) {
  _board = &board;
  _previousNeutralTilesCount = board.GetNeutralTilesCount();
  _tilesCountText->SetText(std::to_string(_previousNeutralTilesCount));
  SetActiveCounter(matchProfileManager->ActivePlayer());
}

void NeutralTilesCountersView::SetCounter(game::PlayerId playerId, int points, bool isAnimated,
                                          int answerLetterCounts) {
  SetNeutralTilesCount();
  CountersView::SetCounter(playerId, points, isAnimated, answerLetterCounts);
}

void NeutralTilesCountersView::SetNeutralTilesCount() {
  const int count = _board->GetNeutralTilesCount();
  // If two calls follow a change from 12 to 9, the first plays 9 and the second returns here, so
  // the running animation is not started over.
  if (count == _previousNeutralTilesCount) return;
  _previousNeutralTilesCount = count;
  _neutralTilesAnimation->Play(count);
}

}  // namespace tessaly::game_screen
