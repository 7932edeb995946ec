/*
 * Decides whether a tournament from the backend can be used, and presents optional arrays of 0 or
 * 1 element as pointers that may be null. Validity runs from the outside in: a tournament asks its
 * info and leaderboard rows, the info asks its trophies, and one bad part rejects the whole
 * tournament. The getters of the answer build on each other: a finished result goes before the
 * current tournament, while the last Uuid comes from the current one alone.
 */
#include "tournaments/records/response_records.h"

#include <algorithm>

#include "base/date_time.h"
#include "tournaments/records/leaderboard_type.h"

namespace tessaly::tournaments {
namespace {

template <class Record>
std::shared_ptr<Record> FirstOf(const std::vector<std::shared_ptr<Record>>& optional) {
  // A stored null element also comes back as null, so the result alone does not tell it from an
  // empty array.
  return optional.empty() ? nullptr : optional.front();
}

template <class Record>
void SetOptional(std::vector<std::shared_ptr<Record>>& optional, std::shared_ptr<Record> value) {
  // Clearing first keeps the array at 0 or 1 element; a null value therefore removes the part.
  optional.clear();
  if (value) optional.push_back(std::move(value));
}

// Times from the server become date-times and spans later, so one that a date-time cannot hold is no time at all.
bool IsDateTimeSeconds(std::int64_t unixSeconds) {
  static const std::int64_t first = base::DateTime::MinValue().ToUnixSeconds();
  static const std::int64_t last = base::DateTime::MaxValue().ToUnixSeconds();
  return unixSeconds >= first && unixSeconds <= last;
}

}  // namespace

bool TournamentsResponseTournamentTrophyData::IsValid() const {
  return MaxPlace >= 1 && TournamentsHelper::IsLeaderboardTypeValid(Type) &&
         TournamentsHelper::IsTrophyTypeValid(Medal) && AwardResourceId != 0;
}

bool TournamentsResponseTournamentInfoData::IsValid() const {
  if (Name.empty() || StartTime < 1 || EndTime < 1 || StartTime >= EndTime) return false;
  if (!IsDateTimeSeconds(StartTime) || !IsDateTimeSeconds(EndTime)) return false;
  // std::all_of is true for an empty list, so a tournament without trophies has to be refused
  // here.
  if (Trophies.empty()) return false;
  return std::all_of(Trophies.begin(), Trophies.end(), [](const auto& trophy) { return trophy && trophy->IsValid(); });
}

void TournamentsResponseTournamentInfoData::Check(const base::RecordCheck& check) const {
  check.UnixSeconds(StartTime, "StartTime");
  check.UnixSeconds(EndTime, "EndTime");
  check.FileName(Zgas, "Zgas");
}

bool TournamentsResponseTournamentLeaderboardData::IsValid() const {
  return !U.empty() && Ms >= 0 && Mt >= 0 && Ts >= 0 && Tt >= 0;
}

std::shared_ptr<TournamentsResponseTournamentInfoData> TournamentsResponseTournamentData::Info() const {
  return FirstOf(InfoOptionalField);
}

void TournamentsResponseTournamentData::SetInfo(std::shared_ptr<TournamentsResponseTournamentInfoData> info) {
  SetOptional(InfoOptionalField, std::move(info));
}

bool TournamentsResponseTournamentData::IsValid() const {
  if (Uuid.empty()) return false;
  // Compared without taking the absolute value, which has none for the lowest int32.
  if (TimeZone < -12 || TimeZone > 12) return false;
  // Absent info is accepted, but info that is present must be valid. The array itself is tested
  // because an empty one and one holding a null both make Info() null, and just the second is an
  // error.
  if (const auto info = Info(); !InfoOptionalField.empty() && (!info || !info->IsValid())) return false;
  if (Scores.empty()) return true;
  // Once there are rows, one of them must be the player's: P values of false, false fail, while
  // false, true pass.
  bool hasPlayer = false;
  for (const auto& row : Scores) {
    if (!row || !row->IsValid()) return false;
    hasPlayer = hasPlayer || row->P;
  }
  return hasPlayer;
}

TournamentRecord TournamentsResponseData::Tournament() const {
  return FirstOf(TournamentOptionalField);
}

void TournamentsResponseData::SetTournament(TournamentRecord tournament) {
  SetOptional(TournamentOptionalField, std::move(tournament));
}

TournamentRecord TournamentsResponseData::TournamentResult() const {
  return FirstOf(TournamentResultOptionalField);
}

void TournamentsResponseData::SetTournamentResult(TournamentRecord result) {
  SetOptional(TournamentResultOptionalField, std::move(result));
}

bool TournamentsResponseData::IsForceKill() const {
  const auto result = TournamentResult();
  // The status counts in the result; the same status in the current tournament does not.
  return result && result->Status == TournamentsResponseTournamentData::kForceKillStatus;
}

TournamentRecord TournamentsResponseData::GetActualTournamentResponse() const {
  if (auto result = TournamentResult()) return result;
  return Tournament();
}

std::string TournamentsResponseData::GetLastTournamentUuid() const {
  const auto tournament = Tournament();
  return tournament ? tournament->Uuid : std::string();
}

}  // namespace tessaly::tournaments
