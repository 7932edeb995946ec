/*
 * Plays matches directly on the game's model, without a screen. StoreNewMatch saves a match,
 * OpenMatch makes the object to play on, and PlayTurn saves after each turn that does not end the
 * match. The game's services must be running, as the saves go through them.
 */
#include "support/game/match_driver.h"

#include "engine/assets/resources.h"
#include "game/board/cell_config.h"
#include "game/levels/bot_difficulty_provider.h"
#include "game/match/new_match.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/match_profile_manager.h"
#include "support/platform/platform_test.h"

namespace tessaly::test {

using namespace game;

void StoreNewMatch(std::string_view levelCsv, PlayerId firstPlayer) {
  constexpr int kCompletedLevels = 10;
  // A line that cannot be parsed throws here, before anything is stored.
  const GeneratedLevelData level = GeneratedLevelData::FromCsv(levelCsv).value();
  const BotProfiles bots = BotDifficultyProvider::NewLevelProfiles(
      kCompletedLevels, level.PointsEnabled, PlatformTest::Service<NewFeaturesProvider>().Enabled());
  PlatformTest::Service<MatchProfileManager>().SaveData(NewMatch(level, firstPlayer, bots));
}

std::unique_ptr<Match> OpenMatch() {
  return std::make_unique<Match>(engine::Resources::Require<CellConfig>("game/cell_config"));
}

Tiles TilesAt(const Match& match, std::initializer_list<int> positions) {
  Tiles tiles;
  // Positions are indexes into the board's cells, and the tiles keep the order given, which spells
  // the word.
  for (const int position : positions) tiles.push_back(match.Board().Cells().at(position));
  return tiles;
}

MoveResult PlayTurn(Match& match, const Tiles& tiles) {
  const MoveResult move = match.Play(tiles);
  match.EndTurn();
  // A finished match is not saved here, so the stored one stays as it was before the last move.
  if (!move.IsGameCompleted) PlatformTest::Service<MatchProfileManager>().SaveData(match.ToDto());
  return move;
}

std::optional<BotAnswer> ChooseWord(Match& match) {
  return match.IsBot() ? match.ChooseBotAnswer(false) : match.Hint();
}

}  // namespace tessaly::test
