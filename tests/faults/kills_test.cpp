#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "base/format.h"
#include "support/faults/doomed_player.h"

namespace tessaly::test {
namespace {

constexpr int kInstallations = 20;
constexpr int kKillsOfEach = 50;

struct Kill {
  KillMoment moment;
  int count;
};

Kill RandomKill(base::Random& dice) {
  // By moment: about a match's frames, operations and saves, and a result's operations.
  constexpr std::array kLongestLife = {3000, 200, 20, 16};
  const int moment = dice.Next(kLongestLife.size());
  return {static_cast<KillMoment>(moment), 1 + dice.Next(kLongestLife[moment])};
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
    const std::string command =
        base::Format("TMPDIR='{1}' exec '{0}' '{1}' {2} {3} {4} >'{1}/output' 2>&1", program.string(),
                     _folder.Path().string(), seed, static_cast<int>(kill.moment), kill.count);
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, kill.moment == KillMoment::Never ? 0 : SIGKILL) << life << '\n'
                                                                      << base::ReadTextFile(_folder / "output");
    ReadJournal();
    _lastLife = life;
  }

  void ReadJournal() {
    std::ifstream journal(_folder / "journal");
    bool isFirst = true;
    // A last line without its end was cut short by the kill.
    for (std::string text; std::getline(journal, text) && !journal.eof();) {
      std::istringstream line(text);
      std::string kind;
      line >> kind;
      int change = 0;
      if (kind == "hints" && line >> change) _pending.hints.push_back(change);
      if (kind == "awards" && line >> change) _pending.awards += change;
      if (kind != "saved") continue;
      Standing now;
      line >> now;
      if (std::exchange(isFirst, false)) {
        ++_comparisons;
        EXPECT_EQ(FindLoss(_saved, now, _pending), "")
            << "after " << _lastLife << "\nsaved " << _saved << "\nfound " << now;
      }
      _saved = now;
      _pending = {};
    }
  }

  TempFolder _folder;
  base::Random _dice{static_cast<std::uint64_t>(GetParam())};
  Standing _saved{.hints = 3};
  Pending _pending;
  std::string _lastLife;
  int _comparisons = 0;
};

TEST_P(Kills, NothingThatWasSavedIsLostOrDoubled) {
  using enum KillMoment;
  std::vector<Kill> kills = {{InsideWrite, 3}, {BeforeDiskOperation, 90}, {MatchEnd, 3}, {MatchEnd, 8}};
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

TEST(KillsJudge, LosesNoLiveOpsLevelThatWasWon) {
  const Standing saved{.liveOpsLevels = 3};
  const struct {
    int liveOpsLevels;
    std::string_view loss;
  } cases[] = {
      {3, ""},
      {4, ""},
      {2, "a live-ops level was lost"},
      // The event is not read yet, or has gone.
      {-1, ""},
  };
  for (const auto& [liveOpsLevels, loss] : cases) {
    Standing found = saved;
    found.liveOpsLevels = liveOpsLevels;
    EXPECT_EQ(FindLoss(saved, found), loss) << found;
  }
}

INSTANTIATE_TEST_SUITE_P(Installation, Kills, Seeds(IsFullRun() ? kInstallations : 1));

}  // namespace
}  // namespace tessaly::test
