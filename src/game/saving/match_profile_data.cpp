/*
 * Checks the fields of a match record, keeps its scores and describes it as text. `AddScore` reads
 * through `ScoreOf` and writes through `SetScore`, which makes the score map when there is none.
 * `FillAbsentParts` restores the answers and counters but leaves `Scores` null, which reads as 0
 * for both players.
 */
#include "game/saving/match_profile_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "game/rules/game_constants.h"

namespace tessaly::game {

std::string MatchProfileAnalyticsData::ToString() const {
  return base::Format("Hints = {0}, Shuffle = {1}, Recall = {2}, StartingLockedCells = {3}, Letters = {4}", Hints,
                      Shuffle, Recall, StartingLockedCells, Letters);
}

void MatchProfileData::Check(const base::RecordCheck& check) const {
  const auto isSide = [](PlayerId player) {
    return player == GameConstants::Player1Id || player == GameConstants::Player2Id;
  };
  // Nobody is allowed here, since that is how a record without a running match looks. The keys of
  // the maps below must be real sides.
  check.Require(ActivePlayer == kNobody || isSide(ActivePlayer), "ActivePlayer");
  // A record without a match in progress may have no board at all.
  check.Require((Board.empty() && !IsValid()) || std::ranges::count(GameConstants::BoardSizes, Board.size()) != 0,
                "Board");
  check.NotNegative(Time1S, "Time1S");
  check.Within(Progress, 0.0f, 1.0f, "Progress");
  check.Keys(BotProfilesData, isSide, "BotProfilesData");
  if (Scores) check.Keys(*Scores, isSide, "Scores");
  check.NotNegative(Number, "Number");
}

int MatchProfileData::ScoreOf(PlayerId player) const {
  return Scores && Scores->contains(player) ? Scores->at(player) : 0;
}

void MatchProfileData::SetScore(PlayerId player, int score) {
  // Copies of the record share an existing map, so a score set in one shows in the others. A map
  // made here belongs to this copy alone until it is copied again.
  if (!Scores) Scores = std::make_shared<base::OrderedMap<PlayerId, std::int32_t>>();
  (*Scores)[player] = score;
}

void MatchProfileData::AddScore(PlayerId player, int points) {
  // A player without an entry starts from 0, so a first 5 points store 5. Adding as doubles keeps
  // a large stored score from overflowing.
  SetScore(player, base::SaturatingCast<int>(static_cast<double>(ScoreOf(player)) + points));
}

void MatchProfileData::FillAbsentParts() {
  // Only null parts are replaced, so whatever is shared with another copy stays shared.
  if (!Answers) Answers = std::make_shared<std::vector<std::string>>();
  if (!AnalyticsData) AnalyticsData = std::make_shared<MatchProfileAnalyticsData>();
}

std::string MatchProfileData::ToString() const {
  const auto describeBot = [](const auto& bot) { return base::Format("{0}: {1}", bot.first, bot.second.BotType); };
  return base::Format(
      "ActivePlayer = {0}, Board = [{1}], Answers = [{2}], Time1S = {3}, Progress = {4}, Round = {5}, "
      "BotProfilesData = [{6}], ScoreToWin = {7}, AnalyticsData = [{8}], HintUsedForRound = {9}, WinCondition = {10}, "
      "PointsEnabled = {11}, Scores = {12}:{13}",
      ActivePlayer, base::Join(Board, "; ", [](const CellData& cell) { return cell.ToString(); }),
      Answers ? base::Join(*Answers, ", ") : "", Time1S, Progress, Round,
      base::Join(BotProfilesData, ", ", describeBot), ScoreToWin, AnalyticsData ? AnalyticsData->ToString() : "",
      HintUsedForRound, WinCondition, PointsEnabled, ScoreOf(GameConstants::Player1Id),
      ScoreOf(GameConstants::Player2Id));
}

}  // namespace tessaly::game
