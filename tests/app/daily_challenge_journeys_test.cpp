#include <gmock/gmock.h>

#include "awards/core/awards_manager.h"
#include "base/files.h"
#include "base/unicode.h"
#include "daily_challenge/calendar/calendar_window.h"
#include "daily_challenge/calendar/month_page.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_host.h"
#include "daily_challenge/daily_challenge_popup_data.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/screens/cup_window.h"
#include "engine/device/device.h"
#include "engine/device/player_settings.h"
#include "engine/drawing/image.h"
#include "engine/text/label.h"
#include "engine/text/outside_text.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/modes/game_mode_controller.h"
#include "support/app/journey_test.h"
#include "support/backend/month_packages.h"
#include "support/game_screen/match_player.h"
#include "support/presentation/texts.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::test {
namespace {

using base::DateTime;

class DailyChallengeJourney : public JourneyTest {
 public:
  void BootOn(std::string_view now) {
    Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(DateTime::Parse(now)->ToUnixSeconds())));
    BootToMenu(12);
  }
  static daily_challenge::DailyChallengeController& Module() {
    return *Service<shell::IDailyChallengeFacade>().DailyChallengeController();
  }
  /// Starts today's level with `start`, plays to the move before the last, goes back to `home`, starts the same day
  /// again, which continues its match, and wins.
  void WinToday(std::string_view start, std::string_view home) {
    TapStart(start);
    AwaitScreen("game_screen", 30);
    WaitForPlayerTurn();
    StageLastMove(game_screen::WinStatus::Win);
    Tap(FindNode("navigation/back"));
    RunUntil([home] { return IsShown(home); });
    RunSeconds(1);
    TapStart(start);
    AwaitScreen("game_screen");
    WaitForPlayerTurn();
    PlayWord(kLastWord);
    AwaitScreen("dc_win_screen");
  }
  /// The banner among the others of the menu's carousel, as a player finds it, or a button of the calendar.
  void TapStart(std::string_view start) {
    if (start.starts_with("dc_banner/")) return TapCarouselBanner(start);
    Tap(FindNode(start));
  }
  void WinTodayFromTheCalendar() { WinToday("play/button", "dc_calendar"); }
  /// On 2024-05-31, the first visit: the calendar from its tab, its tutorial closed, and today's level, "Nimble
  /// Garden", won from it.
  void WinTheLastOfMayOnAFirstVisit() {
    BootOn("2024-05-31T14:00:00");
    OpenCalendarFromTab();
    PressBack();  // the tutorial, on the first visit
    RunSeconds(1);
    WinTodayFromTheCalendar();
    EXPECT_EQ(Service<shell::GameModeController>().GetLevelTitle(), "Nimble Garden");
  }
  daily_challenge::DailyChallengeCalendarWindow& OpenCalendarFromTab() {
    Tap(FindNode(IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
    RunUntil([] { return TryFindNode("dc_calendar") && IsShown("dc_calendar"); });
    RunSeconds(1);
    return FindComponent<daily_challenge::DailyChallengeCalendarWindow>("dc_calendar");
  }
};

TEST_F(DailyChallengeJourney, AFreshStartOpensTheCalendarOnTodaysMonthWithTodaySelected) {
  BootOn("2024-05-31T14:00:00");
  auto& calendar = OpenCalendarFromTab();
  const auto& months = Module().CalendarDataController()->GetMonthsData();
  ASSERT_EQ(months.size(), 4u);
  EXPECT_EQ(months.front()->DateKey, "2_2024");
  EXPECT_EQ(months.back()->DateKey, "5_2024");
  const auto page = calendar.GetCurrentMonth();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Data()->DateKey, "5_2024");
  ASSERT_NE(page->SelectedDay(), nullptr);
  EXPECT_EQ(page->SelectedDay()->Data()->Date, DateTime(2024, 5, 31));

  // A drag of any length pages one month its way; an arrow does the same.
  PressBack();  // the tutorial
  RunSeconds(1);
  DragBy(FindNode("dc_calendar/calendar"), {0.3f * engine::Device::ScreenWidth(), 0}, 6);
  RunSeconds(1);
  EXPECT_EQ(Module().CalendarDataController()->OpeningMonthIndex(), 2);
  EXPECT_EQ(calendar.GetCurrentMonth()->Data()->DateKey, "4_2024");
  Tap(FindNode("dc_calendar/next"));
  RunSeconds(1);
  EXPECT_EQ(Module().CalendarDataController()->OpeningMonthIndex(), 3);
  EXPECT_EQ(AnalyticsEvents("dc_calendar_month_show").back()["by"], "arrow_tap");

  // The awards pass 0 for what they lack.
  auto& facade = Service<shell::IDailyChallengeFacade>();
  EXPECT_FALSE(facade.OpenCalendar(0, 0));
  EXPECT_FALSE(facade.OpenCalendar(2024, 13));
  EXPECT_FALSE(facade.OpenCalendar(10000, 1));
  EXPECT_TRUE(facade.OpenCalendar(2024, 3));
}

