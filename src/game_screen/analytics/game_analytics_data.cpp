/*
 * Derives the figures of the match events from a stored match and, for a move, from the tiles of
 * the submitted word. The two longer GameAnalyticsData constructors delegate to the first and then
 * add the placement or the answer. Who began the pair of rounds and how many moves each side has
 * made are not read from the match but worked out from the round number and the active player.
 */
#include "game_screen/analytics/game_analytics_data.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "game/match/match.h"

namespace tessaly::game_screen {
namespace {

constexpr game::PlayerId kUser = game::GameConstants::Player1Id;
constexpr game::PlayerId kBot = game::GameConstants::Player2Id;

constexpr char kUserString[] = "user";
constexpr char kBotString[] = "bot";
// Boards are recognised by their number of cells alone. With a count that is not listed, Size
// stays empty.
constexpr std::pair<std::size_t, const char*> kSizes[] = {{20, "5x4"}, {25, "5x5"}, {30, "6x5"}, {36, "6x6"}};

const char* SideName(game::PlayerId player) {
  return player == kUser ? kUserString : kBotString;
}

// Any source other than the two new-game ones counts as the main screen.
const char* PlacementOf(game::GameStartSource source) {
  if (source == game::GameStartSource::LooseNewGame) return "lose_screen";
  return source == game::GameStartSource::WinNewGame ? "win_screen" : "main_screen";
}

int CountOwned(const game::Tiles& tiles, game::PlayerId owner, int protection) {
  return static_cast<int>(std::ranges::count_if(tiles, [&](const game::Tile& tile) {
    return tile->OwnerPlayerId() == owner && tile->ProtectionLevel() == protection;
  }));
}

}  // namespace

AnswerAnalyticsData::AnswerAnalyticsData(const game::Match& match, const game::Tiles& tiles, int draggedCount)
    : Word(game::Spell(tiles)),
      LightRed(CountOwned(tiles, kBot, 1)),
      Red(CountOwned(tiles, kBot, 2)),
      LightBlue(CountOwned(tiles, kUser, 1)),
      Blue(CountOwned(tiles, kUser, 2)) {
  // The preview and the colour counts describe the board before the word is played. After
  // Match::Play the tiles could already have changed hands.
  const game::ScoreChange change = match.PreviewScore(tiles);
  const bool isUser = match.ActivePlayer() == kUser;
  // The loss is negated so that both deltas are changes of score: with a gain of 3 and a loss of
  // 2, a user's move gives 3 and -2, a bot's move -2 and 3.
  DeltaScoreUser = isUser ? change.Gain : -change.OpponentLoss;
  DeltaScoreBot = isUser ? -change.OpponentLoss : change.Gain;
  // The bot neither drags nor taps, so both letter counts stay 0 on its turn.
  if (!isUser) return;
  LettersDrag = draggedCount;
  LettersTap = static_cast<int>(tiles.size()) - draggedCount;
}

GameAnalyticsData::GameAnalyticsData(int levelNumber, const game::MatchProfileData& match)
    : LevelNumber(levelNumber),
      ScoreToWin(match.ScoreToWin),
      Time1S(base::SaturatingCast<int>(std::floor(match.Time1S))),
      Mode(game::WinConditionExtensions::ToAnalyticsMode(match.WinCondition)),
      PointsEnabled(match.PointsEnabled ? 1 : 0),
      RoundsToWin(match.ScoreToWin) {
  // The counters may be absent; the fields then keep 0 and the empty string.
  if (const auto& counters = match.AnalyticsData) {
    LockedCells = counters->StartingLockedCells;
    Letters = counters->Letters;
    Hints = counters->Hints;
    Shuffle = counters->Shuffle;
    Recall = counters->Recall;
  }
  CalculateMoveAnalytics(match.Round, match.ActivePlayer);
  CalculateBoardAnalytics(match);
}

GameAnalyticsData::GameAnalyticsData(game::GameStartSource source, int levelNumber, const game::MatchProfileData& match)
    : GameAnalyticsData(levelNumber, match) {
  Placement = PlacementOf(source);
}

GameAnalyticsData::GameAnalyticsData(AnswerAnalyticsData answer, int levelNumber, const game::MatchProfileData& match)
    : GameAnalyticsData(levelNumber, match) {
  Answer = std::move(answer);
}

void GameAnalyticsData::CalculateMoveAnalytics(int round, game::PlayerId activePlayer) {
  WhoseMove = SideName(activePlayer);
  RoundNumber = (round + 1) / 2;
  // The side that begins a pair plays its odd round. In an even round the active player is the
  // second one, so the opponent began.
  FirstMove = round % 2 == 1 ? activePlayer : game::OpponentOf(activePlayer);
  FirstMoveString = SideName(FirstMove);
  // Counts only finished rounds. In round 5 both sides have 2 moves behind them; in round 6 the
  // first mover has 3 and the second 2.
  const int firstMoverMoves = round / 2;
  const int secondMoverMoves = (round - 1) / 2;
  UserMoves = FirstMove == kUser ? firstMoverMoves : secondMoverMoves;
  BotMoves = FirstMove == kUser ? secondMoverMoves : firstMoverMoves;
}

void GameAnalyticsData::CalculateBoardAnalytics(const game::MatchProfileData& match) {
  UserScore = match.ScoreOf(kUser);
  BotScore = match.ScoreOf(kBot);
  for (const auto& [tiles, name] : kSizes) {
    if (tiles == match.Board.size()) Size = name;
  }
  // Cells still of type LetterReveal are the ones reported as locked.
  LockedCellsFinal =
      static_cast<int>(std::ranges::count(match.Board, game::CellType::LetterReveal, &game::CellData::Type));
}

}  // namespace tessaly::game_screen
