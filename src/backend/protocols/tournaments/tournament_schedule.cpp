/*
 * Derives a tournament's name, trophies, rivals and leaderboard rows from its calendar edition and
 * the moment asked about, storing nothing. `RivalsOf` fixes each rival's final score and pace from
 * the edition's seed, and `RowOf` turns these into a row at a given time, so scores grow between
 * calls without any saved state. Separate helpers supply fixed names that are hard to display.
 */
#include "backend/protocols/tournaments/tournament_schedule.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/random.h"

namespace tessaly::backend::tournaments_schedule {
namespace {

// Given names and an initial from many countries; no real persons.
constexpr const char* kNames[] = {
    "Aiko T.",   "Mateo R.",  "Amara N.",  "Lukas W.",   "Priya S.",  "Tomás G.",    "Yara H.",   "Kenji M.",
    "Ingrid L.", "Chidi O.",  "Sofia P.",  "Omar K.",    "Freya J.",  "Diego A.",    "Mei L.",    "Emeka U.",
    "Anika B.",  "Rafael C.", "Leila F.",  "Nikolai V.", "Zanele D.", "Haruto I.",   "Camila E.", "Jonas Q.",
    "Fatima Z.", "Sione T.",  "Elif Y.",   "Arjun D.",   "Noa S.",    "Bjorn K.",    "Lucia M.",  "Kwame A.",
    "Hana C.",   "Pedro L.",  "Astrid N.", "Tariq B.",   "Malia F.",  "Viktor H.",   "Ayasha W.", "Lin J.",
    "Nadia R.",  "Oskar P.",  "Adaeze G.", "Kai O.",     "Mira V.",   "Santiago E.", "Yuki N.",   "Farah S.",
    "Teodor I.", "Ama K.",    "Rosa T.",   "Idris M.",   "Keira L.",  "Dmitri A.",   "Selin B.",  "Tane H.",
};

// Indexed by month minus one, so December shares "Winter" with January and February.
constexpr const char* kSeasons[] = {"Winter", "Winter", "Spring", "Spring", "Spring", "Summer",
                                    "Summer", "Summer", "Autumn", "Autumn", "Autumn", "Winter"};
constexpr const char* kKinds[] = {"Cup", "Trophy", "Open", "Challenge"};

}  // namespace

// Editions are three days long. Moving the first day or changing the length shifts every index,
// and with it the names built from them.
const Calendar& TournamentCalendar() {
  static const Calendar calendar =
      Calendar::OfDays("tn", base::DateTime(2024, 1, 1, 0, 0, 0, base::DateTimeKind::Utc), 3);
  return calendar;
}

std::string NameOf(const Edition& edition) {
  const std::string season = kSeasons[edition.start.Month() - 1];
  // Index 5 in January gives "Winter Trophy 5". `std::size` is unsigned, so a negative index wraps
  // before the remainder; the cycle still continues because the four kinds are a power of two: -1
  // gives 3, "Challenge".
  const std::size_t kind =
      static_cast<std::size_t>(edition.index % std::size(kKinds) + std::size(kKinds)) % std::size(kKinds);
  return season + " " + kKinds[kind] + " " + std::to_string(edition.index);
}

std::shared_ptr<TournamentsResponseTournamentInfoData> InfoOf(const Edition& edition, bool hasMaxScore) {
  auto info = std::make_shared<TournamentsResponseTournamentInfoData>();
  info->Name = NameOf(edition);
  info->Zgas = "tournaments_default";
  info->StartTime = edition.start.ToUnixSeconds();
  info->EndTime = edition.end.ToUnixSeconds();
  info->HasMaxScore = hasMaxScore;
  for (const char* board : {"total_score", "max_score"}) {
    // Without a max score only the "total_score" trophies are listed, one for each medal.
    if (std::string_view(board) == "max_score" && !info->HasMaxScore) continue;
    for (const Medal& medal : kMedals) {
      info->Trophies.push_back(
          std::make_shared<TournamentsResponseTournamentTrophyData>(TournamentsResponseTournamentTrophyData{
              .AwardResourceId = medal.awardId, .Type = board, .Medal = medal.name, .MaxPlace = medal.maxPlace}));
    }
  }
  return info;
}

// The order of draws is part of the result: the shuffle, then strength and pace for each rival.
// Another draw in between would change the rivals of running tournaments. `kRivals` must not
// exceed the number of names, as each rival takes the next one unchecked.
std::vector<Rival> RivalsOf(const Edition& edition) {
  base::Random random(edition.Seed());
  std::vector<std::string> names(std::begin(kNames), std::end(kNames));
  random.Shuffle(names);
  std::vector<Rival> rivals;
  for (int i = 0; i < kRivals; ++i) {
    // Most rivals win a handful of levels; a few play a lot.
    const double strength = random.NextDouble();
    // Squaring favours low scores: strength 0.5 ends at 10, 0.9 at 32, and below about 0.11 at 0.
    // A pace under 1 scores early, one above 1 late.
    rivals.push_back({.name = names[i],
                      .finalScore = static_cast<int>(std::lround(40 * strength * strength)),
                      .pace = 0.6 + random.NextDouble() * 0.8});
  }
  return rivals;
}

// The explicit length of 48 bytes keeps the embedded null, which would otherwise end the literal.
// 233 rounds make 10,019 characters.
std::string HostileName() {
  std::string name;
  // 43 characters a round.
  for (int round = 0; round < 233; ++round)
    name += std::string("<size=500><color=red>BIG</color></size>\u202E\U0001F98A\0 ", 48);
  return name;
}

std::string ArabicName(std::size_t index) {
  // Layla F.; Abd al-Rahman bin Khalid al-Otaibi al-Qahtani; Nour 7; Salma Star; Fatima al-Zahra bint Muhammad
  // al-Husseini. Written as escapes, as an editor would reorder the letters on screen.
  static constexpr const char* kArabicNames[] = {
      "\u0644\u064A\u0644\u0649 \u0641.",
      "\u0639\u0628\u062F \u0627\u0644\u0631\u062D\u0645\u0646 \u0628\u0646 \u062E\u0627\u0644\u062F "
      "\u0627\u0644\u0639\u062A\u064A\u0628\u064A \u0627\u0644\u0642\u062D\u0637\u0627\u0646\u064A",
      "\u0646\u0648\u0631 7",
      "\u0633\u0644\u0645\u0649 Star",
      "\u0641\u0627\u0637\u0645\u0629 \u0627\u0644\u0632\u0647\u0631\u0627\u0621 \u0628\u0646\u062A "
      "\u0645\u062D\u0645\u062F \u0627\u0644\u062D\u0633\u064A\u0646\u064A",
  };
  // Any index is valid, as the list repeats.
  return kArabicNames[index % std::size(kArabicNames)];
}

std::string ForeignScriptName(std::size_t index) {
  // Dana Cohen; Anna Petrova; Eleni; Noa 7; Ivan the Great of Novgorod and all the Northern Lands.
  static constexpr const char* kNames[] = {
      "\u05D3\u05E0\u05D4 \u05DB\u05D4\u05DF",
      "\u0410\u043D\u043D\u0430 \u041F\u0435\u0442\u0440\u043E\u0432\u0430",
      "\u0395\u03BB\u03AD\u03BD\u03B7",
      "\u05E0\u05D5\u05E2\u05D4 7",
      "\u0418\u0432\u0430\u043D \u0412\u0435\u043B\u0438\u043A\u0438\u0439 "
      "\u041D\u043E\u0432\u0433\u043E\u0440\u043E\u0434\u0441\u043A\u0438\u0439 "
      "\u0438 \u0432\u0441\u0435\u0445 \u0421\u0435\u0432\u0435\u0440\u043D\u044B\u0445 "
      "\u0417\u0435\u043C\u0435\u043B\u044C",
  };
  // This `kNames` hides the list of rival names, so the remainder counts only the names above.
  return kNames[index % std::size(kNames)];
}

TournamentsResponseTournamentLeaderboardData RowOf(const Rival& rival, const Edition& edition, std::int64_t now) {
  const std::int64_t start = edition.start.ToUnixSeconds();
  const std::int64_t length = edition.end.ToUnixSeconds() - start;
  // Clamped, so a row stands at 0 before the start and keeps its final score after the end.
  const double elapsed = std::clamp(static_cast<double>(now - start) / static_cast<double>(length), 0.0, 1.0);
  const int score = static_cast<int>(rival.finalScore * std::pow(elapsed, rival.pace));
  TournamentsResponseTournamentLeaderboardData row{.U = rival.name, .Ts = score};
  // A positive score also means a positive `finalScore`, which the divisions below need. At 0 the
  // remaining fields keep their defaults.
  if (score > 0) {
    // The moment the current total was reached, from the same curve.
    const double reached = std::pow(static_cast<double>(score) / rival.finalScore, 1 / rival.pace);
    // Inverts the score curve. With a final score of 10 and pace 1, 55% of the time gives 5
    // points, reached at 50%, so the time stands still until the next point.
    row.Tt = start + static_cast<std::int64_t>(reached * static_cast<double>(length));
    row.Ms = 1;
    // The same inverse for a total of 1, the moment of the first point.
    row.Mt = start +
             static_cast<std::int64_t>(std::pow(1.0 / rival.finalScore, 1 / rival.pace) * static_cast<double>(length));
  }
  return row;
}

const Medal* MedalOfPlace(int place) {
  for (const Medal& medal : kMedals) {
    // The first match wins, so `kMedals` must run from the smallest `maxPlace` to the largest.
    if (place >= 1 && place <= medal.maxPlace) return &medal;
  }
  // Places below 1 or past the last medal have none, so callers must check for null.
  return nullptr;
}

}  // namespace tessaly::backend::tournaments_schedule
