/*
 * Checks how long a tooltip stays, what it logs and where its bubble sits relative to the point it
 * refers to. Each tooltip is given the analytics manager before it is first shown. The timing test
 * reuses one tooltip to see how a new message affects the old one's time, while the placement test
 * makes a fresh one per language.
 */
#include "game_screen/controls/tooltip.h"

#include "core/di/project_context.h"
#include "engine/canvas/bounds.h"
#include "engine/canvas/screen_camera.h"
#include "game_screen/analytics/analytics_manager.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/hud_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::game_screen {
namespace {

using namespace test;
using engine::ScreenCamera::ViewportToWorld;

class Tooltips : public HudTest {
 protected:
  Tooltip& MakeTooltip() {
    auto& tooltip = Show<Tooltip>("game_screen/controls/tooltip");
    tooltip.Init(core::ProjectContext::GetInstance<AnalyticsManager>());
    return tooltip;
  }
};

TEST_F(Tooltips, TheLastOneShownStaysThreeSecondsOrUntilATap) {
  Tooltip& tooltip = MakeTooltip();
  EXPECT_FALSE(tooltip.IsShown());
  tooltip.Show(TooltipType::SumbitNotWord, {});
  RunSeconds(2);
  tooltip.Show(TooltipType::SumbitExisting, {});
  // The second message came at 2 seconds and restarts the time. At 4.9 seconds it must still be
  // there, although the first would have ended at 3; at 5.1 it is gone.
  RunSeconds(2.9);
  EXPECT_TRUE(tooltip.IsShown());
  EXPECT_EQ(TextAt("bubble/text"), Shown("game_screen_tooltip_word_used"));
  RunSeconds(0.2);
  EXPECT_FALSE(tooltip.IsShown());

  tooltip.Show(TooltipType::SumbitZeroLength, {});
  Tap(engine::Vec2{20, 200});
  EXPECT_FALSE(tooltip.IsShown());

  std::string screens;
  // The replaced message is logged too, so three calls to Show give three screens in order.
  for (const AnalyticsEvent& event : AnalyticsEvents("g_screen")) screens += event["screen"] + " ";
  EXPECT_EQ(screens, "dictionary_tooltip word_used_tooltip empty_tooltip ");
}

TEST_F(Tooltips, ATileBubbleLeansTowardsTheMiddleAlsoInAMirroredWindow) {
  for (const char* language : {"en", "ar"}) {
    Localization().SetLanguage(language);
    Tooltip& tooltip = MakeTooltip();
    const engine::Node& canvas = Windows().GetNode();
    // Each pair holds a viewport position and the expected distance from the bubble's left edge to
    // the point. Near the sides the distances are 32 and 168, mirror images around 100, so the
    // bubble extends towards the middle. They must be the same in Arabic.
    for (const auto& [viewportX, leftOfArrow] : {std::pair{0.1f, 32.0f}, {0.4f, 100.0f}, {0.9f, 168.0f}}) {
      const engine::Vec2 point = ViewportToWorld({viewportX, 0.5f});
      tooltip.Show(TooltipType::Tile_Full, point);
      const engine::Rect bubble = engine::BoundsIn(canvas, FindNode("tip/bubble/back"));
      // The point is converted to canvas space first, because the bubble's rectangle is measured
      // there.
      EXPECT_NEAR(canvas.ToLocal(point).x - bubble.x, leftOfArrow, 0.1f) << language << " at " << viewportX;
    }
    // Closes this tooltip before the next language creates its own.
    tooltip.OnClose();
  }
}

}  // namespace
}  // namespace tessaly::game_screen
