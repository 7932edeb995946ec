// The daily challenge's calendar in the whole application, on the last day of a four-month calendar.

#include "base/date_time.h"
#include "base/errors.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "engine/device/device.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "support/app/journey_test.h"
#include "support/frame_meter.h"
#include "support/measurement.h"
#include "support/screen.h"

namespace tessaly::bench {
namespace {

/// A player on 31 May 2024, at the menu, with the packages of February to May in.
class Calendar : public Running<test::JourneyTest> {
 public:
  Calendar() {
    PlanWithoutDrawing();
    const auto now = base::DateTime::Parse("2024-05-31T14:00:00");
    Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(now->ToUnixSeconds())));
    BootToMenu(12);
    const auto& cache = *Service<shell::IDailyChallengeFacade>().DailyChallengeController()->CacheManager();
    RunUntil(
        [&] {
          for (const char* month : {"2_2024", "3_2024", "4_2024", "5_2024"})
            if (!cache.IsPackExist(month)) return false;
          return true;
        },
        30);
    RunSeconds(1);
  }

  /// From the menu's tab until the calendar takes input and its entrance has played.
  void Open() {
    test::Tap(test::FindNode(test::IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
    RunUntil([] { return test::TryFindNode("dc_calendar") && test::IsShown("dc_calendar"); });
    RunSeconds(1);
  }

  /// A drag to the right pages to the month before.
  void Swipe(float share) {
    const int before = OpeningMonth();
    test::DragBy(test::FindNode("dc_calendar/calendar"), {share * engine::Device::ScreenWidth(), 0}, 6);
    RunSeconds(0.5);
    if (OpeningMonth() != before + (share > 0 ? -1 : 1)) throw base::Error("a drag did not page the calendar");
  }

  static int OpeningMonth() {
    return Service<shell::IDailyChallengeFacade>()
        .DailyChallengeController()
        ->CalendarDataController()
        ->OpeningMonthIndex();
  }
};

/// The first opening of the run, with the tutorial over it, and then an opening on another day's visit.
MEASUREMENT(DailyCalendarOpening) {
  Calendar calendar;
  Samples first;
  {
    FrameMeter meter;
    calendar.Open();
    first = meter.times;
  }
  test::PressBack();  // the tutorial
  calendar.RunSeconds(1);
  test::Tap(test::FindNode("dc_calendar/tabs/main"));
  calendar.AwaitScreen("main_screen");
  calendar.RunSeconds(1);
  FrameMeter meter;
  calendar.Open();
  Report("opening the calendar of four months: CPU of the slowest frame", Ms(first.Most()), AtMost(Ms(33)));
  Report("  the same, once it has been open", Ms(meter.times.Most()), AtMost(Ms(33)));
}

/// From May to February and back, a page a drag, ten times.
MEASUREMENT(DailyCalendarSwiping) {
  Calendar calendar;
  calendar.Open();
  test::PressBack();  // the tutorial
  calendar.RunSeconds(1);
  calendar.Swipe(0.3f);
  calendar.Swipe(-0.3f);
  FrameMeter meter;
  for (int round = 0; round < 10; ++round) {
    for (int page = 0; page < 3; ++page) calendar.Swipe(0.3f);
    for (int page = 0; page < 3; ++page) calendar.Swipe(-0.3f);
  }
  Report("swiping months: CPU a frame before GL", Ms(meter.times.Median()), AtMost(Ms(2)));
  Report("swiping months: 99th percentile", Ms(meter.times.Percentile(99)), AtMost(Ms(2)));
}

}  // namespace
}  // namespace tessaly::bench
