#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/calendar.h"
#include "tournaments/records/response_records.h"

// The tournaments as the backend runs them: back to back, three days each, from the calendar. Everything here follows
// from the edition alone.

namespace tessaly::backend::tournaments_schedule {

using namespace tessaly::tournaments;

inline constexpr int kCalibrationGames = 3;
inline constexpr int kRivals = 49;

const Calendar& TournamentCalendar();

/// "Spring Cup 42": the season of the edition's start, then its index.
std::string NameOf(const Edition& edition);
/// Every win scores the same, so a board of best single games would rank every player alike: a tournament has it, with
/// its trophies, only when `hasMaxScore` asks for it.
std::shared_ptr<TournamentsResponseTournamentInfoData> InfoOf(const Edition& edition, bool hasMaxScore);

/// A rival's row at `now`: scores grow with the time the tournament has run, up to 40 at its end.
struct Rival {
  std::string name;
  /// Its total at the end, and how its wins spread over the tournament.
  int finalScore = 0;
  double pace = 1;
};
std::vector<Rival> RivalsOf(const Edition& edition);
TournamentsResponseTournamentLeaderboardData RowOf(const Rival& rival, const Edition& edition, std::int64_t now);
/// What a rival who means harm might choose as a name: some 10,000 characters of tags, right-to-left overrides, emoji
/// and NUL bytes.
std::string HostileName();
/// Names written in Arabic script, as players of an Arabic phone write them: joined letters, read from the right, some
/// with a digit or a Latin word, and some too long for a row. `index` picks one, in turn.
std::string ArabicName(std::size_t index);
/// Names in the scripts of players elsewhere, Hebrew, Cyrillic and Greek, some mixed with Latin. `index` picks one, in
/// turn.
std::string ForeignScriptName(std::size_t index);

/// The places that earn a medal, best first, with the award ids of the awards catalog: one medal for each of the first
/// three places, so that a board tells them apart, and copper for the rest of the rewarded places.
struct Medal {
  const char* name;
  int maxPlace;
  std::uint32_t awardId;
};
inline constexpr Medal kMedals[] = {{"gold", 1, 1001}, {"silver", 2, 1002}, {"bronze", 3, 1003}, {"copper", 25, 1004}};
/// The medal of a 1-based place, or null.
const Medal* MedalOfPlace(int place);

}  // namespace tessaly::backend::tournaments_schedule