// The error popup's second button leads to the help centre and leaves the popup; the calendar under it listens again
// only once the popup has gone, and its back key then still leads to the menu rather than to an empty screen.
TEST_F(DailyChallengeJourney, TheErrorPopupsHelpButtonLeavesTheCalendarItsBackKey) {
  BootOn("2024-04-10T12:00:00Z");
  // The tutorial of a first visit would take the popup's place over the calendar.
  Module().DataController()->SetIsTutorialShown(true);
  OpenCalendarFromTab();
  ASSERT_TRUE(Module().CalendarWindow());
  Module().AppStateSender()->RequestLevelStartError(
      {}, daily_challenge::DailyChallengeZorPopupDataProvider::GetSmthWrongPopupData(), nullptr,
      *Module().WindowsManager());
  RunSeconds(1);
  Tap(FindNode("popup/buttons/button2"));
  RunSeconds(1);
  // Back from the help centre, to the popup.
  PressBack();
  RunSeconds(1);
  Tap(FindNode("popup/buttons/button1"));
  RunSeconds(1);
  ASSERT_EQ(Module().WindowsManager()->GetTop(), Module().CalendarWindow());
  PressBack();
  AwaitScreen("main_screen");
}

// The calendar shows itself anew when its data change, as at midnight; the first visit's tutorial may come over it
// meanwhile. Once the tutorial has gone, the calendar's back key still leads to the menu.
TEST_F(DailyChallengeJourney, ACalendarRebuiltUnderTheTutorialKeepsItsBackKey) {
  BootOn("2024-04-10T12:00:00Z");
  Tap(FindNode(IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
  RunUntil([] { return Module().CalendarWindow() && Module().CalendarWindow()->IsSubscribed(); });
  Module().CalendarDataController()->CalendarDataChanged.Raise();
  RunUntil([] { return IsShown("dc_tutorial"); });
  RunSeconds(1);
  PressBack();
  RunSeconds(1);
  ASSERT_EQ(Module().WindowsManager()->GetTop(), Module().CalendarWindow());
  PressBack();
  AwaitScreen("main_screen");
}

// Once the first visit's tutorial has gone, by its last button or by the back key, the calendar is the module's top
// window again, and an error raised from it shows over it rather than waiting for the menu.
TEST_F(DailyChallengeJourney, AfterTheTutorialAnErrorFromTheCalendarShowsOverIt) {
  BootOn("2024-04-10T12:00:00Z");
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "back key");
    Module().DataController()->SetIsTutorialShown(false);
    OpenCalendarFromTab();
    ASSERT_TRUE(IsShown("dc_tutorial"));
    if (byButton) {
      for (int slide = 0; slide < 3; ++slide) {
        Tap(FindNode("dc_tutorial/panel/button"));
        RunSeconds(1);
      }
    } else {
      PressBack();
      RunSeconds(1);
    }
    ASSERT_FALSE(IsShown("dc_tutorial"));
    ASSERT_TRUE(Module().CalendarWindow());
    EXPECT_EQ(Module().WindowsManager()->GetTop(), Module().CalendarWindow());

    Module().AppStateSender()->RequestLevelStartError(
        {}, daily_challenge::DailyChallengeZorPopupDataProvider::GetSmthWrongPopupData(), nullptr,
        *Module().WindowsManager());
    RunSeconds(1);
    EXPECT_TRUE(IsShown("popup"));
    Tap(FindNode("popup/buttons/button1"));
    RunSeconds(1);
    PressBack();
    AwaitScreen("main_screen");
    RunSeconds(1);
  }
}

