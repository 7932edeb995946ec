#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/serializer/schema.h"

// The backend's answer, as it travels and as it is stored in "tournaments_response". In these records an empty string
// or collection is written as count 0 and reads back as absent, so every reader takes absent as empty. Optional parts
// travel as arrays of 0 or 1 element.

namespace tessaly::tournaments {

/// One trophy that a tournament offers.
struct TournamentsResponseTournamentTrophyData {
  std::uint32_t AwardResourceId = 0;
  /// "total_score" or "max_score".
  std::string Type;
  /// "gold", "silver", "bronze" or "copper".
  std::string Medal;
  /// The lowest place, from 1, that still earns it.
  std::int32_t MaxPlace = 0;

  bool IsValid() const;

  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<11>,
                                       storage::Field<1, &TournamentsResponseTournamentTrophyData::AwardResourceId>,
                                       storage::Field<2, &TournamentsResponseTournamentTrophyData::Type>,
                                       storage::Field<3, &TournamentsResponseTournamentTrophyData::Medal>,
                                       storage::Field<4, &TournamentsResponseTournamentTrophyData::MaxPlace>>;
};

/// One trophy that the player earned.
struct TournamentsResponseTournamentAchievementData {
  std::string Trophy;
  std::uint32_t Award = 0;
  std::string Type;
  std::string Medal;
  /// Kept and copied; nothing decides by it.
  bool IsSilent = false;
  /// Unix seconds.
  std::int64_t ClaimedAt = 0;

  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<12>,
                                       storage::Field<1, &TournamentsResponseTournamentAchievementData::Trophy>,
                                       storage::Field<2, &TournamentsResponseTournamentAchievementData::Award>,
                                       storage::Field<3, &TournamentsResponseTournamentAchievementData::Type>,
                                       storage::Field<4, &TournamentsResponseTournamentAchievementData::Medal>,
                                       storage::Field<5, &TournamentsResponseTournamentAchievementData::IsSilent>,
                                       storage::Field<6, &TournamentsResponseTournamentAchievementData::ClaimedAt>>;
};

using TrophyList = std::vector<std::shared_ptr<TournamentsResponseTournamentTrophyData>>;

/// A tournament's description.
struct TournamentsResponseTournamentInfoData {
  std::string Name;
  /// The asset server's resource id of its content.
  std::string Zgas;
  bool IsSilent = false;
  /// Unix seconds of the server's clock.
  std::int64_t StartTime = 0;
  std::int64_t EndTime = 0;
  /// Whether players are ranked a second time, by their best single score.
  bool HasMaxScore = false;
  TrophyList Trophies;

  bool IsValid() const;
  /// The times become date-times and the content's id a file of the asset cache.
  void Check(const base::RecordCheck& check) const;

  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<14>,
                                       storage::Field<1, &TournamentsResponseTournamentInfoData::Name>,
                                       storage::Field<2, &TournamentsResponseTournamentInfoData::Zgas>,
                                       storage::Field<3, &TournamentsResponseTournamentInfoData::IsSilent>,
                                       storage::Field<4, &TournamentsResponseTournamentInfoData::StartTime>,
                                       storage::Field<5, &TournamentsResponseTournamentInfoData::EndTime>,
                                       storage::Field<6, &TournamentsResponseTournamentInfoData::HasMaxScore>,
                                       storage::ArrayField<7, &TournamentsResponseTournamentInfoData::Trophies>>;
};

/// One leaderboard row: the score and time on the "max_score" board (`Ms`, `Mt`) and on the "total_score" board.
struct TournamentsResponseTournamentLeaderboardData {
  std::string U;
  /// The local player's row.
  bool P = false;
  std::int32_t Ms = 0;
  std::int64_t Mt = 0;
  std::int32_t Ts = 0;
  std::int64_t Tt = 0;

  bool IsValid() const;

  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<15>,
                                       storage::Field<1, &TournamentsResponseTournamentLeaderboardData::U>,
                                       storage::Field<2, &TournamentsResponseTournamentLeaderboardData::P>,
                                       storage::Field<3, &TournamentsResponseTournamentLeaderboardData::Ms>,
                                       storage::Field<4, &TournamentsResponseTournamentLeaderboardData::Mt>,
                                       storage::Field<5, &TournamentsResponseTournamentLeaderboardData::Ts>,
                                       storage::Field<6, &TournamentsResponseTournamentLeaderboardData::Tt>>;
};

using LeaderboardRows = std::vector<std::shared_ptr<TournamentsResponseTournamentLeaderboardData>>;
using AchievementList = std::vector<std::shared_ptr<TournamentsResponseTournamentAchievementData>>;

/// One tournament as the backend reports it, current or finished.
struct TournamentsResponseTournamentData {
  static constexpr std::string_view kForceKillStatus = "not.found";

  std::string Uuid;
  std::string Status;
  /// Calibration games still to play.
  std::int32_t GamesLeft = 0;
  std::int32_t TimeZone = 0;
  std::int32_t ScoreGroup = 0;
  std::vector<std::shared_ptr<TournamentsResponseTournamentInfoData>> InfoOptionalField;
  LeaderboardRows Scores;
  AchievementList Achievements;

  std::shared_ptr<TournamentsResponseTournamentInfoData> Info() const;
  void SetInfo(std::shared_ptr<TournamentsResponseTournamentInfoData> info);

  bool IsValid() const;
  bool IsNotValid() const { return !IsValid(); }
  void Check(const base::RecordCheck& check) const { check.NotNegative(GamesLeft, "GamesLeft"); }

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<5, 5>,
                                       storage::Field<1, &TournamentsResponseTournamentData::Uuid>,
                                       storage::Field<2, &TournamentsResponseTournamentData::Status>,
                                       storage::Field<3, &TournamentsResponseTournamentData::GamesLeft>,
                                       storage::Field<4, &TournamentsResponseTournamentData::TimeZone>,
                                       storage::Field<5, &TournamentsResponseTournamentData::ScoreGroup>,
                                       storage::ArrayField<6, &TournamentsResponseTournamentData::InfoOptionalField>,
                                       storage::ArrayField<7, &TournamentsResponseTournamentData::Scores>,
                                       storage::ArrayField<8, &TournamentsResponseTournamentData::Achievements>>;
};

using TournamentRecord = std::shared_ptr<TournamentsResponseTournamentData>;

/// The backend's answer: the current tournament and the result of a finished one.
struct TournamentsResponseData {
  std::vector<TournamentRecord> TournamentOptionalField;
  std::vector<TournamentRecord> TournamentResultOptionalField;
  /// Not stored: the record holds an answer received in this run.
  bool IsUpdatedFromServer = false;

  static std::shared_ptr<TournamentsResponseData> Empty() { return std::make_shared<TournamentsResponseData>(); }

  TournamentRecord Tournament() const;
  void SetTournament(TournamentRecord tournament);
  TournamentRecord TournamentResult() const;
  void SetTournamentResult(TournamentRecord result);

  bool IsFinished() const { return TournamentResult() != nullptr; }
  /// The server withdrew the tournament.
  bool IsForceKill() const;
  /// The result while there is one, else the current tournament; may be null.
  TournamentRecord GetActualTournamentResponse() const;
  /// Empty without a current tournament.
  std::string GetLastTournamentUuid() const;
  void ClearFinish() { TournamentResultOptionalField.clear(); }

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<9, 9>,
                                       storage::ArrayField<1, &TournamentsResponseData::TournamentOptionalField>,
                                       storage::ArrayField<2, &TournamentsResponseData::TournamentResultOptionalField>>;
};

}  // namespace tessaly::tournaments
