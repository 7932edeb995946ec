/*
 * Checks how wide a popup may be inside its parent, and runs the slide and bounce animations frame
 * by frame on one panel node. The animations are sampled on the way, where only rough bounds are
 * set, and again after their end, where the values must be exact.
 */
#include "ui/design/panel_motion.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "support/ui/kit_test.h"
#include "ui/design/popup_width.h"

namespace tessaly::ui {
namespace {

// The width is the parent's less an indent on both sides, kept between 0 and the maximum: 358 - 2
// * 16 = 326, 359 reaches the full 327, and 20 would give -12, so 0.
TEST(PopupWidth, KeepsTheIndentsUpToTheMaximum) {
  const struct {
    float maxWidth, parentWidth, indent, width;
  } cases[] = {
      {327, 375, 16, 327}, {327, 320, 16, 288}, {327, 359, 16, 327}, {327, 358, 16, 326}, {327, 20, 16, 0},
  };
  for (const auto& [maxWidth, parentWidth, indent, width] : cases) {
    EXPECT_FLOAT_EQ(FitPopupWidth(maxWidth, parentWidth, indent), width) << parentWidth;
  }
}

class PanelMotion : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    engine::Node& parent = engine::Node::Create("parent");
    parent.SetSize({320, 600});
    engine::Node& node = engine::Node::Create("panel");
    node.SetParent(&parent, engine::Keep::Local);
    node.SetAnchoredPosition({0, 100});
    // One node is both the panel that is switched on and off and the part that moves. The last
    // value is its resting position.
    panel = {&node, &node.AddComponent<engine::CanvasGroup>(), &node, {0, 100}};
  }

  SlidingPanel panel;
};

TEST_F(PanelMotion, APopupTakesItsWidthFromItsParent) {
  EXPECT_FLOAT_EQ(ConfigurePopupWidth(*panel.panel, panel.panel->Parent(), 327, 16), 288);
  EXPECT_FLOAT_EQ(panel.panel->Size().x, 288);
  // With no parent to measure, the maximum is returned but the node keeps the 288 set before.
  EXPECT_FLOAT_EQ(ConfigurePopupWidth(*panel.panel, nullptr, 327, 16), 327);
  EXPECT_FLOAT_EQ(panel.panel->Size().x, 288);
}

TEST_F(PanelMotion, SlidesInFromBelowAndOutAgain) {
  // SlideIn has to switch the panel on itself, so it starts switched off here.
  panel.panel->SetActive(false);
  SlideIn(panel);
  RunFrames(1);
  EXPECT_TRUE(panel.panel->IsActive());
  EXPECT_LT(panel.fade->Alpha(), 0.2f);
  EXPECT_LT(panel.mover->AnchoredPosition().y, 100);
  EXPECT_GT(panel.mover->AnchoredPosition().y, 55);
  RunSeconds(0.4);
  EXPECT_EQ(panel.fade->Alpha(), 1);
  EXPECT_EQ(panel.mover->AnchoredPosition(), (engine::Vec2{0, 100}));

  SlideOut(panel, {.offset = {0, -20}, .seconds = 0.2f});
  RunSeconds(0.1);
  EXPECT_TRUE(panel.panel->IsActive());
  // By now 0.3 s have passed, more than the 0.2 s asked for. The panel rests at 100 - 20 = 80 and
  // is switched off only at the end.
  RunSeconds(0.2);
  EXPECT_FALSE(panel.panel->IsActive());
  EXPECT_EQ(panel.fade->Alpha(), 0);
  EXPECT_EQ(panel.mover->AnchoredPosition(), (engine::Vec2{0, 80}));
}

TEST_F(PanelMotion, ABounceGoesUpThenBelowAndRestsAtOne) {
  engine::Node& node = *panel.panel;
  Bounce(node);
  // Both start at the resting scale, so they record only how far the bounce leaves it.
  float highest = 1, lowest = 1;
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames(1);
    highest = std::max(highest, node.Scale().x);
    lowest = std::min(lowest, node.Scale().x);
  }
  EXPECT_NEAR(highest, 1.05f, 0.01f);
  EXPECT_NEAR(lowest, 0.88f, 0.01f);
  EXPECT_EQ(node.Scale().x, 1);
}

}  // namespace
}  // namespace tessaly::ui