// The first visit's tutorial waits for the end of the frame in which the calendar listens; if the calendar is left in
// that frame, as for a level started from it, the tutorial waits for the next visit.
TEST_F(DailyChallengeJourney, ACalendarLeftAsItListensLeavesNoTutorialBehind) {
  BootOn("2024-04-10T12:00:00Z");
  Module().DataController()->SetIsTutorialShown(true);
  OpenCalendarFromTab();
  Module().DataController()->SetIsTutorialShown(false);
  Module().CalendarWindow()->Unsubscribe();
  Module().CalendarWindow()->Subscribe();
  Module().AppStateSender()->OnBackEscape();
  AwaitScreen("main_screen");
  RunSeconds(1);
  EXPECT_FALSE(IsShown("dc_tutorial"));
  EXPECT_FALSE(Module().DataController()->IsTutorialShown()) << "it is kept for the next visit";
}

TEST_F(DailyChallengeJourney, TodaysLevelCarriesItsTitleAndAWinFliesTheStarHome) {
  WinTheLastOfMayOnAFirstVisit();
  EXPECT_TRUE(IsShown("dc_win_screen/particles"));
  EXPECT_EQ(Module().GetProgressForDay(DateTime(2024, 5, 31)), 1);

  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_calendar"); });
  auto& calendar = FindComponent<daily_challenge::DailyChallengeCalendarWindow>("dc_calendar");
  RunUntil([&] { return calendar.IsStarFlyAnimationPlaying(); });
  // The solved day stays selected and looks open until the star lands on it, and its button says so.
  RunSeconds(0.5);
  ASSERT_TRUE(calendar.IsStarFlyAnimationPlaying());
  EXPECT_EQ(calendar.GetCurrentMonth()->SelectedDay()->Data()->Date, DateTime(2024, 5, 31));
  EXPECT_EQ(TextOf("dc_calendar/play/button/text"), "Play");
  RunUntil([&] { return !calendar.IsStarFlyAnimationPlaying(); });
  const auto page = calendar.GetCurrentMonth();
  ASSERT_TRUE(page);
  EXPECT_TRUE(std::any_of(page->Days().begin(), page->Days().end(), [](const auto& cell) {
    return cell->Data() && cell->Data()->Date == DateTime(2024, 5, 31) && cell->IsShownComplete();
  }));
  // Once it has landed, the latest day still open is the one to play.
  EXPECT_EQ(page->SelectedDay()->Data()->Date, DateTime(2024, 5, 30));
  EXPECT_EQ(TextOf("dc_calendar/play/button/text"), "Play");
}

TEST_F(DailyChallengeJourney, InACalendarOfPicturesTheSolvedLevelsPictureFliesHomeInPlaceOfTheStar) {
  BootOn("2024-05-31T14:00:00");
  JourneyTest::Service<shell::IDailyChallengeFacade>()
      .DailyChallengeController()
      ->Services()
      ->settings->SetUseCustomImagesForDays(true);
  OpenCalendarFromTab();
  PressBack();  // the tutorial
  RunSeconds(1);
  WinTodayFromTheCalendar();
  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_calendar"); });
  auto& calendar = FindComponent<daily_challenge::DailyChallengeCalendarWindow>("dc_calendar");
  RunUntil([&] { return calendar.IsStarFlyAnimationPlaying(); });
  RunSeconds(0.1);
  EXPECT_TRUE(FindComponent<engine::Image>("dc_calendar/fly/picture").IsEnabled());
  EXPECT_TRUE(FindComponent<engine::Image>("dc_calendar/fly/picture/image").IsEnabled());
  EXPECT_FALSE(FindComponent<engine::Image>("dc_calendar/fly/star").IsEnabled());
  RunUntil([&] { return !calendar.IsStarFlyAnimationPlaying(); });
  EXPECT_FALSE(FindComponent<engine::Image>("dc_calendar/fly/picture").IsEnabled());
}

