/*
 * Drives the wall clock timers with a controlled clock, separating real seconds from changes of
 * the device's time. RunSeconds lets time pass, while MoveClock shifts the date alone, after which
 * a recheck has to find the timers that are now due. Callbacks add to a list or a counter, so the
 * tests see both whether and in which order they ran.
 */
#include <gtest/gtest.h>

#include "core/timers/wall_clock_timers.h"
#include "core/utils/z_time.h"
#include "support/engine/engine_test.h"

namespace tessaly::core {
namespace {

class WallClockTimersTest : public test::EngineTest {
 public:
  WallClockTimers& Timers() { return *WallClockTimers::Instance(); }
  base::DateTime In(double seconds) { return ZTime::Now().AddSeconds(seconds); }
  /// The user moves the device's clock; no real time passes.
  void MoveClock(int seconds) { Clock().SetWall(Clock().Wall() + std::chrono::seconds(seconds)); }

  std::vector<std::string> fired;
};

// Gives the timers a member function to call, so that two callbacks made from the same object and
// method can be recognized as equal.
struct Owner : base::Object {
  int calls = 0;
  void Fire() { ++calls; }
};

TEST_F(WallClockTimersTest, ADueTargetFiresAtOnceAndAFutureOneAfterItsRealSeconds) {
  // A target that is already due runs its callback inside the call and leaves nothing to stop,
  // hence the null handle.
  EXPECT_EQ(Timers().SetupTimer(ZTime::Now(), [this] { fired.push_back("now"); }), nullptr);
  EXPECT_EQ(Timers().SetupTimer(In(-5), [this] { fired.push_back("past"); }), nullptr);
  const TimerHandle later = Timers().SetupTimer(In(10), [this] { fired.push_back("later"); });
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(fired, (std::vector<std::string>{"now", "past"}));
  RunSeconds(9);
  EXPECT_EQ(fired.size(), 2u);
  RunSeconds(2);
  EXPECT_EQ(fired.back(), "later");
  EXPECT_EQ(Timers().PendingCount(), 0u);
  // Stopping a timer that has already fired must do no harm.
  Timers().StopTimer(later);
}

TEST_F(WallClockTimersTest, TheSameTargetAndCallbackShareOneTimer) {
  const auto owner = std::make_shared<Owner>();
  const base::DateTime target = In(60);
  const TimerHandle first = Timers().SetupTimer(target, TimerCallback::Of(owner.get(), &Owner::Fire));
  EXPECT_EQ(Timers().SetupTimer(target, TimerCallback::Of(owner.get(), &Owner::Fire)), first);
  EXPECT_NE(Timers().SetupTimer(In(61), TimerCallback::Of(owner.get(), &Owner::Fire)), first);
  // The target is the same but the callback is not, so this is a separate timer.
  EXPECT_NE(Timers().SetupTimer(target, [] {}), first);
  // Four requests give three timers, as the second joined the first. Two of the three belong to
  // the owner, which is why it is called twice and not three times.
  EXPECT_EQ(Timers().PendingCount(), 3u);
  RunSeconds(62);
  EXPECT_EQ(owner->calls, 2);
}

TEST_F(WallClockTimersTest, ARecheckRunsWhatTheClockPassedAndHonoursStopsFromCallbacks) {
  // Declared ahead of the first timer, whose callback captures it by reference and reads the
  // handle that is assigned further down.
  TimerHandle second;
  const TimerHandle first = Timers().SetupTimer(In(100), [&] {
    fired.push_back("first");
    Timers().StopTimer(second);
  });
  second = Timers().SetupTimer(In(200), [this] { fired.push_back("second"); });
  Timers().SetupTimer(In(5000), [this] { fired.push_back("third"); });

  // 300 seconds pass both the 100 and the 200 second target, so both are due in the same recheck.
  // The first callback stops the second while the recheck is running, and the third stays pending.
  MoveClock(300);
  Timers().UpdateAllTimers();
  EXPECT_EQ(fired, std::vector<std::string>{"first"});
  EXPECT_EQ(Timers().PendingCount(), 1u);

  // A focus change, lost or gained, checks again.
  MoveClock(5000);
  // The clock is now 5300 seconds ahead, past the 5000 second target. Losing the focus is enough
  // to trigger the check, with no explicit update.
  App().SetFocused(false);
  RunFrames(1);
  EXPECT_EQ(fired.back(), "third");
}

}  // namespace
}  // namespace tessaly::core
