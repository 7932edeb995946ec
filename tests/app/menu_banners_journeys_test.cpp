// The menu's carousel at the win that qualifies for the tournament, reached as a new player reaches it: from a fresh
// data folder through the guided first match, in German on the tall phone, with whatever comes in between.

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>

#include "banners/scroll/banners_scroll_controller.h"
#include "banners/view/simple_banner_view.h"
#include "base/files.h"
#include "engine/canvas/canvas_group.h"
#include "engine/device/device.h"
#include "liveops/ui/banner/live_ops_banner.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "presentation/localization/localization_controller.h"
#include "shell/features/daily_challenge/dc_banners_controller.h"
#include "support/app/tournaments_journey.h"
#include "support/game_screen/match_player.h"
#include "support/game_screen/tutorial_test.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/banner/tournaments_banner.h"

namespace tessaly::shell {
namespace {

using namespace test;
using game_screen::WinStatus;

/// What comes between the second win and the menu after the third, and how fast the player and the device are.
struct QualifyingRoad {
  const char* name;
  bool isRatingPromptOn = false;
  /// The player rates the game from the prompt, rather than putting it off.
  bool rates = false;
  /// Seconds that the tournaments' server takes to answer the exchange of the third win.
  double replyDelay = 0;
  /// Seconds that the player looks at each screen before tapping on.
  double pace = 0.5;
  /// Seconds that one frame takes, from the third win on; 0 for a smooth 60 a second.
  double frame = 0;
  int lossesBefore = 0;
  /// What happens so many seconds after the tap that leaves the result screen.
  double interruptionAt = -1;
  /// `LiveOpsError`: the player taps the live-ops banner, whose levels the server cannot give, and closes the error.
  enum class Interruption { None, FocusLost, Paused, Settings, Awards, LiveOpsError } interruption = Interruption::None;
};

void PrintTo(const QualifyingRoad& road, std::ostream* out) {
  *out << road.name;
}

using enum QualifyingRoad::Interruption;

class MenuBannersAtTheQualifyingWin : public TournamentsJourney, public testing::WithParamInterface<QualifyingRoad> {
 protected:
  /// Frames as long as the road's.
  void Wait(double seconds) {
    if (_frame <= 0) return RunSeconds(seconds);
    for (double waited = 0; waited < seconds; waited += _frame) Skip(_frame);
  }

  /// From a result screen, past what the win brings over it, to the menu: the player taps on at the road's pace.
  void GoToMenu(const QualifyingRoad& road, bool isQualifyingWin) {
    for (int step = 0; step < 20 && ActiveScreen() != "main_screen"; ++step) {
      const std::string screen = ActiveScreen();
      if (screen.empty()) {
        Wait(0.25);
        continue;
      }
      Wait(road.pace);
      if (ActiveScreen() != screen) continue;
      if (screen == "rate_us") {
        Tap(FindNode(road.rates ? "buttons/yes" : "buttons/no"));
      } else if (screen == "tournaments_calibration_finished_pop_up") {
        Tap(FindNode("panel/buttons/ok"));
      } else if (screen == "win_screen") {
        Tap(FindNode("buttons/main"));
        if (isQualifyingWin) Interrupt(road);
      } else {
        PressBack();
      }
      Wait(0.25);
    }
    ASSERT_EQ(ActiveScreen(), "main_screen");
  }

  void Interrupt(const QualifyingRoad& road) {
    if (road.interruption == None) return;
    Wait(road.interruptionAt);
    switch (road.interruption) {
      case FocusLost:
      case Paused: {
        const bool pauses = road.interruption == Paused;
        pauses ? App().SetPaused(true) : App().SetFocused(false);
        Wait(pauses ? 10 : 1);
        pauses ? App().SetPaused(false) : App().SetFocused(true);
        break;
      }
      case Settings:
      case Awards:
        RunUntil([] { return ActiveScreen() == "main_screen"; });
        Tap(FindNode(road.interruption == Settings ? "bar/settings" : "bar/awards"));
        Wait(1.5);
        PressBack();
        Wait(1.5);
        break;
      case LiveOpsError:
        RunUntil([] { return ActiveScreen() == "main_screen"; });
        TapCarouselBanner("liveops/banner/play");
        RunUntil([] { return TopScreen() == "smth_wrong_popup"; }, 20);
        PressBack();
        Wait(1.5);
        break;
      case None:
        break;
    }
  }

  /// The carousel's view that holds the feature's banner.
  template <class Banner>
  static base::Ref<banners::SimpleBannerView> ViewOf() {
    const auto banner = FindNode("banners").GetComponentInChildren<Banner>();
    if (!banner) return nullptr;
    for (base::Ref<engine::Node> node = &banner->GetNode(); node; node = node->Parent()) {
      if (const auto view = node->GetComponent<banners::SimpleBannerView>()) return view;
    }
    return banner->GetNode().template GetComponentInChildren<banners::SimpleBannerView>();
  }

  /// Shown where the player can reach it: whole, at its slot, in a row that scrolls to it.
  static void ExpectOnTheMenu(const base::Ref<banners::SimpleBannerView>& view, std::string_view feature) {
    SCOPED_TRACE(feature);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Status(), banners::ViewStatus::Shown);
    EXPECT_TRUE(view->GetNode().IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(view->AlphaGroup()->Alpha(), 1);
    EXPECT_FLOAT_EQ(view->GetNode().Scale().x, 1);
    const auto& scroll = FindComponent<banners::BannersScrollController>("banners/viewport");
    EXPECT_TRUE(scroll.Enabled()) << "the row can be swiped";
    ASSERT_TRUE(view->MetaData() && view->MetaData()->Index);
    const float right = view->GetNode().LocalPosition().x + view->GetNode().Size().x / 2;
    EXPECT_LE(right, scroll.ContentWidth()) << "within the row";
  }