TEST_F(DailyChallengeJourney, BackDuringTheWinScreensExitStillReachesTheCalendar) {
  BootOn("2024-05-31T14:00:00");
  OpenCalendarFromTab();
  PressBack();  // the tutorial
  RunSeconds(1);
  WinTodayFromTheCalendar();
  Tap(FindNode("dc_win_screen/ok"));
  RunSeconds(0.3);
  // The screen is on its way out, and the back key must not cut that short on the finished match.
  PressBack();
  RunUntil([] { return IsShown("dc_calendar"); });
  EXPECT_FALSE(IsShown("game_screen"));
}

// A month whose package holds a title of 10 MB behind tags, and a title with a lone surrogate, is kept. Today's huge
// title is drawn as plain text, cut to the bar between the back and settings buttons; the day whose title does not read
// has its own, and the day before keeps the package's.
TEST_F(DailyChallengeJourney, AHugeTitleIsCutToTheBarAndATitleThatDoesNotReadFallsBackAlone) {
  // The month's other days keep titles of their own, and every day its board.
  std::string titles = test::MonthTitlesList(5, 2024);
  titles.erase(titles.find(R"(,{"key":"29.05.2024")"));
  titles += R"(,{"key":"29.05.2024","value":"Kept"},{"key":"30.05.2024","value":"\ud800"},)"
            R"({"key":"31.05.2024","value":"<size=500><color=red>)" +
            std::string(10'000'000, 'w') + R"("}])";
  const base::Path served = Backend().DataFolder() / "dc/packages/5_2024.zvr";
  std::filesystem::create_directories(served.parent_path());
  base::WriteFile(served, test::MonthPackage(5, 2024, titles));
  BootOn("2024-05-31T14:00:00");
  RunSeconds(1);
  TapStart("dc_banner/daily");
  AwaitScreen("game_screen", 30);
  RunFrames(3);

  const auto& title = FindComponent<engine::Label>("navigation/title");
  EXPECT_FALSE(title.HasMarkup());
  const std::u32string shown = title.VisibleCharacters();
  EXPECT_TRUE(shown.starts_with(U"<size=500><color=red>www")) << "the tags are text";
  EXPECT_TRUE(shown.ends_with(U"w\u2026"));
  ASSERT_EQ(title.Lines().size(), 1u);
  EXPECT_LE(title.Lines()[0].width, title.LineRoom() + 0.01f);
  EXPECT_GE(title.FittedFontSize(), title.MinFontSize());
  const auto edges = [](std::string_view path) {
    const auto corners = FindNode(path).WorldCorners();
    return std::pair{corners[0].x, corners[2].x};
  };
  EXPECT_GE(edges("navigation/title").first, edges("navigation/back").second);
  EXPECT_LE(edges("navigation/title").second, edges("navigation/actions/settings").first);

  EXPECT_EQ(Module().LevelTitle(DateTime(2024, 5, 29)), "Kept");
  EXPECT_EQ(Module().LevelTitle(DateTime(2024, 5, 30)), std::nullopt);
  EXPECT_EQ(base::CharacterCount(Service<shell::GameModeController>().GetLevelTitle()), engine::kMostOutsideCharacters)
      << "cut as it was read";
}

