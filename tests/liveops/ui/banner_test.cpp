#include <gmock/gmock.h>

#include "base/files.h"
#include "base/format.h"
#include "engine/canvas/bounds.h"
#include "engine/device/device.h"
#include "engine/device/system_defaults.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/packages_validation.h"
#include "liveops/ui/banner/live_ops_banner.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/banner/live_ops_banner_vc.h"
#include "liveops/ui/finish/event_finished_pop_up_vc.h"
#include "liveops/ui/finish/live_ops_start_screen_popup_provider.h"
#include "presentation/themes/theme_manager.h"
#include "support/liveops/live_ops_test.h"
#include "support/platform/analytics_events.h"
#include "ui/gradients/ui_gradient.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using testing::ElementsAre;
using testing::MatchesRegex;

/// The module started on the loopback backend, with a banner in a slot of the start screen.
class LiveOpsBannerTest : public LiveOpsTest {
 protected:
  LiveOpsBanner& StartBanner() {
    Launch();
    Settle();
    Controller().SetEventScreenOpener([this](const EventScreenSettings& settings) {
      opened.push_back(settings);
      return true;
    });
    engine::Node& node = engine::Node::Create("banner");
    node.SetSize({343, 140});
    LiveOpsBanner& banner = node.AddComponent<LiveOpsBanner>();
    banner.Initialize(Controller().Services(), nullptr);
    node.SetActive(false);
    banner.Show();
    banner.Subscribe();
    RunSeconds(1);
    return banner;
  }

  std::string TimerText(const LiveOpsBanner& banner) {
    const auto label = banner.BannerView()->GetNode().Find("plate/text");
    return label ? label->GetComponent<engine::Label>()->Text() : std::string();
  }

  std::vector<EventScreenSettings> opened;
};

TEST_F(LiveOpsBannerTest, AStartedEventShowsItsViewWithTheCountdown) {
  LiveOpsBanner& banner = StartBanner();
  ASSERT_EQ(banner.State(), LiveOpsBannerState::Active);
  ASSERT_TRUE(banner.BannerView());
  EXPECT_EQ(banner.BannerView()->EventId(), Current()->Id());
  EXPECT_TRUE(banner.GetNode().IsActive());
  EXPECT_TRUE(banner.BannerView()->Timer()->IsRunning());
  EXPECT_THAT(TimerText(banner), MatchesRegex("[0-9]+d [0-9][0-9]h"));
  EXPECT_EQ(AnalyticsEvents("liveops_show_banner").size(), 1u);
  EXPECT_EQ(AnalyticsEvents("liveops_show_banner")[0]["state"], "ready");
  // The game's theme asks for a solid banner: its colour, without the gradient.
  const auto back = banner.BannerView()->GetNode().Find("back");
  EXPECT_FALSE(back->GetComponent<ui::UIGradient>()->IsEnabled());
  EXPECT_EQ(back->GetComponent<engine::Image>()->GetColor(),
            presentation::ThemeManager::GetColorStatic("lo_in_banner_solid_color"));

  // Shown again, as the carousel does: no second report, the same view.
  const auto view = banner.BannerView();
  banner.Hide();
  EXPECT_EQ(banner.State(), LiveOpsBannerState::Hidden);
  EXPECT_FALSE(view->Timer()->IsRunning());
  banner.Show();
  EXPECT_EQ(banner.State(), LiveOpsBannerState::Active);
  EXPECT_EQ(banner.BannerView(), view);
  EXPECT_EQ(AnalyticsEvents("liveops_show_banner").size(), 1u);
}

