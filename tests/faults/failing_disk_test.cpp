#include "base/format.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "game_screen/match/game_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "support/app/feature_controllers.h"
#include "support/base/file_faults.h"
#include "support/faults/fault_test.h"

namespace tessaly::test {
namespace {

/// A write that fails is a short one: it leaves half of its bytes.
struct DiskFault {
  const char* name;
  int code;
  bool isLasting;
};

constexpr DiskFault kDiskFaults[] = {
    {"OneIoError", EIO, false}, {"NoSpaceOnce", ENOSPC, false}, {"DiskFull", ENOSPC, true}};

class FailingDisk : public FaultTest, public testing::WithParamInterface<DiskFault> {
 protected:
  FailingDisk() {
    // These two report a failed write to the log. From anywhere else, it is an error that nobody caught.
    AllowError("settings.json");
    AllowError("zgas_cache");
    // The stand-in tournaments server keeps its players' games outside the data folder that each run starts from, so
    // over the many runs here calibration would end and its pop-up cover the win screen.
    Options.plugins.remoteConfig.Set("tournaments_enabled", 0);
  }

  /// For every n: starts from `_start`, and does `act` with the n-th disk operation failing. The game must get as far
  /// as on a sound disk, and a kill right afterwards must find the step either whole or not begun.
  /// Without `judgesSteps`, `act` may take more than one step, as a tutorial played on while the features start, and
  /// the next start need only find one of them. The sample tries every `sampleStride`-th operation.
  void FailEachOperation(const std::string& name, const std::function<void()>& prepare,
                         const std::function<void()>& act, bool judgesSteps = true, int sampleStride = 7) {
    const int stride = IsFullRun() ? 1 : sampleStride;
    int runs = 0;
    for (int nth = 1; !HasFailure(); nth += stride, ++runs) {
      SCOPED_TRACE(base::Format("operation {0}", nth));
      ResetTo(_start.Path());
      prepare();
      const Standing before = ActiveScreen().empty() ? Standing{.hints = 3} : Standing::Read();
      const bool hasFailed = ActWithFault(nth, act);
      const Standing after = Standing::Read();
      EXPECT_NE(after, before);
      if (judgesSteps) {
        EXPECT_EQ(FindLoss(before, after), "") << before << '\n' << after;
      }

      KillAndRelaunch();
      // The features read their records some time after the menu.
      if (before.liveOpsLevels >= 0 || after.liveOpsLevels >= 0) RunUntil(FeaturesHaveRead, 30);
      const Standing found = Standing::Read();
      // Over many steps a failed write may leave any earlier one: it is enough that the game starts and reads.
      EXPECT_TRUE(!judgesSteps || found == after || (hasFailed && found == before)) << before << '\n'
                                                                                    << after << '\n'
                                                                                    << found;
      EXPECT_FALSE(TopScreen().empty());
      if (!hasFailed) break;
    }
    EXPECT_GT(runs, 0);
    ReportCount("failed disk operations in " + name, runs);
  }

  /// False when there were fewer operations.
  bool ActWithFault(int nth, const std::function<void()>& act) {
    FinishSaving();
    FileFaults faults;
    GetParam().isLasting ? faults.FailFrom(nth, GetParam().code) : faults.FailAt(nth, GetParam().code);
    act();
    FinishSaving();
    return faults.Count() >= nth;
  }

  /// Keeps the data as it is now, and gives the word that the player would play.
  std::string StartHere() {
    CopyDataTo(_start.Path());
    return FindWord();
  }

  void Continue() {
    Boot();
    StartLevel();
  }

  TempFolder _start;
};

TEST_P(FailingDisk, AFirstLaunchReachesTheTutorial) {
  const auto launch = [this] {
    Boot();
    RunSeconds(0.5);
    EXPECT_EQ(ActiveScreen(), "game_screen");
  };
  FailEachOperation(
      "a first launch", [] {}, launch);
}

TEST_P(FailingDisk, AMoveIsMade) {
  BootToMenu();
  StartLevel();
  // By then the ring of copies is full, so the save also has one to delete.
  PlayOneRound();
  const std::string word = StartHere();
  FailEachOperation(
      "a move", [this] { Continue(); }, [&] { SubmitWord(word); });
}

TEST_P(FailingDisk, AWinIsCountedOnceOrCanBeWonAgain) {
  BootToMenu();
  StartLevel();
  std::string word;
  while (!CurrentMatch().IsGameCompleted()) PlayWord(word = StartHere());
  const auto win = [&] {
    SubmitWord(word);
    AwaitScreen("win_screen", 20);
    EXPECT_EQ(Standing::Read().won, 2);
  };
  FailEachOperation(
      "a win", [this] { Continue(); }, win);
}

// A first launch lets every feature start: each fetches its configuration and packages, installs them and writes its
// first records while the tutorial is played.
TEST_P(FailingDisk, TheFeaturesFirstStartAndPackageInstallLeaveAGameThatStarts) {
  const auto start = [this] {
    Boot();
    RunSeconds(20);
    EXPECT_FALSE(TopScreen().empty());
  };
  FailEachOperation(
      "the features' first start and package install", [] {}, start, /*judgesSteps=*/false, /*sampleStride=*/97);
  // The last run had no failure: its features read what they installed once more.
  KillAndRelaunch();
  RunUntil(FeaturesHaveRead, 30);
}

TEST_P(FailingDisk, AFeaturesSaveKeepsItsProgressWholeOrNotBegun) {
  BootToMenu();
  RunUntil([] { return FeaturesHaveRead() && TryLiveOps()->CurrentEvent()->CanShowFullUi(); }, 30);
  CopyDataTo(_start.Path());
  const auto prepare = [this] {
    Boot();
    RunUntil([] { return FeaturesHaveRead() && TryLiveOps()->CurrentEvent()->CanShowFullUi(); }, 30);
  };
  // As the shell reports a won level of each; the settings that hold both are written a moment later.
  const auto win = [this] {
    liveops::LiveOpsEvent& event = *TryLiveOps()->CurrentEvent();
    event.SetLevelComplete(event.GetAllLevels()->front().LevelId);
    const auto module = Service<shell::IDailyChallengeFacade>().DailyChallengeController();
    module->DataController()->UpdateProgressForDay(daily_challenge::DailyChallengeTimeManager::Today(), 1);
    RunSeconds(3);
  };
  FailEachOperation("a feature's save", prepare, win);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDisk, testing::ValuesIn(kDiskFaults),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tessaly::test