// A day whose title is written in Arabic, in the English and German interfaces as in the Arabic one: the game's bar
// shows it joined and from the right, its first word at the right end, cut with the ellipsis at its end, on its left.
TEST_F(DailyChallengeJourney, AnArabicTitleReadsJoinedFromTheRightAndIsCutOnItsLeftInEveryLanguage) {
  // "A festival of lanterns in the square of the old town at sunset, after the end of the great harvest."
  const std::string title =
      "\u0645\u0647\u0631\u062C\u0627\u0646 \u0627\u0644\u0641\u0648\u0627\u0646\u064A\u0633 \u0641\u064A "
      "\u0633\u0627\u062D\u0629 \u0627\u0644\u0645\u062F\u064A\u0646\u0629 \u0627\u0644\u0642\u062F\u064A\u0645\u0629 "
      "\u0639\u0646\u062F \u063A\u0631\u0648\u0628 \u0627\u0644\u0634\u0645\u0633 \u0628\u0639\u062F "
      "\u0627\u0646\u062A\u0647\u0627\u0621 \u0645\u0648\u0633\u0645 \u0627\u0644\u062D\u0635\u0627\u062F "
      "\u0627\u0644\u0643\u0628\u064A\u0631";
  // The month's other days keep titles of their own, and every day its board.
  std::string titles = test::MonthTitlesList(5, 2024);
  titles.erase(titles.find(R"(,{"key":"31.05.2024")"));
  titles += R"(,{"key":"31.05.2024","value":")" + title + R"("}])";
  const base::Path served = Backend().DataFolder() / "dc/packages/5_2024.zvr";
  std::filesystem::create_directories(served.parent_path());
  base::WriteFile(served, test::MonthPackage(5, 2024, titles));
  BootOn("2024-05-31T14:00:00");
  RunSeconds(1);
  // "Festival", joined: its letters from the right.
  const std::u32string festival = U"\uFEE5\uFE8E\uFE9F\uFEAE\uFEEC\uFEE3";
  for (const char* language : {"en", "de", "ar"}) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(2);
    TapStart("dc_banner/daily");
    AwaitScreen("game_screen", 30);
    RunFrames(3);
    const auto& label = FindComponent<engine::Label>("navigation/title");
    const std::u32string shown = label.VisibleCharacters();
    EXPECT_TRUE(shown.starts_with(U"\u2026")) << language;
    EXPECT_TRUE(shown.ends_with(festival)) << language;
    EXPECT_FALSE(HasUnjoinedArabic(shown)) << language;
    EXPECT_FALSE(label.IsTruncated()) << language << ": the cut is the title's own";
    WaitForPlayerTurn();
    Tap(FindNode("navigation/back"));
    RunUntil([] { return IsShown("dc_banner"); });
    RunSeconds(1);
  }
}

TEST_F(DailyChallengeJourney, TheBannerStartsTodaysLevelWithThePackagesTitle) {
  BootOn("2024-05-31T14:00:00");
  RunSeconds(1);
  EXPECT_EQ(FindComponent<engine::Label>("dc_banner/button/text").Text(), "Play");
  // The month's package may still be on its way, behind the loading screen.
  WinToday("dc_banner/daily", "dc_banner");
  EXPECT_EQ(Service<shell::GameModeController>().GetLevelTitle(), "Nimble Garden");
  EXPECT_EQ(AnalyticsEvents("dc_calendar_play").at(0)["source"], "banner");

  // Won from the banner: the star flies into the day, and the banner then says so.
  EXPECT_TRUE(IsShown("dc_win_screen/particles"));
  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_calendar"); });
  auto& calendar = FindComponent<daily_challenge::DailyChallengeCalendarWindow>("dc_calendar");
  RunUntil([&] { return !calendar.IsStarFlyAnimationPlaying(); });
  RunSeconds(1);
  PressBack();  // the tutorial, on this first visit
  RunSeconds(1);
  Tap(FindNode("dc_calendar/tabs/main"));
  AwaitScreen("main_screen");
  RunSeconds(1);
  EXPECT_EQ(FindComponent<engine::Label>("dc_banner/button/text").Text(), "Completed");
  // The button's pill goes, its label stays.
  EXPECT_TRUE(IsShown("dc_banner/button/text"));
  EXPECT_FALSE(FindComponent<engine::Image>("dc_banner/button").IsEnabled());
}

