/*
 * Writes the two final scores on their plates and gives the winner's plate its ribbon.
 */
#include "game_screen/win_screen/win_result_view.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace tessaly::game_screen {

void WinPlayerResult::Describe(base::Fields& fields) {
  fields.Required("winRibbon", _winRibbon);
  fields.Required("scoreText", _scoreText);
}

void WinPlayerResult::SetWinRibbonEnabled(bool isEnabled) {
  _winRibbon->SetActive(isEnabled);
}

void WinPlayerResult::SetPoints(int points) {
  _scoreText->SetText(std::to_string(points));
}

void WinResultView::Describe(base::Fields& fields) {
  fields.Required("winPlayerResult1", _winPlayerResult1);
  fields.Required("winPlayerResult2", _winPlayerResult2);
}

// The status alone places the ribbon, because a match may go to the side that moved last, whatever
// the scores. `Lose` marks player 2; `Tie` and `None` mark nobody. Both ribbons are set each time,
// which clears an earlier result.
void WinResultView::UpdateScores(int player1Score, int player2Score, WinStatus winStatus) {
  _winPlayerResult1->SetPoints(player1Score);
  _winPlayerResult2->SetPoints(player2Score);
  _winPlayerResult1->SetWinRibbonEnabled(winStatus == WinStatus::Win);
  _winPlayerResult2->SetWinRibbonEnabled(winStatus == WinStatus::Lose);
}

}  // namespace tessaly::game_screen
