#include "base/files.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "engine/device/device.h"
#include "gallery/gallery.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/app/journey_test.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_player.h"

namespace tessaly::test {
namespace {

void BootOn(JourneyTest& test, std::string_view now) {
  test.Clock().SetWall(
      std::chrono::system_clock::time_point(std::chrono::seconds(base::DateTime::Parse(now)->ToUnixSeconds())));
  test.BootToMenu(12);
}

void OpenCalendar(JourneyTest& test) {
  Tap(FindNode(IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
  test.RunUntil([] { return IsShown("dc_calendar"); });
  test.RunSeconds(1.5);
}

void SkipTutorial(JourneyTest& test) {
  PressBack();
  test.RunSeconds(1);
}

/// Plays today's level to its last move, which gives `result`; with `monthDone` every other day of May is solved, and
/// with `pictures` the calendar shows level pictures. Today is May 31 unless `now` says otherwise.
void PlayToday(JourneyTest& test, game_screen::WinStatus result, bool monthDone = false, bool pictures = false,
               std::string_view now = "2024-05-31T14:00:00") {
  BootOn(test, now);
  if (pictures)
    JourneyTest::Service<shell::IDailyChallengeFacade>()
        .DailyChallengeController()
        ->Services()
        ->settings->SetUseCustomImagesForDays(true);
  if (monthDone) {
    auto& module = *JourneyTest::Service<shell::IDailyChallengeFacade>().DailyChallengeController();
    for (int day = 1; day < 31; ++day) module.DataController()->UpdateProgressForDay(base::DateTime(2024, 5, day), 1);
  }
  OpenCalendar(test);
  SkipTutorial(test);
  Tap(FindNode("play/button"));
  test.AwaitScreen("game_screen");
  WaitForPlayerTurn();
  test.StageLastMove(result);
  Tap(FindNode("navigation/back"));
  test.RunUntil([] { return IsShown("dc_calendar"); });
  test.RunSeconds(1);
  Tap(FindNode("play/button"));
  test.AwaitScreen("game_screen");
  WaitForPlayerTurn();
  PlayWord(JourneyTest::kLastWord);
}

// A day whose title in the month's package is 10 MB behind tags: plain, and cut to the bar between the buttons.
GALLERY_SCENE(JourneyTest, dc_match_huge_title) {
  const std::string titles =
      R"([{"key":"31.05.2024","value":"<size=500><color=red>Harbour )" + std::string(10'000'000, 'w') + R"("}])";
  const base::Path served = Backend().DataFolder() / "dc/packages/5_2024.zvr";
  base::CreateFolders(served.parent_path());
  base::WriteFile(served, storage::WriteZvrPackage({{"dc05_2024", base::ToBytes(std::string_view(titles))}}, true));
  BootOn(*this, "2024-05-31T14:00:00");
  OpenCalendar(*this);
  SkipTutorial(*this);
  Tap(FindNode("play/button"));
  AwaitScreen("game_screen");
  WaitForPlayerTurn();
}

GALLERY_SCENE(JourneyTest, dc_win_screen) {
  PlayToday(*this, game_screen::WinStatus::Win);
  AwaitScreen("dc_win_screen");
  RunSeconds(0.8);
}

/// A day of a long month's name, whose description takes two lines on a phone: in Arabic it begins on the first.
GALLERY_SCENE(JourneyTest, dc_win_screen_two_lines) {
  PlayToday(*this, game_screen::WinStatus::Win, /*monthDone=*/false, /*pictures=*/false, "2024-12-15T14:00:00");
  AwaitScreen("dc_win_screen");
  RunSeconds(0.8);
}

/// The win screen of a calendar of pictures, with the solved level's picture in place of the star.
GALLERY_SCENE(JourneyTest, dc_image_win_screen) {
  PlayToday(*this, game_screen::WinStatus::Win, /*monthDone=*/false, /*pictures=*/true);
  AwaitScreen("dc_win_screen");
  RunSeconds(0.8);
}

GALLERY_SCENE(JourneyTest, dc_lose_screen) {
  PlayToday(*this, game_screen::WinStatus::Lose);
  AwaitScreen("dc_lose_screen");
  RunSeconds(1);
}

GALLERY_SCENE(JourneyTest, dc_star_flight) {
  PlayToday(*this, game_screen::WinStatus::Win);
  AwaitScreen("dc_win_screen");
  RunSeconds(1);
  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_calendar"); });
  gallery::SnapStrip(*this, 8, 0.2);
  RunSeconds(2);
}

/// The solved level's picture flying home, in a calendar of pictures.
GALLERY_SCENE(JourneyTest, dc_picture_flight) {
  PlayToday(*this, game_screen::WinStatus::Win, /*monthDone=*/false, /*pictures=*/true);
  AwaitScreen("dc_win_screen");
  RunSeconds(1);
  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_calendar"); });
  gallery::SnapStrip(*this, 8, 0.2);
  RunSeconds(2);
}

GALLERY_SCENE(JourneyTest, dc_cup_window) {
  PlayToday(*this, game_screen::WinStatus::Win, /*monthDone=*/true);
  AwaitScreen("dc_win_screen");
  RunSeconds(1);
  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_get_award"); }, 15);
  gallery::SnapStrip(*this, 8, 0.15);
  RunSeconds(1.5);
}

/// The daily banner brought into view in the menu's carousel, as a player swipes to it, then with today solved.
GALLERY_SCENE(JourneyTest, dc_banner) {
  BootOn(*this, "2024-05-31T14:00:00");
  const auto bringIntoView = [this] {
    RunUntil(IsCarouselAtRest);
    const engine::Node& card = FindNode("dc_banner");
    const float width = float(engine::Device::ScreenWidth());
    for (int swipe = 0; swipe < 8; ++swipe) {
      const float x = ScreenCenter(card).x;
      if (x > 0 && x < width) break;
      DragBy(FindNode("banners/viewport"), {(x > 0 ? -0.25f : 0.25f) * width, 0});
      RunSeconds(1);
      RunUntil(IsCarouselAtRest);
    }
    RunSeconds(0.5);
  };
  bringIntoView();
  gallery::Snap("play");
  JourneyTest::Service<shell::IDailyChallengeFacade>()
      .DailyChallengeController()
      ->DataController()
      ->UpdateProgressForDay(base::DateTime(2024, 5, 31), 1);
  // The banner reads the day's progress as the menu shows it again.
  OpenCalendar(*this);
  SkipTutorial(*this);
  Tap(FindNode(IsShown("main_tablet") ? "main_tablet" : "tab_bar/main"));
  RunSeconds(1);
  bringIntoView();
}

GALLERY_SCENE(JourneyTest, dc_tutorial) {
  BootOn(*this, "2024-05-31T14:00:00");
  OpenCalendar(*this);
  gallery::Snap("first");
  Tap(FindNode("dc_tutorial/panel/button"));
  RunSeconds(1);
}

/// The tutorial's popup as it pops up over the calendar, a frame every 0.05 s.
GALLERY_SCENE(JourneyTest, dc_tutorial_opening) {
  BootOn(*this, "2024-05-31T14:00:00");
  Tap(FindNode(IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
  RunUntil([] { return IsShown("dc_tutorial"); });
  gallery::SnapStrip(*this, 8, 0.05);
}

GALLERY_SCENE(JourneyTest, dc_calendar) {
  BootOn(*this, "2024-05-31T14:00:00");
  OpenCalendar(*this);
  for (int slide = 0; slide < 3; ++slide) {
    Tap(FindNode("dc_tutorial/panel/button"));
    RunSeconds(0.5);
  }
  RunSeconds(1);
}

/// Every month solved to its end and its cup collected: the calendar's newest month keeps its last day selected, and
/// the button says that it plays that day again.
GALLERY_SCENE(JourneyTest, dc_calendar_all_solved) {
  BootOn(*this, "2024-05-31T14:00:00");
  auto& module = *JourneyTest::Service<shell::IDailyChallengeFacade>().DailyChallengeController();
  for (base::DateTime day(2024, 2, 1); day <= base::DateTime(2024, 5, 31); day = day.AddDays(1))
    module.DataController()->UpdateProgressForDay(day, 1);
  OpenCalendar(*this);
  for (int step = 0; step < 60; ++step) {
    RunSeconds(0.5);
    if (TopScreen() == "dc_tutorial") PressBack();
    if (IsShown("dc_get_award") && FindNode("dc_get_award/collect").IsActiveInHierarchy())
      Tap(FindNode("dc_get_award/collect"));
  }
  for (int month = 0; month < 3; ++month) {
    Tap(FindNode("dc_calendar/next"));
    RunSeconds(1);
  }
  RunSeconds(1);
}

/// April, a month back from the newest: both arrows show, either side of the cup.
GALLERY_SCENE(JourneyTest, dc_calendar_earlier_month) {
  BootOn(*this, "2024-05-31T14:00:00");
  OpenCalendar(*this);
  SkipTutorial(*this);
  Tap(FindNode("dc_calendar/content/body/page/prev"));
  RunSeconds(1);
}

/// The calendar as it looks with level pictures in place of stars, a few days of May solved.
GALLERY_SCENE(JourneyTest, dc_calendar_pictures) {
  BootOn(*this, "2024-05-31T14:00:00");
  JourneyTest::Service<shell::IDailyChallengeFacade>()
      .DailyChallengeController()
      ->Services()
      ->settings->SetUseCustomImagesForDays(true);
  auto& module = *JourneyTest::Service<shell::IDailyChallengeFacade>().DailyChallengeController();
  for (const int day : {2, 3, 7, 8, 9, 14, 20, 21, 30})
    module.DataController()->UpdateProgressForDay(base::DateTime(2024, 5, day), 1);
  module.DataController()->UpdateProgressForDay(base::DateTime(2024, 5, 22), 0.4f);
  OpenCalendar(*this);
  SkipTutorial(*this);
}

}  // namespace
}  // namespace tessaly::test