TEST_F(DailyChallengeJourney, OfflineWithoutTodaysPackageTheBannerTellsOfTheMissingInternet) {
  Options.isOffline = true;
  BootOn("2024-05-31T14:00:00");
  ClearAnalyticsEvents();
  RunSeconds(1);
  TapCarouselBanner("dc_banner/daily/button");
  RunSeconds(1);
  EXPECT_EQ(ActiveScreen(), daily_challenge::DailyChallengeAnalytics::kScreenNoInternet);
  EXPECT_FALSE(IsShown("loading_screen"));
  const auto noContent = AnalyticsEvents("dc_no_content");
  ASSERT_EQ(noContent.size(), 1u);
  EXPECT_EQ(noContent[0]["reason"], "no_internet");
}

// However the popup over the calendar is closed, the calendar hears the back key again and leads to the menu.
TEST_F(DailyChallengeJourney, APopupOverTheCalendarLeavesItsBackKeyWorking) {
  Options.isOffline = true;
  BootOn("2024-05-31T14:00:00");
  for (const bool byButton : {true, false}) {
    OpenCalendarFromTab();
    if (byButton) PressBack();  // the tutorial, on the first visit
    RunSeconds(1);
    Tap(FindNode("dc_calendar/play/button"));
    RunUntil([] { return IsShown("windows_manager/popup"); });
    RunSeconds(1);
    byButton ? Tap(FindNode("windows_manager/popup/button1")) : PressBack();
    RunUntil([] { return !IsShown("windows_manager/popup"); });
    RunSeconds(1);
    EXPECT_TRUE(IsShown("dc_calendar")) << byButton;
    PressBack();
    AwaitScreen("main_screen");
    RunSeconds(1);
  }
}

// Once every month is solved to its end, the calendar selects the latest day, as on any solved month, and its button
// says that it plays that day again; on a day still open it says "Play".
TEST_F(DailyChallengeJourney, ASolvedCalendarMarksItsLastDayAndOffersToPlayItAgain) {
  BootOn("2024-05-31T14:00:00");
  for (DateTime day(2024, 2, 1); day < DateTime(2024, 5, 31); day = day.AddDays(1))
    Module().DataController()->UpdateProgressForDay(day, 1);
  auto& calendar = OpenCalendarFromTab();
  // Collects the cups as they come, and then closes the first visit's tutorial.
  const auto collectCups = [this] {
    for (int step = 0; step < 60; ++step) {
      RunSeconds(0.5);
      if (TopScreen() == "dc_tutorial") PressBack();
      if (!IsShown("dc_get_award")) continue;
      if (FindComponent<daily_challenge::DailyChallengeCupWindow>("dc_get_award").CanBeClosed())
        Tap(FindNode("dc_get_award/collect"));
    }
  };
  collectCups();
  // On the last cup's month, whose days are all solved and look it, though no star flew to any.
  const auto* lastOfFebruary = calendar.GetCurrentMonth()->SelectedDay();
  EXPECT_EQ(lastOfFebruary->Data()->Date, DateTime(2024, 2, 29));
  EXPECT_TRUE(static_cast<const daily_challenge::DailyChallengeCalendarDayAbstractBehaviour*>(lastOfFebruary)
                  ->IsShownComplete());
  EXPECT_EQ(TextOf("dc_calendar/play/button/text"), "Play again");
  for (int month = 0; month < 3; ++month) {
    Tap(FindNode("dc_calendar/next"));
    RunSeconds(1);
  }
  EXPECT_EQ(calendar.GetCurrentMonth()->SelectedDay()->Data()->Date, DateTime(2024, 5, 31));
  EXPECT_EQ(TextOf("dc_calendar/play/button/text"), "Play");

  Module().DataController()->UpdateProgressForDay(DateTime(2024, 5, 31), 1);
  collectCups();
  const auto page = calendar.GetCurrentMonth();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Data()->DateKey, "5_2024");
  const auto* selected = page->SelectedDay();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->Data()->Date, DateTime(2024, 5, 31));
  // The ring lies over the solved day's own disc, which hid it, and under its star.
  const engine::Node& cell = selected->Rect();
  const base::Ref<engine::Node> ring = cell.Find("selection");
  ASSERT_TRUE(ring);
  EXPECT_TRUE(ring->IsActiveInHierarchy());
  EXPECT_GT(ring->SiblingIndex(), cell.Find("back")->SiblingIndex());
  EXPECT_LT(ring->SiblingIndex(), cell.Find("star")->SiblingIndex());
  EXPECT_EQ(TextOf("dc_calendar/play/button/text"), "Play again");

  ClearAnalyticsEvents();
  Tap(FindNode("play/button"));
  AwaitScreen("game_screen", 30);
  EXPECT_EQ(Module().LastRequestedLevelDate(), DateTime(2024, 5, 31));
  const auto play = AnalyticsEvents("dc_calendar_play").at(0);
  EXPECT_EQ(play["type"], "restart");
  EXPECT_EQ(play["state"], "completed");
  EXPECT_EQ(play["progress"], "1.00");
}

