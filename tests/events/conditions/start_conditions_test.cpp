/*
 * Drives the start conditions of events through fake hosts and a clock that the tests move by
 * hand. A map from a condition's kind to its value goes through the factory, which returns objects
 * for the kinds it knows and reports the other entries separately. A condition waits for `Start`,
 * then raises `Reached` either inside that call or later, when a level, session, tutorial or timer
 * notice arrives. The fixture logs the raises in `reached`, so a test can tell a missing raise
 * from a repeated one.
 */
#include <gtest/gtest.h>

#include "core/utils/z_time.h"
#include "events/conditions/event_start_conditions.h"
#include "events/conditions/sub_controller_start_conditions.h"
#include "events/framework/helpers/date_time_ext.h"
#include "support/base/time_zone.h"
#include "support/engine/engine_test.h"
#include "support/events/application_services.h"
#include "support/events/fake_hosts.h"

namespace tessaly::events {
namespace {

class StartConditions : public test::EngineTest {
 public:
  StartConditions() { factory.Initialize(&app, &tutorial, &levels, test::ApplicationEventsServices().timers); }

  /// The conditions of the map, each counting its `Reached`.
  std::vector<EventStartConditionPtr> Make(const StartConditionsMap& map) {
    // The unknown kinds are dropped here; only the first test looks at them.
    std::optional<StartConditionsMap> unknown;
    auto conditions = factory.GetConditions(map, unknown, 101, 7);
    // The factory gives no list at all for an empty map, so that case must be caught before the
    // loop.
    if (!conditions) return {};
    for (auto& condition : *conditions) {
      // Subscribing has to come before `Start`, because a condition that is already met raises
      // `Reached` inside that call. The handler holds a raw pointer: a shared one would make the
      // condition own a callback that owns the condition.
      condition->Reached.Subscribe([this, raw = condition.get()] { reached.push_back(raw); });
    }
    return *conditions;
  }

  // Counts by object identity, so a condition that raises twice gives 2 and two conditions with
  // equal values stay apart.
  int ReachedCount(const EventStartConditionPtr& condition) const {
    return static_cast<int>(std::count(reached.begin(), reached.end(), condition.get()));
  }

  static std::uint32_t UnixNow() { return DateTimeExt::ToUnixTimestamp(core::ZTime::Now()); }

