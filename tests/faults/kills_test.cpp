#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>

#include "base/format.h"
#include "support/faults/doomed_player.h"

namespace tessaly::test {
namespace {

constexpr int kInstallations = 20;
constexpr int kKillsOfEach = 50;
/// An installation's fifty lives span some three months: their ends, a dozen live-ops events, several tournaments.
constexpr int kHoursPerLife = 12;
constexpr int kHoursBeforeNewContent = 5 * 24;

struct Kill {
  KillMoment moment;
  int count;
};

/// A quarter inside a feature's save, five in twelve meant for a feature's package (many of those lives see too few of
/// its operations, so that about a quarter of all die in one), and the rest at any other moment.
Kill RandomKill(base::Random& dice) {
  using enum KillMoment;
  // By moment: about a match's frames, operations and saves, a result's operations, the operations of some new
  // content's packages, and the saves of a few feature levels.
  constexpr std::array kLongestLife = {3000, 200, 20, 16, 8, 12};
  const int twelfth = dice.Next(12);
  const KillMoment moment = twelfth < 5   ? DuringPackage
                            : twelfth < 8 ? InsideFeatureSave
                                          : static_cast<KillMoment>(dice.Next(static_cast<int>(DuringPackage)));
  return {moment, 1 + dice.Next(kLongestLife[static_cast<int>(moment)])};
}

/// One installation, from its first launch on. The parameter seeds it.
class Kills : public testing::TestWithParam<int> {
 protected:
  Kills() { base::CreateFolders(_folder / "data"); }

  /// Starts the game, compares what it finds with what its last life had saved, and lets it play until it is killed.
  void Live(Kill kill) {
    const int seed = _dice.Next(1'000'000);
    const std::string life = base::Format("{0} {1} with seed {2}", kill.moment, kill.count, seed);
    const base::Path program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("tessaly-doomed-player");
    // What a killed process leaves in its temporary folder goes with this one's.
    // Each life starts some hours after the one before, and one that is to die in a package's operation some days
    // later: new days, months, events and tournaments bring new packages.
    _hours += kill.moment == KillMoment::DuringPackage ? kHoursBeforeNewContent : kHoursPerLife;
    const std::string command =
        base::Format("TMPDIR='{1}' exec '{0}' '{1}' {2} {3} {4} {5} >'{1}/output' 2>&1", program.string(),
                     _folder.Path().string(), seed, static_cast<int>(kill.moment), kill.count, _hours);
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, kill.moment == KillMoment::Never ? 0 : SIGKILL) << life << '\n'
                                                                      << base::ReadTextFile(_folder / "output");
    ReadJournal();
    _lastLife = life;
  }

  void ReadJournal() {
    std::ifstream journal(_folder / "journal");
    bool isFirst = true;
    // Each feature is compared once in a life, as soon as it has read its record.
    bool comparesLiveOps = true, comparesDaily = true, comparesPreparation = true, comparesTournaments = true;
    // A last line without its end was cut short by the kill.
    for (std::string text; std::getline(journal, text) && !journal.eof();) {
      std::istringstream line(text);
      std::string kind;
      line >> kind;
      int change = 0;
      if (kind == "hints" && line >> change) _pending.hints.push_back(change);
      if (kind == "awards" && line >> change) _pending.awards += change;
      if (kind == "liveops" && line >> change) {
        _featurePending.liveOpsLevels += change;
        _liveOpsWins += change;
      }
      if (kind == "daily" && line >> change) {
        _featurePending.dailyDays += change;
        _dailyWins += change;
      }
      if (kind == "preparation" && line >> change) {
        _progressPending.preparationLevels += change;
        _preparationWins += change;
      }
      if (kind == "package") ++_packageKills;
      if (kind == "feature-save") ++_featureSaveKills;
      if (kind != "saved" && kind != "settled") continue;
      Standing now;
      line >> now;
      if (comparesLiveOps && now.liveOpsLevels >= 0) {
        comparesLiveOps = false;
        CompareFeatures(now, {.liveOpsLevels = _featurePending.liveOpsLevels});
      }
      if (comparesDaily && now.dailyDays >= 0) {
        comparesDaily = false;
        CompareFeatures(now, {.dailyDays = _featurePending.dailyDays});
      }
      if (kind == "saved") {
        ReadProgress(now, comparesPreparation, &Standing::preparationLevels, _lastPreparation,
                     [this](const Standing& last, const Standing& found) {
                       return FindPreparationLoss(last, found, _progressPending);
                     });
        ReadProgress(now, comparesTournaments, &Standing::tournamentGames, _lastTournaments, &FindTournamentLoss);
      }
      // What the features hold when their settings have been written since; what a launch read is no better known.
      if (kind == "settled") {
        _settled = now;
        continue;
      }
      _featurePending = {};
      if (std::exchange(isFirst, false)) {
        ++_comparisons;
        EXPECT_EQ(FindLoss(_saved, now, _pending), "")
            << "after " << _lastLife << "\nsaved " << _saved << "\nfound " << now;
      }
      _saved = now;
      _pending = {};
    }
  }

