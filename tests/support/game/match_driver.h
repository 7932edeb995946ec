#pragma once

#include "game/match/match.h"

namespace tessaly::test {

/// Stores a new match on the level of a CSV line, against the opponent of a practised player.
void StoreNewMatch(std::string_view levelCsv, game::PlayerId firstPlayer = game::GameConstants::Player1Id);

/// Continues the stored match.
std::unique_ptr<game::Match> OpenMatch();

game::Tiles TilesAt(const game::Match& match, std::initializer_list<int> positions);

/// Plays the tiles, passes the turn and saves, as the game window does.
game::MoveResult PlayTurn(game::Match& match, const game::Tiles& tiles);

/// The bot's word on its turn, and a hint on the human's.
std::optional<game::BotAnswer> ChooseWord(game::Match& match);

}  // namespace tessaly::test
