#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "game_screen/match/cell.h"

namespace tessaly::game_screen {
class GameManager;
class GameWindowComponentsProvider;
}  // namespace tessaly::game_screen

// A player at the match on screen, in a test host or in the whole application. It acts by the pointer alone.
namespace tessaly::test {

game_screen::GameManager& CurrentMatch();
game_screen::GameWindowComponentsProvider& CurrentField();
/// In board order.
game_screen::Cell& TileAt(int position);
/// A tile with that letter that a tap would add to the word: a neutral one if possible, so that a match for the neutral
/// tiles comes to an end.
base::Ref<game_screen::Cell> FindFreeTile(char letter);
/// The letters of the tiles that lie in the deck, from left to right on the screen.
std::string WordOnScreen();

/// Runs frames until the player could tap, or the match is over.
void WaitForPlayerTurn();
void WaitForTilesToLand();

void TapTile(int position);
/// Taps a free tile for each letter and waits until they have landed. Throws when a letter is missing.
void TapWord(std::string_view word);
void TapSubmit();
/// Taps the word and Submit, and waits until the opponent has answered.
void PlayWord(std::string_view word);

/// Lifts the tile and holds it so that its middle is at `point`, in screen pixels. `Release` drops it.
void CarryTile(game_screen::Cell& cell, engine::Vec2 point);

enum class Skill { Strong, Weak };
/// The longest or the shortest common word that the player can spell now; empty when there is none.
std::string FindWord(Skill skill = Skill::Strong);
/// Plays until the result is known. The closing animations are still to come.
void PlayToEnd(Skill skill = Skill::Strong);

}  // namespace tessaly::test
