/*
 * Plays whole matches without a screen by calling the match directly. `SelfPlay` stores a new
 * match and opens it, and `PlayOut` lets the bot and the simulated player take their turns until
 * the match is completed, a side has no tiles or the move limit is reached. After each turn the
 * match is copied back into the record in memory, which keeps the stored match in step for the
 * services.
 */
#include "support/level_tools/self_play.h"

#include "engine/device/shared_random.h"
#include "game/levels/bot_difficulty_provider.h"
#include "game/match/new_match.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/match_profile_manager.h"
#include "game/vocabulary/bot_repeated_words_provider.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "game/vocabulary/player_vocabulary_provider.h"
#include "support/game/match_driver.h"
#include "support/platform/platform_test.h"

namespace tessaly::test {
namespace {

using namespace game;
using GameConstants::Player1Id;
using GameConstants::Player2Id;

/// Of several tiles with one letter a player takes a neutral one first, and one that is locked already last.
int Appeal(const TileState& tile) {
  if (!tile.BelongsToPlayer()) return 2;
  // The player's own tile at full protection scores 0. Other owned tiles score 1, the opponent's
  // among them, and `TilesFor` takes higher scores first.
  return tile.OwnerPlayerId() == Player1Id && tile.ProtectionLevel() == TileState::MaxProtection ? 0 : 1;
}

// The word must be spellable from the playable tiles, as the search result is used without a test.
// `ChoosePlayerTiles` keeps to this by asking for words from those same letters.
Tiles TilesFor(const Match& match, std::string_view word) {
  Tiles free = match.Board().Cells();
  std::erase_if(free, [](const Tile& tile) { return !tile->IsPlayable(Player1Id); });
  // The sort is stable, so tiles of equal appeal stay in board order and the choice is repeatable.
  std::ranges::stable_sort(free, std::greater(), [](const Tile& tile) { return Appeal(*tile); });
  Tiles chosen;
  for (const char letter : word) {
    const auto tile = std::ranges::find(free, letter, &TileState::Character);
    chosen.push_back(*tile);
    // A used tile leaves the list, so a double letter takes two different tiles.
    free.erase(tile);
  }
  return chosen;
}

// Needs at least one word, because `max` has no answer for an empty range. From words of 3, 5 and
// 8 letters Strong keeps the 8 and Casual the 5. From 3 and 8 alone Casual finds nothing in its
// range and gets the whole list back.
Words Preferred(const Words& words, SimulatedPlayer player) {
  const std::size_t longest = std::ranges::max(words, {}, &std::string_view::size).size();
  Words preferred;
  std::ranges::copy_if(words, std::back_inserter(preferred), [&](std::string_view word) {
    return player == SimulatedPlayer::Strong ? word.size() == longest : word.size() >= 4 && word.size() <= 6;
  });
  return preferred.empty() ? words : preferred;
}

/// No tiles when the dictionary has no word left for the player.
Tiles ChoosePlayerTiles(Match& match, SimulatedPlayer player) {
  // Without a hint the player goes on like Casual, since `Preferred` sets only Strong apart.
  if (player == SimulatedPlayer::Hint) {
    if (const auto hint = match.Hint()) return hint->Cells;
  }
  const std::string letters = match.Board().GetPlayableCharacters(Player1Id);
  const Words* known = &PlatformTest::Service<BotVocabularyProvider>().GetWordsForLetters(letters);
  if (known->empty()) known = &PlatformTest::Service<PlayerVocabularyProvider>().GetWordsForLetters(letters);
  if (known->empty()) return {};
  const Words words = Preferred(*known, player);
  return TilesFor(match, words[engine::SharedRandom().Next(static_cast<int>(words.size()))]);
}

// Assigns over the record in memory and asks for no save. The snapshot is taken by value so that
// its absent parts can be filled first.
void StoreWithoutWriting(MatchProfileData snapshot) {
  snapshot.FillAbsentParts();
  *PlatformTest::Service<MatchProfileManager>().MatchProfileData() = std::move(snapshot);
}

SelfPlayResult PlayOut(Match& match, SimulatedPlayer player) {
  int moves = 0;
  for (; !match.IsGameCompleted() && moves < SelfPlayResult::kMaxMoves; ++moves) {
    const Tiles tiles =
        match.IsBot() ? match.ChooseBotAnswer(false).value_or(BotAnswer{}).Cells : ChoosePlayerTiles(match, player);
    if (tiles.empty()) {
      // A bot without an answer resigns, while a player without a word just leaves the match
      // unfinished. The `break` skips the increment, so this turn is not counted as a move.
      if (match.IsBot()) match.Resign();
      break;
    }
    match.Play(tiles);
    match.EndTurn();
    StoreWithoutWriting(match.ToDto());
  }
  return {match.Winner(), moves};
}

}  // namespace

SelfPlayResult SelfPlay(const GeneratedLevelData& level, int index, SimulatedPlayer player) {
  constexpr int kLevelsThatThePlayerStarts = 3;
  // The player starts at indexes 0, 1 and 2. From 3 on a random draw decides, and the earlier
  // indexes do not use up a draw.
  const bool playerStarts = index < kLevelsThatThePlayerStarts || engine::SharedRandom().Next(2) == 0;
  const bool hasNewRules = PlatformTest::Service<NewFeaturesProvider>().Enabled();
  // Must come before `OpenMatch`, which takes no level and opens what is stored.
  StoreWithoutWriting(NewMatch(level, playerStarts ? Player1Id : Player2Id,
                               BotDifficultyProvider::NewLevelProfiles(index, level.PointsEnabled, hasNewRules)));

  auto& repeatedWords = PlatformTest::Service<BotRepeatedWordsProvider>();
  repeatedWords.OnNewGameStarted();
  const SelfPlayResult result = PlayOut(*OpenMatch(), player);
  repeatedWords.OnGameDone();
  return result;
}

}  // namespace tessaly::test