  double _frame = 0;
};

TEST_P(MenuBannersAtTheQualifyingWin, ShowEveryFeaturesBannerAndTheTournamentOpensFromIt) {
  const QualifyingRoad& road = GetParam();
  if (!road.isRatingPromptOn) Options.plugins.remoteConfig.Set("rate_us_enabled", 0);
  engine::Device::SetProfile(engine::DeviceProfile::TallPhone());
  if (road.interruption == LiveOpsError) {
    std::filesystem::create_directories(Backend().DataFolder() / "liveops");
    base::WriteFile(Backend().DataFolder() / "liveops" / "failures.txt",
                    "/liveops/cdn/a/map_levels/* status 404\n/liveops/cdn/b/map_levels/* status 404\n");
  }
  Boot();
  Service<presentation::ILocalizationController>().SetLanguage("de");
  TutorialTest::WaitForHand();
  TutorialTest::FollowHand(2 * (4 + 1));  // Two words of four letters, each with its Submit.
  PlayToEnd();
  AwaitScreen("win_screen", 20);
  GoToMenu(road, false);
  RunSeconds(2);
  // The guided match was the first of the three.
  FinishLevel(WinStatus::Win);
  GoToMenu(road, false);
  for (int loss = 0; loss < road.lossesBefore; ++loss) {
    FinishLevel(WinStatus::Lose);
    GoToMenu(road, false);
  }
  ASSERT_EQ(tournaments::TournamentsController::Instance()->CurrentTournament()->CalibrationGamesLeft(), 1);

  if (road.replyDelay > 0) {
    std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
    base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt",
                    "/tournaments/2.0 delay " + std::to_string(road.replyDelay) + " times 1\n");
  }
  FinishLevel(WinStatus::Win);
  _frame = road.frame;
  GoToMenu(road, true);
  Wait(road.replyDelay + 2);
  // The pop-up that says so comes over the menu when the reply was late.
  if (ActiveScreen() == "tournaments_calibration_finished_pop_up") TapAndAwait("panel/buttons/ok", "main_screen");
  _frame = 0;
  RunUntil(IsCarouselAtRest);

  if (road.isRatingPromptOn) {
    const auto answers = AnalyticsEvents("rate_us_action");
    // Losses since the last prompt put the next one off.
    ASSERT_EQ(answers.size(), road.lossesBefore == 0 ? 1u : 0u);
    for (const auto& answer : answers) EXPECT_EQ(answer["action"], road.rates ? "yes" : "no");
  }
  EXPECT_EQ(tournaments::TournamentsController::Instance()->CurrentTournament()->CalibrationGamesLeft(), 0);
  ExpectOnTheMenu(ViewOf<DailyChallengeZorBannerController>(), "daily challenge");
  ExpectOnTheMenu(ViewOf<liveops::LiveOpsBanner>(), "live-ops");
  ExpectOnTheMenu(ViewOf<tournaments::TournamentsBanner>(), "tournaments");
  ExpectOnTheMenu(ViewOf<preparation_event::EventPreparationBanner>(), "Festival Square");
  EXPECT_EQ(TextOf("tournaments/default/title"), "Turnier");
  TapBanner();
  CloseTutorial("tournaments_leaderboards");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, MenuBannersAtTheQualifyingWin,
    testing::Values(
        QualifyingRoad{.name = "TheReplyOverTheResult"},
        QualifyingRoad{.name = "TheRatingPromptFirst", .isRatingPromptOn = true},
        QualifyingRoad{.name = "TheReplyOnTheWayToTheMenu", .replyDelay = 0.7, .pace = 0},
        QualifyingRoad{.name = "TheReplyAsTheMenuComesIn", .replyDelay = 1.2, .pace = 0},
        QualifyingRoad{.name = "TheReplyOnTheMenu", .replyDelay = 3.5, .pace = 0},
        QualifyingRoad{.name = "ASlowPlayer", .isRatingPromptOn = true, .pace = 3},
        QualifyingRoad{.name = "TheGameRatedFromThePrompt", .isRatingPromptOn = true, .rates = true},
        QualifyingRoad{.name = "ALossBetween", .lossesBefore = 1},
        QualifyingRoad{.name = "TwoLossesThatPutTheRatingPromptOff", .isRatingPromptOn = true, .lossesBefore = 2},
        QualifyingRoad{.name = "LongFrames", .replyDelay = 0.5, .pace = 0, .frame = 0.1},
        QualifyingRoad{.name = "VeryLongFrames", .isRatingPromptOn = true, .frame = 0.2},
        QualifyingRoad{.name = "FocusLostAsTheMenuComesIn", .interruptionAt = 0.05, .interruption = FocusLost},
        QualifyingRoad{.name = "PausedOnTheWayToTheMenu", .interruptionAt = 0, .interruption = Paused},
        QualifyingRoad{.name = "PausedOnTheMenu", .replyDelay = 2, .interruptionAt = 0.5, .interruption = Paused},
        QualifyingRoad{
            .name = "SettingsOverTheArrivingMenu", .replyDelay = 2, .interruptionAt = 0, .interruption = Settings},
        QualifyingRoad{.name = "AwardsOverTheArrivingMenu", .interruptionAt = 0, .interruption = Awards},
        QualifyingRoad{.name = "ALiveOpsErrorOverTheMenuBeforeTheReply",
                       .replyDelay = 3.5,
                       .interruptionAt = 0,
                       .interruption = LiveOpsError}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaly::shell
