/*
 * Drives the start-condition manager with a target, a progress record and checkers built from that
 * target, and counts how often its callback runs. StartChecking comes first and may run the
 * callback at once; after that, events raised on the fake sender or time run forward on the test
 * clock complete what is left. The callback is expected once per manager.
 */
#include <gmock/gmock.h>

#include "core/timers/wall_clock_timers.h"
#include "liveops/model/start_conditions.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;

using StartConditions = LiveOpsTest;

TEST_F(StartConditions, TheTutorialConditionHoldsAtOnceForAPlayerWhoHasDoneTheTutorial) {
  auto sender = std::make_shared<FakeAppStateSender>();
  const LiveopsEventConditionsMeta target{.after_completing_tutorial = true};
  for (const bool done : {true, false}) {
    sender->tutorialComplete = done;
    LiveopsEventConditionsMeta progress;
    int reached = 0;
    LiveOpsEventStartConditionsManager manager(
        MakeConditionCheckers(target, sender, {}, core::WallClockTimers::Instance()), [&] { ++reached; });
    manager.StartChecking(target, progress);
    EXPECT_EQ(reached, done ? 1 : 0) << done;
    // Where the tutorial was already done, this raise must not count a second time; otherwise the
    // event alone completes the condition, as the sender's flag stays false.
    sender->TutorialComplete.Raise();
    EXPECT_EQ(reached, 1) << done;
    EXPECT_TRUE(progress.after_completing_tutorial);
  }
}

TEST_F(StartConditions, CountedConditionsWaitForTheHostsEvents) {
  auto sender = std::make_shared<FakeAppStateSender>();
  sender->sessionNumber = 1;
  sender->levelsComplete = 3;
  const LiveopsEventConditionsMeta target{.sessions_since_install = 3, .levels_need = 5};
  LiveopsEventConditionsMeta progress;
  int reached = 0;
  LiveOpsEventStartConditionsManager manager(
      MakeConditionCheckers(target, sender, {}, core::WallClockTimers::Instance()), [&] { ++reached; });
  manager.StartChecking(target, progress);
  // The session count starts at 1, so two raises bring the progress to 3.
  sender->SessionChanged.Raise();
  sender->SessionChanged.Raise();
  EXPECT_EQ(progress.sessions_since_install, 3);
  // The sessions are met but the levels stand at 3 of 5, and every condition in the target must
  // hold.
  EXPECT_EQ(reached, 0);
  // Set before the raise, so that the new count is there when the event is handled.
  sender->levelsComplete = 5;
  sender->NotLiveOpsLevelComplete.Raise();
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(manager.IsReached());
  sender->NotLiveOpsLevelComplete.Raise();
  EXPECT_EQ(reached, 1);
}

TEST_F(StartConditions, ADayAfterInstallIsReachedAtSevenOnThatDay) {
  // Installed at 23:30 on 12 June: two days later is 14 June at 07:00, before the test clock's 15 June noon.
  const LiveopsEventConditionsMeta target{.days_since_install = 2};
  LiveopsEventConditionsMeta progress;
  int reached = 0;
  LiveOpsEventStartConditionsManager soon(
      MakeConditionCheckers(target, nullptr, base::DateTime(2026, 6, 12, 23, 30, 0), core::WallClockTimers::Instance()),
      [&] { ++reached; });
  soon.StartChecking(target, progress);
  EXPECT_EQ(reached, 1);
  // Installed on 14 June at 09:00, so due on 16 June at 07:00, 19 hours after the clock's noon.
  LiveOpsEventStartConditionsManager later(
      MakeConditionCheckers(target, nullptr, base::DateTime(2026, 6, 14, 9, 0, 0), core::WallClockTimers::Instance()),
      [&] { ++reached; });
  later.StartChecking(target, progress);
  RunSeconds(18 * 3600);
  EXPECT_EQ(reached, 1);
  // Now 08:00 on 16 June: past seven, yet short of 48 hours from the install, so whole days
  // elapsed would fail here. Both managers add to the same counter, hence 2.
  RunSeconds(2 * 3600);
  EXPECT_EQ(reached, 2);
}

}  // namespace
}  // namespace tessaly::test
