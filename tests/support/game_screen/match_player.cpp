/*
 * Plays the match in the current scene by finding its tiles and controls, tapping them and running
 * frames until things settle. The match and the field are looked up on demand and not kept between
 * calls, so these functions also work after one match has been replaced by another. `PlayWord`
 * joins tapping, submitting and waiting into one turn, and `PlayToEnd` repeats it with words from
 * `FindWord`.
 */
#include "support/game_screen/match_player.h"

#include <algorithm>

#include "core/di/project_context.h"
#include "engine/canvas/screen_camera.h"
#include "engine/scene/scenes.h"
#include "game/match/game_ui_locker.h"
#include "game/match/match.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "game/vocabulary/player_vocabulary_provider.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/engine/engine_test.h"
#include "support/engine/pointer.h"

namespace tessaly::test {

using namespace game_screen;

namespace {

// Asks for the active player's letters, so during the opponent's turn it would give the opponent's
// words. Callers wait for the player's turn first.
template <class Vocabulary>
const game::Words& PlayableWords() {
  const game::Match& match = CurrentMatch().Match();
  return core::ProjectContext::GetInstance<Vocabulary>()->GetWordsForLetters(
      match.Board().GetPlayableCharacters(match.ActivePlayer()));
}

}  // namespace

GameManager& CurrentMatch() {
  return *engine::FindInScene<GameManager>();
}

GameWindowComponentsProvider& CurrentField() {
  return *engine::FindInScene<GameWindowComponentsProvider>();
}

Cell& TileAt(int position) {
  return *CurrentField().Board().Cells().at(position);
}

// Searches in board order. The first neutral tile is returned at once, while the first owned one
// is only remembered: with an owned "a" at 3 and a neutral "a" at 10 the result is 10, and without
// the neutral one it is 3. Null when no tile fits.
base::Ref<Cell> FindFreeTile(char letter) {
  base::Ref<Cell> found;
  for (const auto& cell : CurrentField().Board().Cells()) {
    const bool isFree = !cell->IsSelected() && !cell->IsRevealEnabled() && cell->CanBeUsed();
    if (!isFree || cell->State()->Character() != letter) continue;
    if (!cell->State()->BelongsToPlayer()) return cell;
    if (!found) found = cell;
  }
  return found;
}

std::string WordOnScreen() {
  CellList cells = CurrentField().AnswerView().Row().GetComponentsInChildren<Cell>();
  // Sorted by position on the screen, because the order of the nodes in the tree need not be the
  // order in which the word reads.
  std::ranges::sort(cells, {}, [](const auto& cell) { return ScreenCenter(cell->GetNode()).x; });
  return game::Spell(StatesOf(cells));
}

// A completed match also ends the wait, since no further turn would come. A bot's turn or any lock
// that is still on prolongs it.
void WaitForPlayerTurn() {
  constexpr double kLongestTurn = 30;
  const base::Ref<GameManager> match = &CurrentMatch();
  EngineTest::Current().RunUntil(
      [&] { return match->IsGameCompleted() || (!match->IsBot() && !match->GameUiLocker()->AnyLockActive()); },
      kLongestTurn);
}

void WaitForTilesToLand() {
  const auto locker = CurrentMatch().GameUiLocker();
  EngineTest::Current().RunUntil([&] { return !locker->AnyFlyLockActive(); });
}

void TapTile(int position) {
  Tap(TileAt(position).GetNode());
}

// Tiles are looked up one at a time, because a tapped tile counts as selected and is skipped by
// the next search: the second "l" of "roll" gets a tile of its own. If a letter is missing, the
// ones before it have already been tapped.
void TapWord(std::string_view word) {
  for (const char letter : word) {
    const base::Ref<Cell> cell = FindFreeTile(letter);
    if (!cell) throw base::InvalidOperationError("The board cannot spell " + std::string(word));
    Tap(cell->GetNode());
  }
  WaitForTilesToLand();
}

void TapSubmit() {
  Tap(CurrentField().SumbitButton().GetNode());
}

// Acceptance is read from the number of existing answers. If it was 4 before the taps and is still
// 4 after Submit, the word was refused, and this throws instead of waiting for a turn.
void PlayWord(std::string_view word) {
  const std::size_t played = CurrentMatch().DictionaryManager().ExistingAnswers().size();
  TapWord(word);
  TapSubmit();
  if (CurrentMatch().DictionaryManager().ExistingAnswers().size() == played) {
    throw base::InvalidOperationError("The match did not take " + std::string(word));
  }
  WaitForPlayerTurn();
}

void CarryTile(Cell& cell, engine::Vec2 point) {
  // A lifted tile stands one tile height above the pointer, and is a little larger.
  const float height =
      cell.Size().y * CurrentField().Board().GetNode().WorldScale().y * engine::ScreenCamera::PixelsPerWorldUnit();
  // One height for the gap plus half of the enlarged tile. A tile 100 pixels high at a scale of
  // 1.2 would have its middle 160 pixels above the pointer, so the pointer goes that far below
  // `point`.
  const float middleAbovePointer = height * (1 + game::GameConstants::Dragging::Scale / 2);
  // A tile that is already being dragged is not pressed again, so repeated calls carry it on from
  // point to point.
  if (!cell.IsDragged()) Press(cell.GetNode());
  MovePointer(point - engine::Vec2{0, middleAbovePointer}, 12);
  EngineTest::Current().RunSeconds(game::GameConstants::Dragging::LongPressDuration);
}

std::string FindWord(Skill skill) {
  const game::Words* words = &PlayableWords<game::BotVocabularyProvider>();
  if (words->empty()) words = &PlayableWords<game::PlayerVocabularyProvider>();
  // `minmax` needs at least one word, so the empty case has to leave before it.
  if (words->empty()) return {};
  const auto [shortest, longest] = std::ranges::minmax(*words, {}, &std::string_view::size);
  return std::string(skill == Skill::Strong ? longest : shortest);
}

// The first wait lets an opponent who starts finish the turn; `PlayWord` does the waiting after
// that.
void PlayToEnd(Skill skill) {
  WaitForPlayerTurn();
  while (!CurrentMatch().IsGameCompleted()) PlayWord(FindWord(skill));
}

}  // namespace tessaly::test
