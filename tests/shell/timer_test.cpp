/*
 * Checks that a timer's ticks and elapsed time count only between Start and Pause.
 */
#include "shell/modes/timer.h"

#include "support/engine/engine_test.h"

namespace tessaly::shell {
namespace {

using PlayTimer = test::EngineTest;

TEST_F(PlayTimer, CountsOnceHoweverOftenStartedAndLeavesOutPauses) {
  Timer timer(1);
  int ticks = 0;
  timer.Tick.Subscribe([&](float) { ++ticks; });
  timer.SetTime(10);
  timer.Start();
  timer.Start();
  RunSeconds(2.5);
  // A second ticker would have made 4 ticks in 2.5 seconds.
  EXPECT_EQ(ticks, 2);

  timer.Pause();
  RunSeconds(5);
  timer.Pause();
  // 10 set and 2.5 run; the paused 5 seconds are left out, and a second Pause adds nothing.
  EXPECT_NEAR(timer.Time(), 12.5, 0.01);

  timer.Start();
  Skip(30);
  timer.Pause();
  EXPECT_NEAR(timer.Time(), 42.5, 0.01);
  timer.Reset();
  EXPECT_EQ(timer.Time(), 0);
}

TEST_F(PlayTimer, RefusesAPeriodOfNothing) {
  EXPECT_THROW(Timer(0), base::ArgumentError);
}

}  // namespace

}  // namespace tessaly::shell
