/*
 * Builds the record a match starts from: a fresh board and the goal settings from the level, round
 * 1 and both scores at zero. The analytics fields are then derived from that same board, so they
 * describe its letters before any move. Nothing is saved here; the caller receives the record by
 * value.
 */
#include "game/match/new_match.h"

#include <algorithm>

#include "base/unicode.h"
#include "game/levels/levels_catalog_provider.h"
#include "game/rules/game_constants.h"

namespace tessaly::game {
namespace {

std::u16string SortedLetters(const std::vector<CellData>& board, CellType type) {
  std::u16string letters;
  for (const CellData& cell : board) {
    if (cell.Type == type) letters += cell.Character;
  }
  std::ranges::sort(letters);
  return letters;
}

}  // namespace

MatchProfileData NewMatch(const GeneratedLevelData& level, PlayerId firstPlayer, BotProfiles botProfiles) {
  MatchProfileData match{.ActivePlayer = firstPlayer,
                         .Board = LevelsCatalogProvider::GetFreshBoard(level),
                         .Round = 1,
                         .BotProfilesData = std::move(botProfiles),
                         .ScoreToWin = level.ScoreToWin,
                         .WinCondition = level.WinCondition,
                         .PointsEnabled = level.PointsEnabled};
  // Comes before the analytics lines below, which reach through `AnalyticsData`, a part the
  // initializer above does not name.
  match.FillAbsentParts();
  match.SetScore(GameConstants::Player1Id, 0);
  match.SetScore(GameConstants::Player2Id, 0);

  const std::u16string hidden = SortedLetters(match.Board, CellType::LetterReveal);
  match.AnalyticsData->StartingLockedCells = static_cast<std::uint8_t>(hidden.size());
  // Default letters T and A with a hidden S give "AT-S"; without hidden letters the dash still
  // closes the string.
  match.AnalyticsData->Letters = base::ToUtf8(SortedLetters(match.Board, CellType::Default) + u'-' + hidden);
  return match;
}

}  // namespace tessaly::game