  // The factory is given the addresses of these three fakes. They are declared before it, so they
  // are destroyed after it.
  test::FakeAppController app;
  test::FakeTutorialAdapter tutorial;
  test::FakeLevelsAdapter levels;
  SubControllerStartConditions factory;
  std::vector<const IEventStartCondition*> reached;
};

TEST_F(StartConditions, TheMapBecomesConditionsAndUnknownKinds) {
  // Starts as an empty map rather than as nothing, so the check below shows that the factory
  // resets it.
  std::optional<StartConditionsMap> unknown = StartConditionsMap{};
  EXPECT_FALSE(factory.GetConditions({}, unknown));
  EXPECT_FALSE(unknown);

  // Kind 7 is unknown and kind 1 is a local date, so one condition comes back and {7, 5} is
  // reported. The date, 1000 seconds after 1970, is long past, yet the condition stays unstarted
  // until told.
  const auto conditions = factory.GetConditions({{7, 5}, {1, 1000}}, unknown, 101, 7);
  ASSERT_TRUE(conditions && conditions->size() == 1);
  EXPECT_NE(dynamic_cast<EventStartConditionDateLocal*>(conditions->at(0).get()), nullptr);
  EXPECT_EQ(conditions->at(0)->EventInfo(), "ev_type: 101, ev_id: 7");
  EXPECT_EQ(unknown, (StartConditionsMap{{7, 5}}));
  EXPECT_FALSE(conditions->at(0)->IsStarted());

  // A map with nothing but unknown kinds gives an empty list, unlike an empty map, which gives
  // none.
  const auto onlyUnknown = factory.GetConditions({{42, 1}}, unknown);
  ASSERT_TRUE(onlyUnknown);
  EXPECT_TRUE(onlyUnknown->empty());
  EXPECT_EQ(unknown->size(), 1u);
}

TEST_F(StartConditions, AConditionAlreadyMetIsReachedInsideStart) {
  const auto conditions = Make({{3, 0}, {1, UnixNow()}, {4, 1}});
  for (const auto& condition : conditions) {
    condition->Start();
    EXPECT_EQ(ReachedCount(condition), 1) << condition->EventInfo();
    EXPECT_TRUE(condition->IsReached());
  }
}

TEST_F(StartConditions, LevelsSessionsAndTutorialWaitForTheirNotices) {
  const auto conditions = Make({{3, 5}, {4, 3}, {5, 0}});
  for (const auto& condition : conditions) condition->Start();
  EXPECT_TRUE(reached.empty());

  // The target is 5: level 4 falls short, level 5 meets it, and level 6 must not raise `Reached`
  // again.
  levels.Complete(4);
  EXPECT_EQ(ReachedCount(conditions[0]), 0);
  levels.Complete(5);
  levels.Complete(6);
  EXPECT_EQ(ReachedCount(conditions[0]), 1);

  // The number 9 is already past the target of 3, but the merged and stopped states do not count.
  // Only the start of a session makes the condition look.
  app.Session = 9;
  app.SessionStateChanged.Raise(platform::ZorSessionState::merged);
  app.SessionStateChanged.Raise(platform::ZorSessionState::stopped);
  EXPECT_EQ(ReachedCount(conditions[1]), 0);
  app.StartSession(9);
  EXPECT_EQ(ReachedCount(conditions[1]), 1);

  // The first notice is enough, even while the flag still reads false.
  tutorial.TutorialCompleted.Raise();
  tutorial.TutorialCompleted.Raise();
  EXPECT_EQ(ReachedCount(conditions[2]), 1);
}

TEST_F(StartConditions, AnAbortedConditionIsInertForGood) {
  const auto conditions = Make({{3, 5}});
  conditions[0]->Start();
  conditions[0]->Abort();
  levels.Complete(10);
  // Starting again after `Abort` does not bring the condition back, although `IsStarted` still
  // reads true.
  conditions[0]->Start();
  EXPECT_TRUE(reached.empty());
  EXPECT_TRUE(conditions[0]->IsStarted());

  const auto met = Make({{3, 0}});
  met[0]->Start();
  // Aborting after the condition was met does not take the result back.
  met[0]->Abort();
  EXPECT_TRUE(met[0]->IsReached());

  // Kind 100 is known to the factory, but neither a high level nor passing time meets it.
  const auto never = Make({{100, 0}});
  never[0]->Start();
  levels.Complete(100);
  RunSeconds(10);
  EXPECT_FALSE(never[0]->IsReached());
}

TEST_F(StartConditions, DatesWaitOnTheTimerAndTellTheirStartDate) {
  const auto conditions = Make({{1, UnixNow() + 60}});
  base::DateTime date;
  EXPECT_FALSE(conditions[0]->TryGetStartDate(date));
  conditions[0]->Start();
  EXPECT_TRUE(conditions[0]->TryGetStartDate(date));
  // `UnixNow` is read a second time here, so this holds only while the clock stands still between
  // the two readings.
  EXPECT_EQ(date, DateTimeExt::FromUnixTimestamp(UnixNow() + 60));
  RunSeconds(59);
  EXPECT_TRUE(reached.empty());
  // 59 + 2 = 61 seconds, just past the 60 the condition waits for.
  RunSeconds(2);
  EXPECT_EQ(ReachedCount(conditions[0]), 1);
}

TEST_F(StartConditions, AUtcDateTakesTheOffsetOnceAtStart) {
  test::UseTimeZone(test::kCentralEuropeanZone);
  // In winter, central Europe is an hour ahead of UTC: 2026-01-10 10:00 UTC is 11:00 there.
  const std::uint32_t instant = DateTimeExt::ToUnixTimestamp(*base::DateTime::TryCreate(2026, 1, 10, 10));
  // The clock is set one day (86400 seconds) before the date, so the condition is still waiting
  // when its date is read.
  Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(instant - 86400)));
  const auto conditions = Make({{2, instant}});
  base::DateTime date;
  EXPECT_FALSE(conditions[0]->TryGetStartDate(date));
  conditions[0]->Start();
  ASSERT_TRUE(conditions[0]->TryGetStartDate(date));
  EXPECT_EQ(date, *base::DateTime::TryCreate(2026, 1, 10, 11));
}

TEST_F(StartConditions, DaysCountFromSevenOnTheInstallDayAndSaturate) {
  // Installed at 23:30 on 4 March, two days wait for 07:00 on 6 March; the condition shows no date.
  const std::uint32_t install = DateTimeExt::ToUnixTimestamp(*base::DateTime::TryCreate(2026, 3, 4, 23, 30));
  Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(install)));
  app.Install = core::ZTime::Now();
  auto days = std::make_shared<EventStartConditionDays>(2, &app, test::ApplicationEventsServices().timers);
  days->Reached.Subscribe([this] { reached.push_back(nullptr); });
  days->Start();
  base::DateTime date;
  EXPECT_FALSE(days->TryGetStartDate(date));
  // From 23:30, 31.5 hours lead to 07:00 two days later. Stopping 60 seconds short gives 06:59,
  // and the next skip of 120 seconds gives 07:01.
  Skip(31.5 * 3600 - 60);
  EXPECT_TRUE(reached.empty());
  Skip(120);
  EXPECT_EQ(reached.size(), 1u);
  reached.clear();

  // The largest day count leaves the date range: it is never met, and starting it throws nothing.
  const auto far = Make({{6, 0xFFFFFFFF}, {3, 0}});
  EXPECT_NO_THROW(far[0]->Start());
  EXPECT_FALSE(far[0]->IsReached());
  // A condition started after the unreachable one still works as usual.
  far[1]->Start();
  EXPECT_TRUE(far[1]->IsReached());
}

}  // namespace
}  // namespace tessaly::events