// The carousel gives the banner 343 points on a phone and about 300 on a tablet on its side; the button keeps a gap
// from the picture, which fills the right half, in each.
TEST_F(LiveOpsBannerTest, ThePlayButtonStopsShortOfThePictureInEverySlotWidth) {
  LiveOpsBanner& banner = StartBanner();
  engine::Node& view = banner.BannerView()->GetNode();
  for (const float width : {343.f, 300.f, 280.f}) {
    banner.GetNode().SetSize({width, 140});
    RunFrames(2);
    const engine::Rect play = engine::BoundsIn(view, *view.Find("play"));
    const engine::Rect art = engine::BoundsIn(view, *view.Find("art"));
    EXPECT_LE(play.x + play.width + 8, art.x) << "at a width of " << width;
    // Room for the longest of its words, "Geschafft".
    EXPECT_GE(play.width, 100) << "at a width of " << width;
  }
}

TEST_F(LiveOpsBannerTest, ATapOpensTheEventScreenFromTheBanner) {
  LiveOpsBanner& banner = StartBanner();
  banner.OnBannerClick();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].OpenPlacement, LiveOpsScreenPlacement::Banner);
  EXPECT_EQ(opened[0].Placement, OpenPlacement::g_event_banner_active);
  EXPECT_EQ(AnalyticsEvents("liveops_onboarding").size(), 1u);
  EXPECT_EQ(AnalyticsEvents("liveops_onboarding")[0]["step"], "1");

  banner.Hide();
  banner.OnBannerClick();
  EXPECT_EQ(opened.size(), 1u) << "a hidden banner only clicks";
}

TEST_F(LiveOpsBannerTest, ATapThatCannotOpenTheEventSaysWhyAndReportsTheAlert) {
  // The resources never arrive; without a connection the tap asks for one.
  SetFailures("/liveops/cdn/a/map_resources.bundle status 404\n/liveops/cdn/b/map_resources.bundle status 404\n");
  LiveOpsBanner& banner = StartBanner();
  ASSERT_EQ(banner.State(), LiveOpsBannerState::Active);
  ASSERT_FALSE(Current()->CanShowFullUi());
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  banner.OnBannerClick();
  engine::Device::SetReachability(engine::NetworkReachability::LocalNetwork);
  EXPECT_THAT(uiAdapter->alerts, ElementsAre(LiveOpsAlertPopupType::NoInternet));
  EXPECT_TRUE(opened.empty());

  // Resources that arrive but are no resources fail their check and are fetched again, twice; then that version is
  // left, and something is wrong.
  SetFailures("");
  const int calls = backend.CountCalls("map_resources.bundle");
  base::WriteFile(backend.DataFolder() / "liveops" / "map_resources.bundle",
                  base::ReadFile(engine::DefaultContentFolder() / "server/liveops/localization.bundle"));
  LiveOpsBanner& broken = StartBanner();
  EXPECT_FALSE(Current()->PackagesValidation().IsPackagesDownloadedAll());
  Settle(30 + 60 + 10);
  ASSERT_TRUE(Current()->PackagesValidation().IsAnyPackageGivenUp());
  EXPECT_EQ(backend.CountCalls("map_resources.bundle") - calls, 3) << "fetched three times, no more";
  broken.OnBannerClick();
  EXPECT_THAT(uiAdapter->alerts, ElementsAre(LiveOpsAlertPopupType::SomethingWrong));

  std::vector<std::string> types;
  for (const AnalyticsEvent& event : AnalyticsEvents("liveops_popup_open")) {
    types.push_back(event["type"] + " " + event["placement"]);
  }
  EXPECT_THAT(types, ElementsAre("g_event_no_connection g_startscreen", "g_event_smth_wrong g_startscreen"));
}

TEST_F(LiveOpsBannerTest, AnEndedEventAsksForItsFinishPopupOnce) {
  LiveOpsBanner& banner = StartBanner();
  int requests = 0;
  banner.StartScreenPopupProvider()->RequestToShowPopup = [&](IStartScreenPopupProvider&) { ++requests; };
  // An hour past the end of the week: the countdown ends and the event is lost.
  Skip(7 * 86400 + 3600);
  RunSeconds(2);
  ASSERT_TRUE(Current());
  EXPECT_NE(Current()->State(), LiveOpsEventState::Started);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(banner.State(), LiveOpsBannerState::Active);
  EXPECT_TRUE(banner.StartScreenPopupProvider()->IsNeedToShowPopup());
}

