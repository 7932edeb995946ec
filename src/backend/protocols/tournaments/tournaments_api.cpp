// The tournaments backend: POST "/tournaments/2.0" takes the player's games and answers with the current tournament
// and the result of one that ended; GET "/tournaments/timestamp" tells the time. The records are those of
// tournaments/records/; the schedule is tournament_schedule.h. "X-Zor-Zuid" is the only identity, as the protocol has
// it. The failures of tournaments/failures.txt are played on both routes; the protocol's own are "not_found" (the
// current tournament withdrawn), "other_uuid" (a current tournament under another id), "missing_bundle" (a current
// tournament whose bundle the asset server does not have), "foreign_bundle" (one whose bundle is another feature's, the
// rate-us texts, which the asset server has but which holds no tournament), "hostile_names" (every rival named with
// 10,000 characters of tags, right-to-left overrides, emoji and NUL bytes), "arabic_names" (every rival named in
// Arabic script), "foreign_script_names" (every rival named in Hebrew, Cyrillic or Greek) and "max_score" (the board
// of best single games, with its trophies). Every win scores the same, so that board would rank every player alike:
// without the switch no tournament has it.

#include <algorithm>

#include "backend/backend.h"
#include "backend/containers.h"
#include "backend/failure_switches.h"
#include "backend/protocols/tournaments/tournament_players.h"
#include "backend/protocols/tournaments/tournament_schedule.h"
#include "tournaments/records/request_records.h"
#include "tournaments/records/response_records.h"

