#include <algorithm>
#include <chrono>
#include <vector>

#include "banners/view/simple_banner_view.h"
#include "engine/rendering/painter.h"
#include "engine/scene/scenes.h"
#include "events/ui/common_finish_popup_vc.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "support/app/app_test.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {
namespace {

using namespace test;

/// The menu of a player past the tutorial, with every feature's banner in the carousel: once its animations have ended,
/// it asks for no frame but those in which a countdown's text changes, so that an idle game costs little but waking up.
class MenuFrames : public AppTest {
 public:
  /// The frames drawn while `seconds` pass.
  int CountDrawnDuring(double seconds) {
    auto& painter = engine::System<engine::Painter>();
    int drawn = 0;
    const auto token = painter.Drawn.Subscribe([&drawn](const engine::DrawingPlan&) { ++drawn; });
    RunSeconds(seconds);
    painter.Drawn.Unsubscribe(token);
    return drawn;
  }

  static std::vector<base::Ref<banners::SimpleBannerView>> ShownBanners() {
    std::vector<base::Ref<banners::SimpleBannerView>> shown;
    for (const auto& banner : engine::SceneRoot().GetComponentsInChildren<banners::SimpleBannerView>()) {
      if (banner->GetNode().IsActiveInHierarchy() && banner->Status() == banners::ViewStatus::Shown) {
        shown.push_back(banner);
      }
    }
    return shown;
  }

  static bool HasPreparationBanner(const std::vector<base::Ref<banners::SimpleBannerView>>& banners) {
    return std::ranges::any_of(banners, [](const auto& banner) {
      return banner->GetNode().template GetComponentInChildren<preparation_event::EventPreparationBanner>() != nullptr;
    });
  }
};

class StillMenu : public MenuFrames, public testing::WithParamInterface<bool> {};

TEST_P(StillMenu, DrawsNothingOnceItsBannersHaveComeIn) {
  const bool isNewEdition = GetParam();
  BootToMenu(12);
  Restart();
  // The event's editions are two weeks long: a launch two weeks on must download the new one's package, and its banner
  // comes in by a scroll and a slide once the old one's popup has gone.
  if (isNewEdition) Clock().SetWall(Clock().Wall() + std::chrono::days(14));
  engine::System<engine::Painter>().SetScreenArea(engine::Rect{0, 0, 375, 667});
  Boot();
  if (isNewEdition) {
    // The edition that the player saw has ended meanwhile: its "Time is up" comes first.
    RunUntil([] { return Windows().IsOpened<events::CommonFinishPopupVc>(); }, 30);
    Windows().Back();
  }
  AwaitScreen("main_screen");

  int drawn = CountDrawnDuring(0.6);
  EXPECT_TRUE(isNewEdition || HasPreparationBanner(ShownBanners()));
  drawn += CountDrawnDuring(3.4);
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(CountDrawnDuring(5), 0);
  const auto shown = ShownBanners();
  // The daily challenge's, the live-ops event's, the tournament's and the preparation event's.
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_TRUE(HasPreparationBanner(shown));
}

INSTANTIATE_TEST_SUITE_P(, StillMenu, testing::Bool(), [](const auto& run) {
  return run.param ? "AtANewEditionOfTheEvent" : "WithItsContentStored";
});

TEST_F(MenuFrames, InTheLastHalfHourEachCountdownRedrawsOnlyWhenItsSecondsChange) {
  using namespace std::chrono;
  BootToMenu(12);
  Restart();
  // Both the live-ops event's edition and the tournament's end at midnight, and their banners count the seconds.
  Clock().SetWall(sys_days(2026y / June / 21) + 23h + 30min);
  engine::System<engine::Painter>().SetScreenArea(engine::Rect{0, 0, 375, 667});
  Boot();
  AwaitScreen("main_screen");
  RunSeconds(4);

  const int drawn = CountDrawnDuring(10);
  EXPECT_GE(drawn, 10);
  EXPECT_LE(drawn, 2 * 10 + 2);
}

}  // namespace
}  // namespace tessaly::shell
