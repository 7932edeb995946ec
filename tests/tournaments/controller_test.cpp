// The module root's door, and the analytics that the model and the screens send.

#include "platform/config/config_controller.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_analytics.h"

namespace tessaly::tournaments::test {
namespace {

using tessaly::test::AnalyticsEvents;

class TournamentsControllerTest : public TournamentsTest {};

// Suspends once, so that it would still be running right after its start if a host had taken it.
engine::Routine WaitAFrame() {
  co_await engine::NextFrame();
}

TEST_F(TournamentsControllerTest, RequiredServicesAndTheRemoteSwitch) {
  // One service is left null on purpose; the error has to name it.
  TournamentsInitializationData data{
      .AppStateSender = appState, .AbController = nullptr, .UiAdapter = std::make_shared<FakeUiAdapter>()};
  try {
    data.CheckRequired();
    ADD_FAILURE() << "a missing service passed";
  } catch (const base::ArgumentError& error) {
    EXPECT_NE(std::string(error.what()).find("abController"), std::string::npos) << error.what();
  }

  const auto& config = Service<platform::IConfigController>();
  // A missing key counts as on, and so does 1. The case of 2 shows that not every nonzero value
  // does.
  const std::pair<const char*, bool> cases[] = {{"{}", true},
                                                {R"({"tournaments_enabled": 1})", true},
                                                {R"({"tournaments_enabled": 2})", false},
                                                {R"({"tournaments_enabled": 0})", false}};
  for (const auto& [json, isEnabled] : cases) {
    SetRemoteConfig(json);
    EXPECT_EQ(TournamentsSettings{}.GetTournamentsEnabled(config), isEnabled) << json;
  }
  // With the remote side back at its default of on, the local setting alone has to switch the
  // module off.
  SetRemoteConfig("{}");
  EXPECT_FALSE(TournamentsSettings{.IsTournamentsEnabled = false}.GetTournamentsEnabled(config));
}

TEST_F(TournamentsControllerTest, ASecondInitializeChangesNothingAndTheDoorAnswersWhenOff) {
  Start(true);
  ASSERT_TRUE(Root().IsEnabled());
  EXPECT_EQ(TournamentsController::Instance(), &Root());
  EXPECT_EQ(requests->sent.size(), 1u);
  // The address is kept to show that a second `Initialize` leaves the same backend controller in
  // place.
  auto* backend = &Root().BackendController();
  Root().Initialize(Root().Data(), Root().Settings(), Services());
  EXPECT_EQ(&Root().BackendController(), backend);
  // Null services are refused even by a root that is already initialized, and neither call may
  // send another request.
  EXPECT_THROW(Root().Initialize(Root().Data(), Root().Settings(), nullptr), base::ArgumentError);
  EXPECT_EQ(requests->sent.size(), 1u);

  // A root that was never initialized: its calls have to answer with false or null instead of
  // throwing. `IsBannerActive` has no result checked here, so getting past it is the test.
  TournamentsController off;
  EXPECT_FALSE(off.OpenTournamentsScreenFromDeeplink("tessaly://tournaments"));
  EXPECT_FALSE(off.TryShowPendingPopUp());
  off.IsBannerActive(true);
  EXPECT_EQ(off.CurrentTournament(), nullptr);
}

TEST_F(TournamentsControllerTest, TheServicesThatScreensKeepLoseTheModuleWithTheHost) {
  Start(true);
  // Taken before `Stop`, as a screen would hold it, so the object is still there to be asked once
  // the module is gone.
  const TournamentsServicesPtr kept = Services();
  EXPECT_EQ(kept->EnabledRoot(), &Root());
  Stop();
  EXPECT_EQ(kept->Root(), nullptr) << "a screen that outlives the module finds none";
  EXPECT_EQ(kept->EnabledRoot(), nullptr);

  TournamentsServices none;
  EXPECT_FALSE(none.Texts());
  EXPECT_FALSE(none.StartRoutine(WaitAFrame()).IsRunning()) << "without a host, nothing runs";
}

TEST_F(TournamentsControllerTest, AnalyticsCarryTheDocumentedParameters) {
  using Analytics = TournamentsAnalytics;
  // Drops what was logged before, since the checks below count events and read them by index.
  tessaly::test::ClearAnalyticsEvents();
  Analytics::TournamentScreen("Cup", Analytics::PopupType::tr_calibration, "menu", 3);
  Analytics::TournamentScreen("Cup", Analytics::PopupType::tr_event_reward, "menu", 3);
  Analytics::TournamentScreen("Cup", Analytics::PopupType::tr_banner, "menu", 0);
  Analytics::TournamentScreenAction("Cup", Analytics::PopupType::tr_banner, Analytics::CloseAction::play);
  Analytics::TournamentScreenActionWithStep("Cup", Analytics::PopupType::tr_onboarding,
                                            Analytics::CloseAction::continue_, 1);
  Analytics::TournamentScreenWithStep("Cup", Analytics::PopupType::tr_onboarding, "menu", 2);
  Analytics::Deeplink("tournaments", true);
  RunFrames();

  const auto screens = AnalyticsEvents("tournaments_screen");
  // Four screen calls were made and the banner's is left out, so index 0 is the calibration, 1 the
  // event reward and 2 the onboarding.
  ASSERT_EQ(screens.size(), 3u) << "nothing for the banner";
  EXPECT_EQ(screens[0]["screen"], "tr_calibration");
  EXPECT_EQ(screens[0].params.At("number").AsText(), "3");
  EXPECT_EQ(screens[0]["module_ver"], "2.0.0");
  EXPECT_EQ(screens[0]["id"], "Cup");
  // The reward was given the number 3 just as the calibration was, but its event must not carry
  // it.
  EXPECT_EQ(screens[1].params.Find("number"), nullptr);
  // The step is appended to the screen's name: `tr_onboarding` with step 2 becomes
  // "tr_onboarding2".
  EXPECT_EQ(screens[2]["screen"], "tr_onboarding2");
  const auto actions = AnalyticsEvents("tournaments_screen_action");
  // The banner does send its actions, although it sends no screen event.
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0]["action"], "play");
  EXPECT_EQ(actions[1]["screen"], "tr_onboarding1");
  // The enumerator ends in an underscore because `continue` is a keyword; the value sent has none.
  EXPECT_EQ(actions[1]["action"], "continue");
  const auto links = AnalyticsEvents("tournaments_deeplink");
  ASSERT_EQ(links.size(), 1u);
  // The flag `true` travels as the text "1", and this event goes without the module's version.
  EXPECT_EQ(links[0]["result"], "1");
  EXPECT_EQ(links[0].params.Find("module_ver"), nullptr);
}

}  // namespace
}  // namespace tessaly::tournaments::test