  /// A module that keeps its progress in files of its own is compared once in a life, when it first tells it, with the
  /// last standing that told it; it saves as the game does, so a standing in the journal is on the disk.
  void ReadProgress(const Standing& now, bool& compares, int Standing::*field, std::optional<Standing>& last,
                    const std::function<std::string(const Standing&, const Standing&)>& findLoss) {
    if (now.*field < 0) return;
    if (std::exchange(compares, false) && last) {
      ++_progressComparisons;
      EXPECT_EQ(findLoss(*last, now), "") << "after " << _lastLife << " with " << _progressPending.preparationLevels
                                          << " preparation levels pending\nlast " << *last << "\nfound " << now;
    }
    last = now;
    if (field == &Standing::preparationLevels) _progressPending = {};
  }

  /// What a feature found on its start, against what was last known to be on disk.
  void CompareFeatures(const Standing& found, FeaturePending pending) {
    ++_featureComparisons;
    EXPECT_EQ(FindFeatureLoss(_settled, _saved, found, pending), "")
        << "after " << _lastLife << " with " << pending.liveOpsLevels << " live-ops levels and " << pending.dailyDays
        << " daily days pending\nsettled " << _settled << "\nlatest " << _saved << "\nfound " << found;
  }

  TempFolder _folder;
  base::Random _dice{static_cast<std::uint64_t>(GetParam())};
  Standing _saved{.hints = 3};
  Pending _pending;
  Standing _settled;
  FeaturePending _featurePending;
  /// The last standings that knew the preparation event's levels and the tournaments' games, and what the event was
  /// told since.
  std::optional<Standing> _lastPreparation;
  std::optional<Standing> _lastTournaments;
  Pending _progressPending;
  int _progressComparisons = 0;
  int _preparationWins = 0;
  int _featureComparisons = 0;
  int _packageKills = 0;
  int _featureSaveKills = 0;
  int _liveOpsWins = 0;
  int _dailyWins = 0;
  std::string _lastLife;
  int _comparisons = 0;
  int _hours = 0;
};

TEST_P(Kills, NothingThatWasSavedIsLostOrDoubled) {
  using enum KillMoment;
  std::vector<Kill> kills = {{InsideWrite, 3},    {BeforeDiskOperation, 90}, {MatchEnd, 3},
                             {DuringPackage, 20}, {InsideFeatureSave, 2},    {MatchEnd, 8}};
  if (IsFullRun()) {
    kills.resize(kKillsOfEach);
    for (Kill& kill : kills) kill = RandomKill(_dice);
  }
  for (const Kill& kill : kills) {
    ASSERT_NO_FATAL_FAILURE(Live(kill));
    ReportCount(base::Format("kills ({0})", kill.moment), 1);
  }
  Live({Never, 0});

  ReportCount("kills", kills.size());
  ReportCount("kills whose next start lived to be compared", _comparisons - 1);
  ReportCount("levels finished between kills", _saved.finished);
  ReportCount("awards granted between kills", _saved.awards);
  ReportCount("kills inside a package's operation", _packageKills);
  ReportCount("kills inside a feature's save", _featureSaveKills);
  ReportCount("features' progress compared after a start", _featureComparisons);
  ReportCount("preparation levels and tournament games compared after a start", _progressComparisons);
  ReportCount("preparation levels reported won between kills", _preparationWins);
  ReportCount("tournament games safe at the end",
              std::max(_lastTournaments ? _lastTournaments->tournamentGames : 0, 0));
  ReportCount("live-ops levels reported won between kills", _liveOpsWins);
  ReportCount("daily days reported solved between kills (a solved day takes nothing)", _dailyWins);
  ReportCount("daily days solved at the end", std::max(_saved.dailyDays, 0));
}

// The proof is only as good as its judge: a kill may leave any step that was being saved, and nothing else.
TEST(KillsJudge, AcceptsEachHintCountAndAwardThatWasBeingSavedAndNoOther) {
  const Standing saved{.hints = 1, .awards = 2};
  const struct {
    int hints;
    int awards;
    Pending pending;
    std::string_view loss;
  } cases[] = {
      {1, 2, {}, ""},
      {0, 2, {}, "hints were lost or doubled"},
      {2, 2, {.hints = {1}}, ""},
      {3, 2, {.hints = {1}}, "hints were lost or doubled"},
      // Earned by an advertisement and spent at once: the kill may come between the two saves.
      {2, 2, {.hints = {1, 0}}, ""},
      {1, 2, {.hints = {1, 0}}, ""},
      {0, 2, {.hints = {1, 0}}, "hints were lost or doubled"},
      {1, 4, {.awards = 2}, ""},
      {1, 3, {.awards = 2}, ""},
      {1, 5, {.awards = 2}, "an award was lost or doubled"},
      {1, 1, {}, "an award was lost or doubled"},
  };
  for (const auto& [hints, awards, pending, loss] : cases) {
    Standing found = saved;
    found.hints = hints;
    found.awards = awards;
    EXPECT_EQ(FindLoss(saved, found, pending), loss) << hints << " hints, " << awards << " awards";
  }
}

TEST(KillsJudge, KeepsEachFeaturesSettledProgressAndAtMostWhatTheGameHeldAndWasPending) {
  const Standing settled{.liveOpsLevels = 3, .liveOpsFlags = 2, .liveOpsEvent = 7, .dailyDays = 5};
  const Standing latest{.liveOpsLevels = 4, .liveOpsFlags = 3, .liveOpsEvent = 7, .dailyDays = 6};
  const struct {
    int liveOpsLevels;
    int liveOpsFlags;
    int liveOpsEvent;
    int dailyDays;
    FeaturePending pending;
    std::string_view loss;
  } cases[] = {
      {3, 2, 7, 5, {}, ""},
      {4, 3, 7, 6, {}, ""},
      {5, 3, 7, 6, {}, "a live-ops level was doubled"},
      {5, 3, 7, 6, {.liveOpsLevels = 1}, ""},
      {2, 2, 7, 5, {}, "a live-ops level was lost"},
      {3, 1, 7, 5, {}, "a flag of the live-ops event was lost"},
      // The next event starts afresh; an event not read yet says nothing.
      {0, 0, 8, 5, {}, ""},
      {-1, -1, -1, 5, {}, ""},
      {3, 2, 7, 4, {}, "a daily day was lost"},
      {3, 2, 7, 7, {}, "a daily day was doubled"},
      {3, 2, 7, 7, {.dailyDays = 1}, ""},
      {3, 2, 7, -1, {}, ""},
  };
  for (const auto& [levels, flags, event, days, pending, loss] : cases) {
    const Standing found{.liveOpsLevels = levels, .liveOpsFlags = flags, .liveOpsEvent = event, .dailyDays = days};
    EXPECT_EQ(FindFeatureLoss(settled, latest, found, pending), loss) << found;
  }
}

TEST(KillsJudge, KeepsThePreparationLevelsAndTournamentGamesAndAddsAtMostALevelWonSince) {
  const Standing saved{.won = 4, .preparationLevels = 2, .preparationEvent = 9, .tournamentGames = 5};
  const struct {
    int won;
    int preparationLevels;
    int preparationEvent;
    int tournamentGames;
    Pending pending;
    std::string_view loss;
  } cases[] = {
      {4, 2, 9, 5, {}, ""},
      {5, 3, 9, 6, {}, ""},
      {5, 2, 9, 5, {}, ""},
      {4, 1, 9, 5, {}, "a level of the preparation event was lost"},
      {4, 3, 9, 5, {}, "a level of the preparation event was doubled"},
      {4, 3, 9, 5, {.preparationLevels = 1}, ""},
      {5, 4, 9, 5, {}, "a level of the preparation event was doubled"},
      // The next event starts afresh; a module not started yet says nothing.
      {4, 0, 10, 5, {}, ""},
      {4, -1, -1, -1, {}, ""},
      {4, 2, 9, 4, {}, "a tournament's game was lost"},
      {4, 2, 9, 6, {}, "a tournament's game was doubled"},
      {6, 2, 9, 7, {}, ""},
  };
  for (const auto& [won, levels, event, games, pending, loss] : cases) {
    const Standing found{.won = won, .preparationLevels = levels, .preparationEvent = event, .tournamentGames = games};
    const std::string preparation = FindPreparationLoss(saved, found, pending);
    EXPECT_EQ(preparation.empty() ? FindTournamentLoss(saved, found) : preparation, loss) << found;
  }
}

INSTANTIATE_TEST_SUITE_P(Installation, Kills, Seeds(IsFullRun() ? kInstallations : 1));

}  // namespace
}  // namespace tessaly::test
