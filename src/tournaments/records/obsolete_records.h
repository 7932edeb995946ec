#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tournaments/records/event_progress_data.h"
#include "tournaments/records/response_records.h"
#include "tournaments/records/saved_game_records.h"

namespace tessaly::base {
class Fields;
}

// The JSON records of the older key/value storage, read once by the storage migration. Member names follow the
// backend's older JSON answers.

namespace tessaly::tournaments {

struct TournamentTrophyResponse {
  /// The award resource id in decimal digits.
  std::string award;
  std::string type;
  std::string medal;
  std::int32_t max_place = 0;

  void Describe(base::Fields& fields);
};

struct TournamentInfoResponse {
  std::optional<std::string> name;
  std::optional<std::string> zgas;
  bool is_silent = false;
  std::int64_t start_time = 0;
  std::int64_t end_time = 0;
  std::optional<std::vector<TournamentTrophyResponse>> trophies;

  void Describe(base::Fields& fields);
  std::shared_ptr<TournamentsResponseTournamentInfoData> ToTournamentInfoResponseData(bool hasMaxScore) const;
};

struct TournamentLeaderboardResponse {
  std::string u;
  bool p = false;
  std::int32_t ms = 0;
  std::int64_t mt = 0;
  std::int32_t ts = 0;
  std::int64_t tt = 0;

  void Describe(base::Fields& fields);
};

struct AchievementResponse {
  std::string trophy;
  std::string award;
  std::string type;
  std::string medal;
  bool is_silent = false;
  std::int64_t claimed_at = 0;

  void Describe(base::Fields& fields);
};

struct TournamentResponse {
  std::string uuid;
  std::string status;
  std::int32_t games_left = 0;
  std::int32_t timezone = 0;
  std::int32_t score_group = 0;
  std::optional<TournamentInfoResponse> info;
  std::optional<std::vector<TournamentLeaderboardResponse>> scores;
  std::optional<std::vector<AchievementResponse>> achievements;

  void Describe(base::Fields& fields);
  TournamentRecord ToTournamentResponseData(bool hasMaxScore) const;
};

struct ApplicationResponse {
  bool has_max_score = false;

  void Describe(base::Fields& fields);
};

/// The last backend answer, under "TournamentsSingleRequest".
struct BackendSingleResponse {
  std::optional<ApplicationResponse> application;
  std::optional<TournamentResponse> tournament;
  std::optional<TournamentResponse> tournament_result;

  void Describe(base::Fields& fields);
  std::shared_ptr<TournamentsResponseData> ToBackendSingleResponseData() const;
};

/// What the last request sent, under "TournamentsSingleRequestInfo".
struct LastRequestDataOld {
  std::int32_t timezone = 0;
  std::int32_t score_group = -1;
  std::string serverState;

  void Describe(base::Fields& fields);
};

struct SimpleKeyValue {
  std::string Key;
  std::string Value;

  void Describe(base::Fields& fields);
};

/// The progress in one tournament, under "TournamentsProgress_" and its id.
struct TournamentsEventProgress {
  std::optional<std::vector<std::int32_t>> SeenPlayerRanks;
  std::optional<std::vector<std::int32_t>> SeenPlayerScores;
  bool VisitedTournamentScreen = false;
  bool VisitedLeaderboards = false;
  std::int32_t InitialGamesToCalibrate = 0;
  std::int32_t PendingScore = 0;
  bool CalibrationEventSend = false;
  bool NewTournamentEventSend = false;
  bool FinishEventSend = false;
  std::optional<std::vector<SimpleKeyValue>> CustomValues;

  void Describe(base::Fields& fields);
  /// `TournamentId` stays unset.
  TournamentsEventProgressData ToTournamentsEventProgressData() const;
};

struct TournamentsGameRequest {
  std::int64_t time = 0;
  std::int32_t score = 0;

  void Describe(base::Fields& fields);
  bool IsValid() const { return time >= 1 && score >= 0; }
};

/// What a host that kept tournaments itself before the module hands over, in memory only.
struct TournamentsMigrationData {
  bool IsTutorialPopUpShown = false;
  std::shared_ptr<TournamentsSavedGameResultsData> SavedGames;
  std::string SavedUserToken;
  std::string SavedTournament;
  std::shared_ptr<TournamentsEventProgressData> SavedTournamentProgress;
};

}  // namespace tessaly::tournaments
