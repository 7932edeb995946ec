/*
 * Shows the present turn and the limit of the match. The turn is read from the match record
 * whenever the active counter is set; a rise above `_lastTurn` plays the animation, and other
 * values are written directly. `Init` therefore stores the record and its turn before it calls
 * `SetActiveCounter`, which needs both.
 */
#include "game_screen/counters/turns_counters_view.h"

#include "base/format.h"
#include "core/di/project_context.h"
#include "engine/text/label.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/counters/number_animations.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "game_screen/texts/tessaly_localization_keys.h"

namespace tessaly::game_screen {

void TurnsCountersView::Describe(base::Fields& fields) {
  VerdictCountersView::Describe(fields);
  fields.Required("turnsText", _turnsText);
  fields.Required("currentTurnText", _currentTurnText);
  fields.Required("roundsAnimation", _roundsAnimation);
}

void TurnsCountersView::Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager, Board& /*board*/,
                             const game::PossibleWordsProvider& /*possibleWordsProvider*/) {
  _matchProfileManager = matchProfileManager;
  _lastTurn = matchProfileManager->CurrentTurn();
  // `_lastTurn` already equals the current turn here, so the first number appears without
  // animation.
  SetActiveCounter(matchProfileManager->ActivePlayer());

  const auto localization = core::ProjectContext::GetInstance<TessalyLocalizationController>();
  // Under this condition the record keeps the turn limit in place of a score.
  const int turnsCount = matchProfileManager->ScoreToWin();
  // The count is used twice: to choose the wording for that number, and to fill it in.
  _turnsText->SetText(base::Format(
      localization->GetCountedLocalization(TessalyLocalizationKeys::GameScreenRoundsCounterNumber, turnsCount),
      turnsCount));
}

void TurnsCountersView::SetActiveCounter(game::PlayerId playerId) {
  SetTurnsCountText();
  CountersView::SetActiveCounter(playerId);
}

void TurnsCountersView::SetTurnsCountText() {
  const int turn = _matchProfileManager->CurrentTurn();
  // With `_lastTurn` at 4, a call on turn 4 rewrites the text, and one on turn 5 stores 5 and
  // animates.
  if (turn <= _lastTurn) {
    _currentTurnText->SetText(std::to_string(turn));
  } else {
    _lastTurn = turn;
    _roundsAnimation->Play(turn);
  }
}

}  // namespace tessaly::game_screen