namespace tessaly::backend {
namespace {

using namespace tournaments_schedule;
using tournaments_players::PlayedGame;
using tournaments_players::PlayerFile;
using Row = TournamentsResponseTournamentLeaderboardData;

constexpr std::int32_t kUnchanged = TournamentsRequestData::kUnchanged;
/// The state of a reply that carries the result of tournament `index`: letters and digits only.
std::string ResultState(std::int64_t index) {
  return (index < 0 ? "RN" : "R") + std::to_string(index < 0 ? -index : index);
}
constexpr std::int64_t kUpdateEvery = 30 * 60;

std::vector<PlayedGame> GamesIn(const PlayerFile& player, const Edition& edition) {
  const std::int64_t start = edition.start.ToUnixSeconds();
  const std::int64_t end = edition.end.ToUnixSeconds();
  std::vector<PlayedGame> games;
  std::ranges::copy_if(player.Games, std::back_inserter(games),
                       [&](const PlayedGame& game) { return game.Time >= start && game.Time < end; });
  std::ranges::stable_sort(games, {}, &PlayedGame::Time);
  return games;
}

Row PlayerRow(const std::vector<PlayedGame>& games) {
  Row row{.U = "You", .P = true};
  for (const PlayedGame& game : games) {
    row.Ts += game.Score;
    if (game.Score > 0) row.Tt = game.Time;
    if (game.Score > row.Ms) {
      row.Ms = game.Score;
      row.Mt = game.Time;
    }
  }
  return row;
}

/// The client's order: more first, the earlier of equal scores other than 0, then as listed.
void SortBoard(std::vector<Row>& rows, bool byBest) {
  std::ranges::stable_sort(rows, [byBest](const Row& x, const Row& y) {
    const int xs = byBest ? x.Ms : x.Ts;
    const int ys = byBest ? y.Ms : y.Ts;
    if (xs != ys) return xs > ys;
    const std::int64_t xt = byBest ? x.Mt : x.Tt;
    const std::int64_t yt = byBest ? y.Mt : y.Tt;
    return xs != 0 && xt < yt;
  });
}

int PlaceOfPlayer(std::vector<Row> rows, bool byBest) {
  SortBoard(rows, byBest);
  const auto found = std::ranges::find_if(rows, &Row::P);
  return static_cast<int>(found - rows.begin()) + 1;
}

TournamentRecord TournamentOf(const Edition& edition, const PlayerFile& player, std::int64_t now, bool isResult,
                              bool hasMaxScore) {
  const std::vector<PlayedGame> games = GamesIn(player, edition);
  auto record = std::make_shared<TournamentsResponseTournamentData>();
  record->Uuid = edition.id;
  record->Status = isResult ? "finished" : "active";
  record->GamesLeft = std::max(0, kCalibrationGames - static_cast<int>(games.size()));
  record->TimeZone = player.TimeZone;
  record->InfoOptionalField.push_back(InfoOf(edition, hasMaxScore));
  if (record->GamesLeft > 0) return record;

  std::vector<Row> rows;
  const std::int64_t at = isResult ? edition.end.ToUnixSeconds() : now;
  for (const Rival& rival : RivalsOf(edition)) rows.push_back(RowOf(rival, edition, at));
  rows.push_back(PlayerRow(games));
  SortBoard(rows, false);
  for (const Row& row : rows) record->Scores.push_back(std::make_shared<Row>(row));
  if (!isResult) return record;

  for (const bool byBest : {false, true}) {
    if (byBest && !hasMaxScore) continue;
    const char* board = byBest ? "max_score" : "total_score";
    const Medal* medal = MedalOfPlace(PlaceOfPlayer(rows, byBest));
    const Row& player = *std::ranges::find_if(rows, &Row::P);
    if (!medal || (byBest ? player.Ms : player.Ts) == 0) continue;
    record->Achievements.push_back(std::make_shared<TournamentsResponseTournamentAchievementData>(
        TournamentsResponseTournamentAchievementData{.Trophy = edition.id + ":" + board + ":" + medal->name,
                                                     .Award = medal->awardId,
                                                     .Type = board,
                                                     .Medal = medal->name,
                                                     .ClaimedAt = edition.end.ToUnixSeconds()}));
  }
  return record;
}

void AddGames(PlayerFile& player, const std::vector<TournamentsRequestGameData>& games) {
  for (const TournamentsRequestGameData& game : games) {
    const PlayedGame played{.Time = game.Time, .Score = game.Score};
    // A game sent again, after a reply that never arrived, counts once.
    if (std::ranges::find(player.Games, played) == player.Games.end()) player.Games.push_back(played);
  }
}

Reply Exchange(const Site& site, const Request& request) {
  const auto body = ReadContainer<TournamentsRequestData>(request.body);
  const auto file = tournaments_players::FileOf(site, request.headers.Find("X-Zor-Zuid").value_or(""));
  PlayerFile player = tournaments_players::Read(file);
  const std::int64_t now = site.utcNow().ToUnixSeconds();
  const Edition edition = TournamentCalendar().Current(site);

  if (body.TimeZone != kUnchanged) player.TimeZone = std::clamp(body.TimeZone, -12, 12);
  AddGames(player, body.Games);

  // The result of the tournament that the player last had is owed until a request echoes the state of its reply.
  const std::string echoed = request.headers.Find("X-Zor-State").value_or("");
  const std::string owedState = ResultState(player.CurrentIndex);
  if (!player.HasCurrent || player.CurrentIndex >= edition.index || echoed == owedState) {
    player.HasCurrent = true;
    player.CurrentIndex = edition.index;
  }
  const bool owesResult = player.CurrentIndex < edition.index;

  const bool hasMaxScore = request.failure == "max_score";
  TournamentsResponseData reply;
  if (request.failure == "not_found") {
    auto withdrawn = TournamentOf(edition, player, now, false, hasMaxScore);
    withdrawn->Status = "not.found";
    reply.TournamentResultOptionalField.push_back(withdrawn);
  } else {
    auto current = TournamentOf(edition, player, now, false, hasMaxScore);
    if (request.failure == "other_uuid") current->Uuid += "-other";
    if (request.failure == "hostile_names") {
      for (const auto& row : current->Scores)
        if (!row->P) row->U = HostileName();
    }
    if (request.failure == "arabic_names" || request.failure == "foreign_script_names") {
      const auto name = request.failure == "arabic_names" ? ArabicName : ForeignScriptName;
      std::size_t rival = 0;
      for (const auto& row : current->Scores)
        if (!row->P) row->U = name(rival++);
    }
    if (request.failure == "missing_bundle") current->InfoOptionalField.front()->Zgas = "tournaments_missing";
    if (request.failure == "foreign_bundle") current->InfoOptionalField.front()->Zgas = "rate_us_loc";
    reply.TournamentOptionalField.push_back(current);
    if (owesResult) {
      reply.TournamentResultOptionalField.push_back(
          TournamentOf(TournamentCalendar().Nth(player.CurrentIndex), player, now, true, hasMaxScore));
    }
  }
  tournaments_players::Write(file, player);

  Reply answer = BytesReply(WriteContainer(reply));
  if (owesResult && request.failure.empty()) answer.headers.Set("X-Zor-State", owedState);
  answer.headers.Set("X-Zor-Time", std::to_string(now));
  const std::int64_t nextUpdate = std::min(now + kUpdateEvery, edition.end.ToUnixSeconds() + 5);
  answer.headers.Set("X-Zor-Update-Time", std::to_string(nextUpdate));
  return answer;
}

Reply ServerTime(const Site& site, const Request&) {
  Reply answer = StatusReply(200);
  answer.headers.Set("X-Zor-Time", std::to_string(site.utcNow().ToUnixSeconds()));
  return answer;
}

}  // namespace

void AddTournaments(Backend& backend) {
  const FailureSwitches switches("tournaments", {"not_found", "other_uuid", "missing_bundle", "foreign_bundle",
                                                 "hostile_names", "arabic_names", "foreign_script_names", "max_score"});
  backend.Post("/tournaments/2.0", switches.Guard(Exchange));
  backend.Get("/tournaments/timestamp", switches.Guard(ServerTime));
}

}  // namespace tessaly::backend