TEST_F(DailyChallengeJourney, SolvingTheMonthsLastOpenDayPlaysTheCupSequenceOnce) {
  BootOn("2024-05-31T14:00:00");
  for (int day = 1; day < 31; ++day) Module().DataController()->UpdateProgressForDay(DateTime(2024, 5, day), 1);
  OpenCalendarFromTab();
  PressBack();  // the tutorial
  RunSeconds(1);
  WinTodayFromTheCalendar();
  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_get_award"); }, 15);
  auto& cup = FindComponent<daily_challenge::DailyChallengeCupWindow>("dc_get_award");
  // Closing is refused until the cup has landed.
  PressBack();
  RunFrames(2);
  EXPECT_TRUE(IsShown("dc_get_award"));
  RunUntil([&] { return cup.CanBeClosed(); });
  Tap(FindNode("dc_get_award/collect"));
  RunUntil([] { return !IsShown("dc_get_award"); });
  EXPECT_EQ(AnalyticsEvents("dc_calendar_cupGot").size(), 1u);
  const auto cups = Service<awards::AwardsManager>().GetChallengesAwards();
  EXPECT_TRUE(std::any_of(cups.begin(), cups.end(),
                          [](const auto& award) { return award->AwardId == 202405u && award->IsAccepted(); }));

  // Back to the menu and into the calendar again: nothing more plays.
  Tap(FindNode("dc_calendar/tabs/main"));
  AwaitScreen("main_screen");
  RunSeconds(1);
  OpenCalendarFromTab();
  RunSeconds(3);
  EXPECT_FALSE(IsShown("dc_get_award"));
  EXPECT_EQ(AnalyticsEvents("dc_calendar_cupGot").size(), 1u);
}

TEST_F(DailyChallengeJourney, ADamagedProgressRecordStillReachesTheMenuWithAFreshCalendar) {
  BootOn("2024-05-31T14:00:00");
  Module().DataController()->UpdateProgressForDay(DateTime(2024, 5, 30), 1);
  engine::PlayerSettings::Set("DailyChallenge_Data", "{\"Months\": [not json");
  Relaunch();
  AwaitScreen("main_screen");
  EXPECT_EQ(Module().GetProgressForDay(DateTime(2024, 5, 30)), 0);
  EXPECT_EQ(Module().CalendarDataController()->GetMonthsData().size(), 4u);
  OpenCalendarFromTab();
}

// On every device, the calendar and today's level from it read the month's package only by the names that its
// statement gives, which its check asks: the month's titles and boards. A read by any other name is an error, which
// fails this journey.
class DailyScreensOnEveryDevice : public DailyChallengeJourney,
                                  public testing::WithParamInterface<engine::DeviceProfile> {};

TEST_P(DailyScreensOnEveryDevice, ReadOnlyWhatTheMonthsStatementGives) {
  engine::Device::SetProfile(GetParam());
  WinTheLastOfMayOnAFirstVisit();
  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_calendar"); });
  RunSeconds(2);
}

INSTANTIATE_TEST_SUITE_P(Devices, DailyScreensOnEveryDevice, testing::ValuesIn(engine::DeviceProfile::All()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });
}  // namespace
}  // namespace tessaly::test
