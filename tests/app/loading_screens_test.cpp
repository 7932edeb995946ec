// Each feature's wait behind a loading screen, against a server whose answer fails, whenever that answer comes: the
// error shows and the loading screen is gone, also from beneath the error.

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>

#include "banners/scroll/banners_scroll_controller.h"
#include "banners/view/simple_banner_view.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/files.h"
#include "daily_challenge/calendar/calendar_window.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "support/app/live_ops_journey.h"
#include "support/app/preparation_journey.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/banner/tournaments_banner.h"
#include "ui/popups/loading_screens.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::test {
namespace {

/// When the failing answers come, counted from the call that each answers.
enum class Answer {
  /// As soon as any reply can: at the start of the frame after its call, while the loading screen is coming in.
  AtOnce,
  /// A frame after that.
  NextFrame,
  /// Three seconds on, once the loading screen is up.
  AfterSeconds,
};

TESSALY_ENUM_NAMES(Answer, AtOnce, NextFrame, AfterSeconds)

class LoadingScreenJourney : public PreparationJourney {
 public:
  /// Lines of the switch file of the protocol `folder`, played from the launch on.
  void Fail(std::string_view folder, std::string_view lines) {
    std::filesystem::create_directories(Backend().DataFolder() / folder);
    base::WriteFile(Backend().DataFolder() / folder / "failures.txt", lines);
  }
  void SetNow(std::string_view now) {
    Clock().SetWall(
        std::chrono::system_clock::time_point(std::chrono::seconds(base::DateTime::Parse(now)->ToUnixSeconds())));
  }
  /// From now on, every reply comes as `answer` says.
  void Pace(Answer answer) {
    if (answer == Answer::AtOnce) return;
    FakeHttp& http = Backend().Http();
    const double delay = answer == Answer::NextFrame ? 1.5 / 60 : 3;
    http.server = [&http, serve = http.server,
                   delay](const engine::HttpCall& call) -> std::optional<engine::HttpReply> {
      const std::optional<engine::HttpReply> reply = serve(call);
      if (reply) http.AnswerPaced(call, *reply, delay, std::nullopt);
      return std::nullopt;
    };
  }
  static bool IsLoadingScreenOpen() { return Windows().IsOpened<ui::LoadingScreen>(); }
  /// The menu's carousel takes swipes and serves its banners' requests.
  static bool IsCarouselRunning() {
    return FindComponent<banners::BannersScrollController>("banners/viewport").Enabled();
  }
  /// The carousel's view that holds `banner`.
  static base::Ref<banners::SimpleBannerView> ViewOf(engine::Node& banner) {
    for (base::Ref<engine::Node> node = &banner; node; node = node->Parent()) {
      if (const auto view = node->GetComponent<banners::SimpleBannerView>()) return view;
    }
    return nullptr;
  }
};

/// A feature's way to its loading screen, and the error that ends the wait.
struct LoadingCase {
  const char* name;
  /// To the menu, with the server failing as it will after the tap.
  std::function<void(LoadingScreenJourney&)> prepare;
  std::function<void(LoadingScreenJourney&)> tap;
  /// Whether the tap brought up what the player waits behind.
  std::function<bool()> isWaiting;
  /// The screen of the error, which takes input once the wait has ended.
  const char* error;
};

/// Today's level from the daily banner at `now`, with `failures` in the daily server's switch file.
LoadingCase DailyBanner(const char* name, const char* now, std::string failures) {
  return {
      name,
      [now, failures](LoadingScreenJourney& test) {
        test.SetNow(now);
        if (!failures.empty()) test.Fail("dc", failures);
        test.BootToMenu(12);
      },
      [](LoadingScreenJourney& test) { test.TapCarouselBanner("dc_banner/daily/button"); },
      &LoadingScreenJourney::IsLoadingScreenOpen,
      "dc_download_error",
  };
}

// The server's months end, with the cups of the awards, before this one.
const LoadingCase kDailyBannerWithoutTheMonth = DailyBanner("DailyBannerWithoutTheMonth", "2101-03-10T12:00:00Z", "");
const LoadingCase kDailyBannerWhoseCatalogueFails =
    DailyBanner("DailyBannerWhoseCatalogueFails", "2024-05-31T14:00:00Z", "/dc/api/v1/dc-content status 500\n");
const LoadingCase kDailyBannerWhosePackageIsNowhere = DailyBanner(
    "DailyBannerWhosePackageIsNowhere", "2024-05-31T14:00:00Z", "/dc-cdn/a/* status 404\n/dc-cdn/b/* status 404\n");

daily_challenge::DailyChallengeCalendarWindow* Calendar() {
  const auto node = TryFindNode("dc_calendar");
  return node ? node->GetComponent<daily_challenge::DailyChallengeCalendarWindow>().Get() : nullptr;
}

const LoadingCase kDailyCalendarWhosePackageIsNowhere{
    "DailyCalendarWhosePackageIsNowhere",
    [](LoadingScreenJourney& test) {
      kDailyBannerWhosePackageIsNowhere.prepare(test);
      Tap(FindNode("daily_challenge"));
      test.RunUntil([] { return Calendar() && IsShown("dc_calendar"); });
      test.RunSeconds(1);
      PressBack();  // the tutorial, on this first visit
      test.RunSeconds(1);
    },
    [](LoadingScreenJourney&) { Tap(FindNode("play/button")); },
    [] { return Calendar() && Calendar()->IsLoadingActive(); },
    "dc_download_error",
};

const LoadingCase kTournamentWhoseResultIsNowhere{
    "TournamentWhoseResultIsNowhere",
    [](LoadingScreenJourney& test) {
      // A qualified player, past the end of the tournament, whose result the server cannot give.
      test.Options.plugins.remoteConfig.Set("rate_us_enabled", 0);
      test.BootToMenu(12);
      test.RunSeconds(3);
      for (int win = 0; win < 3; ++win) test.FinishLevel(game_screen::WinStatus::Win);
      test.AwaitScreen("tournaments_calibration_finished_pop_up");
      test.TapAndAwait("panel/buttons/ok", "win_screen");
      test.TapAndAwait("buttons/main", "main_screen");
      test.Fail("tournaments", "/tournaments/2.0 status 500\n");
      const auto& tournaments = *tournaments::TournamentsController::Instance();
      test.Skip(
          static_cast<double>(tournaments.CurrentTournament()->FinishDate() - tournaments.Clock().ServerTimeStamp()) +
          60);
    },
    [](LoadingScreenJourney& test) { test.TapCarouselBanner("tournaments/card"); },
    &LoadingScreenJourney::IsLoadingScreenOpen,
    "tournaments_issue_waiting_results",
};

const LoadingCase kLiveOpsMapWhoseLevelsAreNowhere{
    "LiveOpsMapWhoseLevelsAreNowhere",
    [](LoadingScreenJourney& test) {
      test.Fail("liveops", "/liveops/cdn/a/map_levels/* status 404\n/liveops/cdn/b/map_levels/* status 404\n");
      test.BootToMenu();
      test.RunUntil([] { return TryFindNode("liveops/banner/play") && IsShown("liveops/banner/play"); }, 30);
    },
    [](LoadingScreenJourney& test) { test.TapCarouselBanner("liveops/banner/play"); },
    &LoadingScreenJourney::IsLoadingScreenOpen,
    "smth_wrong_popup",
};

const LoadingCase kLiveOpsPostcardsWhoseLevelsAreNowhere{
    "LiveOpsPostcardsWhoseLevelsAreNowhere",
    [](LoadingScreenJourney& test) {
      test.Fail("liveops",
                "/liveops/cdn/a/postcard_levels/* status 404\n/liveops/cdn/b/postcard_levels/* status 404\n");
      test.BootToMenu();
      // The map is won, and the postcards follow it.
      liveops::LiveOpsController& controller = LiveOpsJourney::Controller();
      test.RunUntil([&] { return controller.CurrentEvent() && controller.CurrentEvent()->CanShowFullUi(); });
      controller.SetEventFinished(controller.CurrentEvent()->Id());
      controller.UpdateState(true);
      test.RunUntil([&] {
        const liveops::LiveOpsEvent* event = controller.CurrentEvent();
        return event && event->EventType() == liveops::LiveOpsEventType::postcard &&
               TryFindNode("liveops/banner/play") && IsShown("liveops/banner/play");
      });
    },
    kLiveOpsMapWhoseLevelsAreNowhere.tap,
    &LoadingScreenJourney::IsLoadingScreenOpen,
    "smth_wrong_popup",
};

const LoadingCase kFestivalSquareWhoseResourcesAreNowhere{
    "FestivalSquareWhoseResourcesAreNowhere",
    [](LoadingScreenJourney& test) {
      test.BootToMenu();
      test.AwaitBanner();
      preparation_event::PackagesController& packages = LoadingScreenJourney::Event()->Packages();
      packages.RemovePackage(packages.CurrentPackage(events::EventPackageType::Resources));
      test.Fail("events", "/events/cdn/a/* status 500\n/events/cdn/b/* status 500\n");
    },
    [](LoadingScreenJourney& test) {
      test.BringBannerIntoView();
      Tap(*LoadingScreenJourney::Banner()->PlayButton());
    },
    &LoadingScreenJourney::IsLoadingScreenOpen,
    "smth_wrong_popup",
};

void PrintTo(const LoadingCase& feature, std::ostream* out) {
  *out << feature.name;
}

class LoadingScreenAnswers : public LoadingScreenJourney,
                             public testing::WithParamInterface<std::tuple<LoadingCase, Answer>> {
 public:
  LoadingScreenAnswers() {
    ui::WindowsManager::OpenWindowStatic().Subscribe(this, [this](ui::IWindowController& window, ui::IWindowsManager&) {
      loadingScreenOpened |= dynamic_cast<ui::LoadingScreen*>(&window) != nullptr;
    });
  }
  ~LoadingScreenAnswers() override { ui::WindowsManager::OpenWindowStatic().UnsubscribeAll(this); }

  /// Even when it had gone again by the time the tap returned.
  bool loadingScreenOpened = false;
};

TEST_P(LoadingScreenAnswers, ShowTheErrorAndEndTheWait) {
  const auto& [feature, answer] = GetParam();
  feature.prepare(*this);
  RunSeconds(2);
  Pace(answer);
  loadingScreenOpened = false;
  feature.tap(*this);
  EXPECT_TRUE(loadingScreenOpened || feature.isWaiting()) << "the tap waits for the server";
  RunUntil([&] { return TopScreen() == feature.error; }, 20);
  EXPECT_FALSE(feature.isWaiting());
  EXPECT_FALSE(IsLoadingScreenOpen()) << "nor is one left beneath the error";
  PressBack();
  RunSeconds(2);
  EXPECT_FALSE(IsLoadingScreenOpen());
  EXPECT_NE(ActiveScreen(), "loading_screen");
  EXPECT_NE(TopScreen(), "") << "the screen beneath the error takes input";
  if (ActiveScreen() == "main_screen") {
    EXPECT_TRUE(IsShown("tab_bar/daily_challenge")) << "the menu beneath the error keeps its tab bar";
    EXPECT_TRUE(IsCarouselRunning()) << "and its banners";
  }
}

// The menu hid behind its fade for the live-ops loading screen, and comes back at once when the error over it closes.
// A banner that asks to be shown again on that menu is shown there.
class LiveOpsErrorOverTheMenu : public LoadingScreenJourney, public testing::WithParamInterface<Answer> {};

TEST_P(LiveOpsErrorOverTheMenu, LeavesAMenuWhoseBannersComeAsTheyAsk) {
  const LoadingCase& feature = kLiveOpsMapWhoseLevelsAreNowhere;
  feature.prepare(*this);
  RunSeconds(2);
  Pace(GetParam());
  feature.tap(*this);
  RunUntil([&] { return TopScreen() == feature.error; }, 20);
  PressBack();
  AwaitScreen("main_screen");
  RunSeconds(1);

  auto& tournaments = *FindNode("banners").GetComponentInChildren<tournaments::TournamentsBanner>();
  const base::Ref<banners::SimpleBannerView> view = ViewOf(tournaments.GetNode());
  ASSERT_EQ(view->Status(), banners::ViewStatus::Shown);
  tournaments.SetIsBannerAllowed(false);
  RunSeconds(2);
  EXPECT_EQ(view->Status(), banners::ViewStatus::Hidden);
  tournaments.SetIsBannerAllowed(true);
  RunSeconds(2);
  RunUntil(IsCarouselAtRest);
  EXPECT_EQ(view->Status(), banners::ViewStatus::Shown);
  EXPECT_TRUE(IsShown("tournaments/card"));
}

INSTANTIATE_TEST_SUITE_P(Answers, LiveOpsErrorOverTheMenu,
                         testing::Values(Answer::AtOnce, Answer::NextFrame, Answer::AfterSeconds),
                         [](const auto& info) { return std::string(base::EnumName(info.param)); });

INSTANTIATE_TEST_SUITE_P(
    EveryFeature, LoadingScreenAnswers,
    testing::Combine(testing::Values(kDailyBannerWithoutTheMonth, kDailyBannerWhoseCatalogueFails,
                                     kDailyBannerWhosePackageIsNowhere, kDailyCalendarWhosePackageIsNowhere,
                                     kTournamentWhoseResultIsNowhere, kLiveOpsMapWhoseLevelsAreNowhere,
                                     kLiveOpsPostcardsWhoseLevelsAreNowhere, kFestivalSquareWhoseResourcesAreNowhere),
                     testing::Values(Answer::AtOnce, Answer::NextFrame, Answer::AfterSeconds)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + base::EnumName(std::get<1>(info.param));
    });

// The content that comes ends the wait as well: the square opens with no loading screen left beneath it, and going back
// from it leads to the menu.
TEST_F(LoadingScreenJourney, FestivalSquareThatArrivesLeavesNoLoadingScreenBeneath) {
  kFestivalSquareWhoseResourcesAreNowhere.prepare(*this);
  std::filesystem::remove(Backend().DataFolder() / "events" / "failures.txt");
  RunSeconds(2);
  Pace(Answer::AfterSeconds);
  kFestivalSquareWhoseResourcesAreNowhere.tap(*this);
  EXPECT_TRUE(IsLoadingScreenOpen());
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); }, 20);
  EXPECT_FALSE(IsLoadingScreenOpen());
  if (IsTutorialLive()) CloseTutorial();
  EscapeAndAwait("main_screen");
  EXPECT_FALSE(IsLoadingScreenOpen());
}

}  // namespace
}  // namespace tessaly::test
