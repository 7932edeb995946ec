/*
 * Checks how the current event's pack extends the game's theme. A colour asked of ThemeManager is
 * answered by the game's theme if it has the key, and otherwise by the settings that
 * LiveOpsThemeProvider holds for the current event. The first test follows those settings through
 * a change of theme and the end of the event; the second opens the postcard screen and finds the
 * same colours in its background.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/node.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "liveops/ui/theme/live_ops_theme_provider.h"
#include "presentation/themes/theme_manager.h"
#include "support/liveops/live_ops_test.h"
#include "ui/gradients/ui_gradient.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using presentation::ThemeManager;

engine::Color Hex(std::string_view text) {
  return engine::Color::Parse(text).value();
}

// Needs an optional: an absent colour fails the match instead of being dereferenced. Alpha is not
// compared. The tolerance takes up byte rounding: two steps of 255 differ by 0.0078 and match,
// three by 0.0118 and do not.
MATCHER_P(Near, expected, "") {
  return arg && std::abs(arg->r - expected.r) < 0.01f && std::abs(arg->g - expected.g) < 0.01f &&
         std::abs(arg->b - expected.b) < 0.01f;
}

class LiveOpsThemeTest : public LiveOpsTest {
 protected:
  // Asks for the colour before the switch as well, so that finding it later proves it came with
  // the postcard event. The tutorial stays open here; a test that opens the screen completes it
  // first.
  void StartPostcards() {
    Launch();
    Settle();
    ASSERT_FALSE(ThemeManager::GetColorStatic("lo_postcard_gradient_top")) << "the map's packs have no theme";
    Controller().SetEventFinished(Current()->Id());
    Controller().UpdateState(true);
    Settle();
    ASSERT_EQ(Current()->EventType(), LiveOpsEventType::postcard);
  }
};

TEST_F(LiveOpsThemeTest, TheCurrentEventsPackAddsItsKeysAfterTheGamesThemeForAsLongAsItIsCurrent) {
  StartPostcards();
  LiveOpsThemeProvider& provider = *Controller().ThemeProvider();
  EXPECT_TRUE(provider.IsEventSettingsExists(false));
  EXPECT_THAT(ThemeManager::GetColorStatic("lo_postcard_gradient_top"), Near(Hex("#FFE3C2")));
  EXPECT_EQ(ThemeManager::GetStateStatic("lo_in_postcard_bg_solid"), false);
  EXPECT_THAT(ThemeManager::GetColorStatic("lo_in_gradient_top"), Near(Hex("#2E86ED")))
      << "the game's theme answers first";
  EXPECT_FALSE(provider.GetColor("lo_no_such_key"));

  // A theme that the pack has no setting for finds nothing of it; the pack's own theme finds it again.
  provider.ThemeChanged("Night");
  EXPECT_FALSE(provider.IsEventSettingsExists(false));
  EXPECT_FALSE(ThemeManager::GetColorStatic("lo_postcard_gradient_top"));
  provider.ThemeChanged("Day");
  EXPECT_FALSE(provider.IsEventSettingsExists(false)) << "only a loaded setting is loaded again";
  // Needed because the Night step left no setting loaded, so going back to Day had nothing to
  // reload.
  provider.AddEventSettings();
  EXPECT_TRUE(ThemeManager::GetColorStatic("lo_postcard_gradient_top"));

  Controller().SetEventFinished(Current()->Id());
  Controller().UpdateState(true);
  Settle();
  EXPECT_FALSE(ThemeManager::GetColorStatic("lo_postcard_gradient_top")) << "gone with its event";
}

// The top half runs from light to warm and the bottom half from warm to light, so the two share
// the warm colour where they meet and no seam shows.
TEST_F(LiveOpsThemeTest, ThePostcardBackgroundMeetsInTheMiddleInThePacksColours) {
  StartPostcards();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::postcard);
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  Settle(1);
  const auto screen = Controller().WindowsManager()->GetTop().As<PostcardScreenVc>();
  ASSERT_TRUE(screen);
  const engine::Node& background = *screen->GetNode().Find("content/body/background");
  EXPECT_FALSE(background.Find("solid")->IsActive());
  const auto& top = *background.Find("top")->GetComponent<ui::UIGradient>();
  const auto& bottom = *background.Find("bottom")->GetComponent<ui::UIGradient>();
  const engine::Color light = Hex("#FFF8EE"), warm = Hex("#FFE3C2");
  // Wrapped in an optional because Near reads its argument through a pointer-like arrow.
  EXPECT_THAT(std::optional(top.Color1), Near(light));
  EXPECT_THAT(std::optional(top.Color2), Near(warm));
  EXPECT_THAT(std::optional(bottom.Color1), Near(warm));
  EXPECT_THAT(std::optional(bottom.Color2), Near(light));
}

}  // namespace
}  // namespace tessaly::test
