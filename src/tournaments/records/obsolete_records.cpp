/*
 * Reads the older JSON records and turns them into the records that the module uses now. Each
 * `Describe` ties JSON keys to members, and the `To...` methods then build new objects from the
 * filled members without changing the source. `BackendSingleResponse` starts the conversion of an
 * answer, which passes down through its tournaments to their info, rows, trophies and
 * achievements. Progress is converted on its own. Absent optional lists and texts become empty
 * ones, while an absent tournament or info is not set at all.
 */
#include "tournaments/records/obsolete_records.h"

#include "base/fields.h"
#include "base/numbers.h"

namespace tessaly::tournaments {
namespace {

// Shared by trophies and achievements, which both hold the award id as text. When the text gives
// no number the id becomes 0 and the rest of the record is still converted.
std::uint32_t ParseAward(const std::string& text) {
  return base::ParseUInt(text).value_or(0);
}

}  // namespace

// The quoted texts are the keys in data that is already stored, so they must stay as they are even
// if a member is renamed. This holds for every `Describe` below.
void TournamentTrophyResponse::Describe(base::Fields& fields) {
  fields.Optional("award", award);
  fields.Optional("type", type);
  fields.Optional("medal", medal);
  fields.Optional("max_place", max_place);
}

void TournamentInfoResponse::Describe(base::Fields& fields) {
  fields.Optional("name", name);
  fields.Optional("zgas", zgas);
  fields.Optional("is_silent", is_silent);
  fields.Optional("start_time", start_time);
  fields.Optional("end_time", end_time);
  fields.Optional("trophies", trophies);
}

// `hasMaxScore` is a parameter because the older format keeps it in the application record, while
// the new info record carries it itself.
std::shared_ptr<TournamentsResponseTournamentInfoData> TournamentInfoResponse::ToTournamentInfoResponseData(
    bool hasMaxScore) const {
  auto info = std::make_shared<TournamentsResponseTournamentInfoData>();
  info->Name = name.value_or("");
  info->Zgas = zgas.value_or("");
  info->IsSilent = is_silent;
  info->StartTime = start_time;
  info->EndTime = end_time;
  info->HasMaxScore = hasMaxScore;
  // `value_or` returns a copy, which the loop keeps alive until it ends. `trophy` must therefore
  // not be referred to afterwards; the new record takes copies of its texts.
  for (const TournamentTrophyResponse& trophy : trophies.value_or(std::vector<TournamentTrophyResponse>())) {
    info->Trophies.push_back(std::make_shared<TournamentsResponseTournamentTrophyData>(
        TournamentsResponseTournamentTrophyData{.AwardResourceId = ParseAward(trophy.award),
                                                .Type = trophy.type,
                                                .Medal = trophy.medal,
                                                .MaxPlace = trophy.max_place}));
  }
  return info;
}

// The row serves both boards: `LeaderboardUserData` takes `ms` and `mt` as score and time for the
// max-score board, `ts` and `tt` for the other.
void TournamentLeaderboardResponse::Describe(base::Fields& fields) {
  fields.Optional("u", u);
  fields.Optional("p", p);
  fields.Optional("ms", ms);
  fields.Optional("mt", mt);
  fields.Optional("ts", ts);
  fields.Optional("tt", tt);
}

void AchievementResponse::Describe(base::Fields& fields) {
  fields.Optional("trophy", trophy);
  fields.Optional("award", award);
  fields.Optional("type", type);
  fields.Optional("medal", medal);
  fields.Optional("is_silent", is_silent);
  fields.Optional("claimed_at", claimed_at);
}

void TournamentResponse::Describe(base::Fields& fields) {
  fields.Optional("uuid", uuid);
  fields.Optional("status", status);
  fields.Optional("games_left", games_left);
  fields.Optional("timezone", timezone);
  fields.Optional("score_group", score_group);
  fields.Optional("info", info);
  fields.Optional("scores", scores);
  fields.Optional("achievements", achievements);
}

// `hasMaxScore` is only handed on to the info, so it has no effect on a tournament without one.
TournamentRecord TournamentResponse::ToTournamentResponseData(bool hasMaxScore) const {
  auto tournament = std::make_shared<TournamentsResponseTournamentData>();
  tournament->Uuid = uuid;
  tournament->Status = status;
  tournament->GamesLeft = games_left;
  tournament->TimeZone = timezone;
  tournament->ScoreGroup = score_group;
  // The rows keep their stored order. It matters later, because `LeaderboardData::Sort` falls back
  // on the position in the response when score and time do not decide.
  for (const TournamentLeaderboardResponse& row : scores.value_or(std::vector<TournamentLeaderboardResponse>())) {
    tournament->Scores.push_back(
        std::make_shared<TournamentsResponseTournamentLeaderboardData>(TournamentsResponseTournamentLeaderboardData{
            .U = row.u, .P = row.p, .Ms = row.ms, .Mt = row.mt, .Ts = row.ts, .Tt = row.tt}));
  }
  for (const AchievementResponse& achievement : achievements.value_or(std::vector<AchievementResponse>())) {
    tournament->Achievements.push_back(std::make_shared<TournamentsResponseTournamentAchievementData>(
        TournamentsResponseTournamentAchievementData{.Trophy = achievement.trophy,
                                                     .Award = ParseAward(achievement.award),
                                                     .Type = achievement.type,
                                                     .Medal = achievement.medal,
                                                     .IsSilent = achievement.is_silent,
                                                     .ClaimedAt = achievement.claimed_at}));
  }
  // Without a stored info `SetInfo` is not called, rather than called with an empty record.
  if (info) tournament->SetInfo(info->ToTournamentInfoResponseData(hasMaxScore));
  return tournament;
}

void ApplicationResponse::Describe(base::Fields& fields) {
  fields.Optional("has_max_score", has_max_score);
}

void BackendSingleResponse::Describe(base::Fields& fields) {
  fields.Optional("application", application);
  fields.Optional("tournament", tournament);
  fields.Optional("tournament_result", tournament_result);
}

std::shared_ptr<TournamentsResponseData> BackendSingleResponse::ToBackendSingleResponseData() const {
  // The application record sits beside the tournaments, so its flag is read once here and given to
  // both. An absent application counts as false.
  const bool hasMaxScore = application && application->has_max_score;
  auto response = std::make_shared<TournamentsResponseData>();
  if (tournament) response->SetTournament(tournament->ToTournamentResponseData(hasMaxScore));
  if (tournament_result) response->SetTournamentResult(tournament_result->ToTournamentResponseData(hasMaxScore));
  return response;
}

// The key "serverState" is not in the snake case of the other two. `score_group` starts at -1
// here, unlike the 0 in `TournamentResponse`, so 0 remains distinct from a value that was never
// set.
void LastRequestDataOld::Describe(base::Fields& fields) {
  fields.Optional("timezone", timezone);
  fields.Optional("score_group", score_group);
  fields.Optional("serverState", serverState);
}

void SimpleKeyValue::Describe(base::Fields& fields) {
  fields.Optional("Key", Key);
  fields.Optional("Value", Value);
}

void TournamentsEventProgress::Describe(base::Fields& fields) {
  fields.Optional("SeenPlayerRanks", SeenPlayerRanks);
  fields.Optional("SeenPlayerScores", SeenPlayerScores);
  fields.Optional("VisitedTournamentScreen", VisitedTournamentScreen);
  fields.Optional("VisitedLeaderboards", VisitedLeaderboards);
  fields.Optional("InitialGamesToCalibrate", InitialGamesToCalibrate);
  fields.Optional("PendingScore", PendingScore);
  fields.Optional("CalibrationEventSend", CalibrationEventSend);
  fields.Optional("NewTournamentEventSend", NewTournamentEventSend);
  fields.Optional("FinishEventSend", FinishEventSend);
  fields.Optional("CustomValues", CustomValues);
}

// An absent list and an empty one look the same in the result. Ranks [3, 0] stored without scores
// give ranks {3, 0} and no scores, which is the state that `TryPopulateSeen` completes with {0,
// 0}.
TournamentsEventProgressData TournamentsEventProgress::ToTournamentsEventProgressData() const {
  TournamentsEventProgressData progress;
  progress.SeenPlayerRanks = SeenPlayerRanks.value_or(std::vector<std::int32_t>());
  progress.SeenPlayerScores = SeenPlayerScores.value_or(std::vector<std::int32_t>());
  progress.VisitedTournamentScreen = VisitedTournamentScreen;
  progress.VisitedLeaderboards = VisitedLeaderboards;
  progress.InitialGamesToCalibrate = InitialGamesToCalibrate;
  progress.PendingScore = PendingScore;
  progress.CalibrationEventSend = CalibrationEventSend;
  progress.NewTournamentEventSend = NewTournamentEventSend;
  progress.FinishEventSend = FinishEventSend;
  // A later pair with the same key wins.
  for (const SimpleKeyValue& pair : CustomValues.value_or(std::vector<SimpleKeyValue>())) {
    // Indexing overwrites where an insert would keep the first value: the pairs ("a", "1") and
    // ("a", "2") leave "2" under "a".
    progress.CustomValues[pair.Key] = pair.Value;
  }
  return progress;
}

// Reading does not judge the values; that is left to `IsValid`. A record still at its defaults has
// `time` 0 and fails that test, while a `score` of 0 with a `time` of 1 passes.
void TournamentsGameRequest::Describe(base::Fields& fields) {
  fields.Optional("time", time);
  fields.Optional("score", score);
}

}  // namespace tessaly::tournaments
