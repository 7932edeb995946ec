/*
 * Walks the player through the tiles of CellIds one by one. Init puts up the backdrop, toast and
 * hand and points at the first tile; each Step counts a tap and points at the next tile, or at
 * Submit after the last. OnWordSpelled follows once the letter has landed, and Submit clears the
 * screen. _stepInternal is both the number of taps and the index of the next tile, so the texts
 * chosen from it change as the word grows.
 */
#include "game_screen/tutorial/steps/word_steps.h"

#include "base/format.h"
#include "game_screen/texts/tessaly_localization_keys.h"
#include "game_screen/tutorial/view/tutorial_ui_manager.h"
#include "game_screen/window/canvas_helper.h"

namespace tessaly::game_screen {
namespace {

namespace Keys = TessalyLocalizationKeys;

/// The hand waits for the backdrop, and for the last tile to land.
constexpr float kFirstTileDelay = 0.4f;
constexpr float kSubmitDelay = 0.3f;

}  // namespace

void TutorialStep::Init() {
  _ui->CreateDeckBack();
  _ui->CreateToast();
  _ui->CreateHand();
  _ui->SetBackEnabled(true, {});
  _ui->BringGameViewToFront();
  const CellList cells = _ui->GetCellsFromIds(CellIds());
  _ui->ShowCellsInFront(cells);
  _ui->LockCells(cells, true);
  PointAtNextTile(kFirstTileDelay);
}

void TutorialStep::Step(Cell& cell) {
  // From here on it is drawn with the deck that it flies into.
  CanvasHelper::RemoveCanvas(cell.GetNode());
  const CellList cells = _ui->GetCellsFromIds(CellIds());
  _ui->LockCells(cells, true);
  // With four tiles, the first three taps make the count 1, 2 and 3 and move the hand on; the
  // fourth makes it 4 and falls through to Submit.
  if (++_stepInternal < cells.size()) return PointAtNextTile(0);

  _ui->ShowHandAtSubmit(kSubmitDelay);
  _ui->DestroyToast();
  _ui->RunAfterFlyLetter(base::Guard(this, &TutorialStep::OnWordSpelled));
}

void TutorialStep::Submit() {
  _ui->Hide();
}

void TutorialStep::PointAtNextTile(float delay) {
  _ui->SetToastContent(GetTextForStep(), IsLettersForStep());
  _ui->ShowHandAtCellTarget(*_ui->GetCellsFromIds(CellIds()).at(_stepInternal), delay);
}

void TutorialStep::OnWordSpelled() {
  _ui->CreateSubmitBack();
  _ui->BringSumbitToFront();
}

std::string TutorialStep2Default::GetTextForStep() const {
  return base::Format(Text(Keys::TutorialStep2), FirstPlayerWord);
}

void TutorialStep4Default::Submit() {
  // Tutorial::Begin has bound this event to OnTutorialCompleted, so the completion flag is set
  // before the UI is hidden.
  TutorialCompleted.Raise();
  TutorialStep::Submit();
}

std::string TutorialStep4Default::GetTextForStep() const {
  return Text(_stepInternal == 0 ? Keys::TutorialStep_3_1 : Keys::TutorialStep_3_2);
}

void TutorialStep4Default::OnWordSpelled() {
  TutorialStep::OnWordSpelled();
  ExplainCounters(base::Format(Text(Keys::TutorialStep_3_3), _ui->GetTargetScore()));
}

std::string TutorialStep4DefaultConstantCaptured::GetTextForStep() const {
  return Text(_stepInternal == 0 ? Keys::TutorialStep_3_1_New : Keys::TutorialStep_3_2_New);
}

}  // namespace tessaly::game_screen