// An event never played ends Missed; its banner was seen, so "nothing finished" is due, and due once: OK retires it,
// and neither the banner shown again nor the next visits ask for it a second time.
TEST_F(LiveOpsBannerTest, AMissedEventShowsItsNothingFinishedPopupOnce) {
  LiveOpsBanner& banner = StartBanner();
  const std::int32_t id = Current()->Id();
  int shown = 0;
  banner.StartScreenPopupProvider()->RequestToShowPopup = [&](IStartScreenPopupProvider& provider) {
    if (provider.ShowPopup(nullptr)) ++shown;
  };
  Skip(7 * 86400 + 3600);
  RunSeconds(2);
  ASSERT_EQ(shown, 1);
  const auto popup = Controller().WindowsManager()->GetTop().As<EventFinishedPopUpVc>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->ScreenId(), "nothing_finished_event_popup");
  EXPECT_EQ(popup->WindowType(), PopupType::g_event_time_over);

  popup->GetNode().Find("panel/ok")->GetComponent<engine::Button>()->Clicked.Raise();
  Settle();
  EXPECT_THAT(Controller().GetFinishedEvents(), testing::Contains(id));
  for (int visit = 0; visit < 3; ++visit) {
    banner.Hide();
    banner.Show();
    RunSeconds(2);
    EXPECT_FALSE(banner.StartScreenPopupProvider()->IsNeedToShowPopup());
  }
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(Controller().WindowsManager()->GetTop().As<EventFinishedPopUpVc>());
  EXPECT_EQ(AnalyticsEvents("liveops_popup_open").size(), 1u);
}

TEST_F(LiveOpsBannerTest, TwoDaysAfterTheEndTheEventIsRetiredWithoutAPopup) {
  LiveOpsBanner& banner = StartBanner();
  const std::int32_t id = Current()->Id();
  Skip(9 * 86400 + 60);
  RunSeconds(2);
  EXPECT_FALSE(Current() && Current()->Id() == id);
  EXPECT_FALSE(banner.StartScreenPopupProvider()->IsNeedToShowPopup());
  EXPECT_THAT(Controller().GetFinishedEvents(), testing::Contains(id));
}

TEST_F(LiveOpsBannerTest, AWonMapShowsItsCompletedPopupOnceAndThePostcardsFollow) {
  LiveOpsBanner& banner = StartBanner();
  const std::int32_t mapId = Current()->Id();
  bool closed = false;
  banner.StartScreenPopupProvider()->RequestToShowPopup = [&](IStartScreenPopupProvider& provider) {
    provider.ShowPopup([&] { closed = true; });
  };
  for (int level = 1; level <= 15; ++level) Current()->SetLevelComplete(base::Format("m{0:00}", level));
  RunSeconds(1);
  ASSERT_EQ(Current()->State(), LiveOpsEventState::Won);
  const auto popup = Controller().WindowsManager()->GetTop().As<EventFinishedPopUpVc>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->ScreenId(), "all_finished_event_popup");
  EXPECT_EQ(popup->WindowType(), PopupType::g_event_win);

  // OK retires the event; the banner hides, and the next event is chosen and fetched.
  popup->GetNode().Find("panel/ok")->GetComponent<engine::Button>()->Clicked.Raise();
  Settle();
  EXPECT_TRUE(closed);
  EXPECT_THAT(Controller().GetFinishedEvents(), testing::Contains(mapId));
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->EventType(), LiveOpsEventType::postcard);
  EXPECT_EQ(AnalyticsEvents("liveops_popup_close").size(), 1u);
}

}  // namespace
}  // namespace tessaly::test
