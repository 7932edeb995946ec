/*
 * Checks when an event may start, when it ends and how far its onboarding has come. Start
 * conditions are joined into a set that reports once all of them are met; a terminator waits for a
 * finish date plus a delay; the onboarding controller turns player actions into steps that it
 * saves as one number and reports to analytics. Conditions are met by hand, and the terminator
 * tests move time on by running seconds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/utils/z_time.h"
#include "engine/device/wall_clock.h"
#include "events/conditions/common_event_onboarding_controller.h"
#include "events/conditions/common_event_start_conditions.h"
#include "events/conditions/common_event_terminator.h"
#include "events/conditions/event_start_condition.h"
#include "events/framework/helpers/date_time_ext.h"
#include "support/events/application_services.h"
#include "support/platform/analytics_events.h"
#include "support/platform/plugins_test.h"

namespace tessaly::events {
namespace {

/// A condition that a test meets by hand.
struct Condition final : IEventStartCondition {
  explicit Condition(std::optional<base::DateTime> date = std::nullopt, bool metAtStart = false)
      : date(date), metAtStart(metAtStart) {}
  std::optional<base::DateTime> date;
  bool metAtStart;
  bool started = false, reached = false;
  int aborts = 0;

  bool IsStarted() const override { return started; }
  bool IsReached() const override { return reached; }
  void Start() override {
    started = true;
    // Raises Reached from within Start, as a condition that already holds would. A set that starts
    // its members must therefore be listening before it starts them.
    if (metAtStart) Meet();
  }
  void Abort() override { ++aborts; }
  bool TryGetStartDate(base::DateTime& out) const override {
    // Without a date, out is still given a default value, and the result tells the two cases
    // apart.
    out = date.value_or(base::DateTime());
    return date.has_value();
  }
  void Meet() {
    // Set before the event is raised, so that a listener asking IsReached gets the new answer.
    reached = true;
    Reached.Raise();
  }
};

base::DateTime June(int day) {
  return base::DateTime(2026, 6, day, 0, 0, 0);
}

TEST(CommonEventStartConditions, AnEmptySetIsReachedAtStartAndNamesNoDate) {
  const auto set = std::make_shared<CommonEventStartConditions>(CommonEventStartConditions::Conditions{});
  int reached = 0;
  set->Reached.Subscribe([&] { ++reached; });
  EXPECT_FALSE(set->TryGetStartDate());
  // With nothing to wait for, no member will ever report, so the set has to check itself when it
  // starts.
  set->Start();
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(set->IsReached());
  EXPECT_FALSE(set->TryGetStartDate());
}

TEST(CommonEventStartConditions, ReachedOnceAllAreMetWithTheEarliestDate) {
  const auto late = std::make_shared<Condition>(June(10));
  const auto early = std::make_shared<Condition>(June(3), true);
  const auto undated = std::make_shared<Condition>();
  const auto set = std::make_shared<CommonEventStartConditions>(
      CommonEventStartConditions::Conditions{late, early, undated}, 101, 7);
  int reached = 0;
  set->Reached.Subscribe([&] { ++reached; });
  // The second condition is met during this call, but the other two are still open, so the set
  // does not report yet.
  set->Start();
  // The earliest date counts wherever it stands in the list, and the undated condition is left
  // out.
  EXPECT_EQ(set->TryGetStartDate(), June(3));
  late->Meet();
  EXPECT_EQ(reached, 0);
  undated->Meet();
  EXPECT_EQ(reached, 1);
  // A later report of a member raises it again; a reached set does not restart.
  late->Meet();
  EXPECT_EQ(reached, 2);
  // The new condition is unmet, so the set would no longer be reached if it took the new list. The
  // old members are not aborted either.
  set->Restart({std::make_shared<Condition>()});
  EXPECT_TRUE(set->IsReached());
  EXPECT_EQ(late->aborts, 0);
}

TEST(CommonEventStartConditions, AbortStopsListeningAndRestartTakesTheNewList) {
  const auto first = std::make_shared<Condition>();
  const auto set = std::make_shared<CommonEventStartConditions>(CommonEventStartConditions::Conditions{first});
  int reached = 0;
  set->Reached.Subscribe([&] { ++reached; });
  // Before the start there is nothing to stop, so the member is not told.
  set->Abort();
  EXPECT_EQ(first->aborts, 0);
  set->Start();
  set->Abort();
  EXPECT_EQ(first->aborts, 1);
  // Aborting does not take back the start. It does end the listening, so the member met next goes
  // unheard.
  EXPECT_TRUE(set->IsStarted());
  first->Meet();
  EXPECT_EQ(reached, 0);

  const auto second = std::make_shared<Condition>(std::nullopt, true);
  // Restart also starts the new members. This one is met within its Start, so the set reports
  // before Restart returns.
  set->Restart({second});
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(second->started);
}

class CommonEventTerminatorTest : public test::PluginsTest {
 protected:
  std::uint32_t NowUnix() const { return DateTimeExt::ToUnixTimestamp(core::ZTime::Now()); }
};

TEST_F(CommonEventTerminatorTest, FiresAtTheFinishDatePlusItsDelay) {
  const auto terminator = std::make_shared<CommonEventTerminator>(60, test::ApplicationEventsServices().timers);
  int terminated = 0;
  terminator->Initialize([&] { ++terminated; });
  // The end is at 30 + 60 = 90 s: not yet there after 80, and passed after 100. False means that
  // the event is not over at launch.
  EXPECT_FALSE(terminator->Launch(NowUnix() + 30));
  RunSeconds(80);
  EXPECT_EQ(terminated, 0);
  // Asking early must neither end the event nor run the callback.
  EXPECT_FALSE(terminator->ForceCheck());
  RunSeconds(20);
  EXPECT_EQ(terminated, 1);
  EXPECT_TRUE(terminator->IsTerminated());
}

TEST_F(CommonEventTerminatorTest, APastEndIsOverAtLaunchWithoutItsCallbackAndZeroArmsNothing) {
  const auto terminator = std::make_shared<CommonEventTerminator>(60, test::ApplicationEventsServices().timers);
  int terminated = 0;
  terminator->Initialize([&] { ++terminated; });
  EXPECT_FALSE(terminator->Launch(NowUnix() + 10));
  // Zero stands for no finish date and also drops what the launch before it had armed, which would
  // have fired after 70 s.
  EXPECT_FALSE(terminator->Launch(0));
  RunSeconds(200);
  EXPECT_EQ(terminated, 0);
  EXPECT_FALSE(terminator->IsTerminated());

  // 61 s ago plus the delay of 60 is one second in the past. The caller learns it from the result,
  // and the callback stays silent.
  EXPECT_TRUE(terminator->Launch(NowUnix() - 61));
  EXPECT_TRUE(terminator->IsTerminated());
  EXPECT_EQ(terminated, 0);
}

// Mended: the sum is taken in 64 bits and capped, so an end near the top of the range never wraps into the past.
TEST_F(CommonEventTerminatorTest, AnEndNearTheLastUnixSecondIsNotOverAtLaunch) {
  constexpr std::uint32_t kLast = std::numeric_limits<std::uint32_t>::max();
  // In 32 bits this sum would wrap round to 3589, a moment in 1970, and the event would be over at
  // launch.
  EXPECT_EQ(CommonEventTerminator::TerminationUnix(kLast - 10, 3600), kLast);
  EXPECT_EQ(CommonEventTerminator::TerminationUnix(100, 3600), 3700u);
  const auto terminator = std::make_shared<CommonEventTerminator>(3600, test::ApplicationEventsServices().timers);
  EXPECT_FALSE(terminator->Launch(kLast - 10));
  EXPECT_FALSE(terminator->IsTerminated());
  EXPECT_FALSE(terminator->ForceCheck());
}

class CommonEventOnboarding : public test::PluginsTest {
 protected:
  std::vector<std::string> Steps() {
    std::vector<std::string> steps;
    // Reads the steps back from the analytics events in the order they were sent.
    for (const auto& event : test::AnalyticsEvents("lo_onboarding")) steps.push_back(event["step"]);
    return steps;
  }
  AnalyticsEventMeta meta{"ev_7", 7, "holiday", "2.0.0"};
  // Every value handed to the save callback, the latest at the back.
  std::vector<std::uint32_t> saved;
};

TEST_F(CommonEventOnboarding, StepsMoveForwardAndAreSavedAndReported) {
  // Twelve calls leave eight steps, since a repeated or backward one adds nothing: the second
  // banner click and the return to slide 0 leave no trace. Slides are passed from 0 but reported
  // from 1, so slide 1 is step "3.2".
  CommonEventOnboardingController onboarding(meta, 0, [this](std::uint32_t value) { saved.push_back(value); });
  onboarding.OpenEventScreen();
  onboarding.BannerClick();
  onboarding.BannerClick();
  onboarding.OpenEventScreen();
  onboarding.OpenTutorial();
  onboarding.ChangeTutorialSlide(0);
  onboarding.ChangeTutorialSlide(1);
  onboarding.ChangeTutorialSlide(0);
  onboarding.LevelStarted();
  onboarding.LevelFinished();
  onboarding.LevelStarted();
  onboarding.OpenEventScreen();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"1", "2", "3", "3.1", "3.2", "4", "5", "6"}));
  // The low 16 bits hold the main step, 6, and the bits above them the furthest slide, 2, which
  // stays when later steps are reached.
  EXPECT_EQ(saved.back(), 6u + 65536u * 2u);
  const auto first = test::AnalyticsEvents("lo_onboarding").at(0);
  EXPECT_EQ(first["uid"], "7");
  EXPECT_EQ(first["total_steps"], "6");
}

TEST_F(CommonEventOnboarding, ResumesFromTheSavedValue) {
  // Saved at step 3 with two slides seen. Slide 1 is the second of them, so it is neither reported
  // nor saved again; slide 2 is the third and moves on to "3.3".
  CommonEventOnboardingController onboarding(meta, 3 + 65536 * 2,
                                             [this](std::uint32_t value) { saved.push_back(value); });
  onboarding.ChangeTutorialSlide(1);
  EXPECT_TRUE(Steps().empty());
  onboarding.ChangeTutorialSlide(2);
  EXPECT_EQ(Steps(), std::vector<std::string>{"3.3"});
  EXPECT_EQ(saved, std::vector<std::uint32_t>{3 + 65536 * 3});

  // A controller can do without a save callback.
  CommonEventOnboardingController fresh(meta, 0, nullptr);
  // Steps may be skipped: finishing a level goes straight to 5, and the start of a level, step 4,
  // does not lead back.
  fresh.LevelFinished();
  fresh.LevelStarted();
  EXPECT_EQ(fresh.Progress().GeneralStep(), 5);
}

}  // namespace
}  // namespace tessaly::events
