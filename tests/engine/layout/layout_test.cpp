/*
 * Builds small trees of nodes under one panel, lets the layout run and compares the resulting
 * positions and sizes with numbers worked out by hand. Children get their minimum, preferred and
 * flexible sizes through AddChild, and BoxOf reads back where they landed. Group layouts take
 * effect when a frame runs or when RebuildLayoutNow is called, so a test must do one of these
 * between a change and its check; the aspect fitter is the exception and answers at once.
 */
#include "engine/canvas/bounds.h"
#include "engine/layout/fitters.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/layout_element_component.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/redraw.h"
#include "engine/text/label.h"
#include "support/engine/engine_test.h"
#include "support/engine/system_font.h"

namespace tessaly::engine {
namespace {

/// Left, top, width and height, from the parent's top-left corner.
using Box = std::array<float, 4>;

class Layout : public test::EngineTest {
 protected:
  static LayoutElement& AddChild(Node& parent, LayoutSizes width, LayoutSizes height = {}) {
    auto& element = Node::Create("child", &parent).AddComponent<LayoutElement>();
    element.SetMinWidth(width.minimum);
    element.SetPreferredWidth(width.preferred);
    element.SetFlexibleWidth(width.flexible);
    element.SetMinHeight(height.minimum);
    element.SetPreferredHeight(height.preferred);
    element.SetFlexibleHeight(height.flexible);
    return element;
  }

  // Local y grows upwards while a Box counts down from the top, so the top edge is the panel's
  // upper bound less the child's upper bound.
  Box BoxOf(int index) const {
    const Rect box = BoundsIn(panel, panel.Child(index));
    return {box.x - panel.LocalRect().x, panel.LocalRect().Max().y - box.Max().y, box.width, box.height};
  }

  Node& panel = Node::Create("panel");
};

TEST_F(Layout, ARowSharesItsWidthByMinimumThenPreferredThenFlexible) {
  auto& row = panel.AddComponent<HorizontalLayoutGroup>();
  row.SetPadding({.left = 4, .right = 6});
  row.SetSpacing(5);
  AddChild(panel, {20, 60, -1});
  AddChild(panel, {-1, -1, 1});
  AddChild(panel, {40, 60, 3});

  // Padding and spacing take 20 of the width. At 50, the 30 left is under the minimums of 20 and
  // 40, which hold and overflow. At 110, 90 lies halfway between the minimums (60) and the
  // preferred sizes (120), so each child gets half its difference: 40 and 50. At 140 the preferred
  // sizes fit exactly. At 220 the surplus 80 is shared 1 to 3, as 20 and 60.
  const struct {
    float width, first, spacer, last;
  } cases[] = {{50, 20, 0, 40}, {110, 40, 0, 50}, {140, 60, 0, 60}, {220, 60, 20, 120}};
  for (const auto& [width, first, spacer, last] : cases) {
    panel.SetSize(Axis::Horizontal, width);
    RunFrames();
    EXPECT_EQ(BoxOf(0), (Box{4, 0, first, 0})) << width;
    EXPECT_EQ(BoxOf(1), (Box{9 + first, 0, spacer, 0})) << width;
    EXPECT_EQ(BoxOf(2), (Box{14 + first + spacer, 0, last, 0})) << width;
  }
}

TEST_F(Layout, AColumnAlignsReversesAndPassesOverHiddenIgnoredAndDeadChildren) {
  auto& column = panel.AddComponent<VerticalLayoutGroup>();
  column.SetAlignment(ChildAlignment::LowerCenter);
  column.SetReversed(true);
  AddChild(panel, {-1, 40, -1}, {-1, 10, -1});
  AddChild(panel, {-1, 500, -1}, {-1, 20, -1});
  AddChild(panel, {}, {30}).GetNode().SetActive(false);
  AddChild(panel, {}, {30}).GetNode().Destroy();
  LayoutElement& leaving = AddChild(panel, {}, {30});
  RunFrames();
  // The first frame has given this child a place, so leaving the layout has to move the others
  // again.
  leaving.SetIgnoreLayout(true);
  column.SetAlignment(ChildAlignment::MiddleCenter);
  RunFrames();

  // Heights 20 and 10 make 30, centred in 100 from 35 down. Reversed order puts child 1 on top.
  // Its preferred width of 500 is cut to the panel's 100, while the width of 40 is centred at 30.
  EXPECT_EQ(BoxOf(1), (Box{0, 35, 100, 20}));
  EXPECT_EQ(BoxOf(0), (Box{30, 55, 40, 10}));
}

TEST_F(Layout, AGroupFollowsChildrenThatSizeThemselves) {
  panel.AddComponent<VerticalLayoutGroup>().SetControlsChildSize(Axis::Vertical, false);
  panel.AddComponent<ContentSizeFitter>().SetFit(Axis::Vertical, SizeFit::Preferred);
  Node& padder = Node::Create("padder", &panel);
  Node::Create("row", &panel);
  RunFrames();
  padder.SetSize(Axis::Vertical, 250);
  // Still the two default heights of 100: a child's new size reaches the panel with the next
  // frame, not at once.
  EXPECT_EQ(panel.Size().y, 200);
  RunFrames();

  EXPECT_EQ(panel.Size().y, 350);
  EXPECT_EQ(BoxOf(1)[1], 250);
  // Clears the request left by the frames above, so that the check below sees only what a rebuild
  // without changes asks for.
  TakeRedrawRequest();
  RebuildLayoutNow(panel);
  EXPECT_FALSE(TakeRedrawRequest());
}

TEST_F(Layout, SizesClimbThroughNestedGroupsAndTheHighestPriorityWins) {
  panel.AddComponent<HorizontalLayoutGroup>().SetPadding({1, 1, 1, 1});
  panel.AddComponent<ContentSizeFitter>().SetFit(Axis::Horizontal, SizeFit::Preferred);
  LayoutElement& overriding = AddChild(panel, {});
  Node& inner = overriding.GetNode();
  inner.AddComponent<HorizontalLayoutGroup>();
  LayoutElement& leaf = AddChild(inner, {-1, 30, -1});
  RebuildLayoutNow(panel);
  // The leaf's 30 plus a padding of 1 on both sides.
  EXPECT_EQ(panel.Size().x, 32);

  RunFrames();
  leaf.SetPreferredWidth(70);
  RunFrames();
  EXPECT_EQ(panel.Size().x, 72);

  // This element sits on the same node as the inner group and outranks it: 10 + 2 = 12, though the
  // group asks for 70. At priority 0 the 70 counts again.
  overriding.SetPreferredWidth(10);
  RunFrames();
  EXPECT_EQ(panel.Size().x, 12);
  overriding.SetLayoutPriority(0);
  RunFrames();
  EXPECT_EQ(panel.Size().x, 72);
}

TEST_F(Layout, TextIsWrappedAtItsNewWidthBeforeItsHeightIsAsked) {
  test::UseSystemFont();
  panel.AddComponent<VerticalLayoutGroup>();
  panel.AddComponent<ContentSizeFitter>().SetFit(Axis::Vertical, SizeFit::Preferred);
  Label& label = Node::Create("text", &panel).AddComponent<Label>();
  label.SetText("several words that need some lines");
  panel.SetSize(Axis::Horizontal, 1000);
  // The width has to reach the label first: a height asked at a narrower width could count more
  // lines than the one expected here.
  RebuildLayoutNow(panel);
  ASSERT_EQ(label.Lines().size(), 1u);
  const float lineHeight = panel.Size().y;
  EXPECT_NEAR(lineHeight, label.Lines()[0].height, 0.01);

  RunFrames();
  label.SetText("one\ntwo\nthree");
  RunFrames();
  EXPECT_NEAR(panel.Size().y, 3 * lineHeight, 0.01);
}

TEST_F(Layout, AGridFillsFromItsCornerAlongItsAxis) {
  auto& grid = panel.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({30, 20});
  grid.SetSpacing({5, 10});
  for (int count = 0; count < 5; ++count) Node::Create("cell", &panel);

  // Five cells of 30 by 20 with gaps of 5 and 10. Flexible fits three columns in 100 (3 × 30 + 2 ×
  // 5), so the fourth cell opens the second row. Two fixed columns make three rows, 3 × 20 + 2 ×
  // 10 = 80 high. From the lower right along the vertical axis, three cells fill the right column
  // and the fourth starts the left one at the bottom, 60 down.
  const struct {
    GridConstraint constraint;
    GridCorner corner;
    Axis axis;
    Box fourth;
    float height;
  } cases[] = {
      {GridConstraint::Flexible, GridCorner::UpperLeft, Axis::Horizontal, {0, 30, 30, 20}, 50},
      {GridConstraint::FixedColumnCount, GridCorner::UpperLeft, Axis::Horizontal, {35, 30, 30, 20}, 80},
      {GridConstraint::FixedColumnCount, GridCorner::LowerRight, Axis::Vertical, {0, 60, 30, 20}, 80},
      {GridConstraint::FixedRowCount, GridCorner::UpperRight, Axis::Horizontal, {70, 30, 30, 20}, 50},
  };
  for (const auto& [constraint, corner, axis, fourth, height] : cases) {
    grid.SetConstraint(constraint);
    grid.SetStartCorner(corner);
    grid.SetStartAxis(axis);
    RunFrames();
    EXPECT_EQ(BoxOf(3), fourth);
    EXPECT_EQ(PreferredSize(panel, Axis::Vertical), height);
  }
}

TEST_F(Layout, AnAspectFitterFollowsItsParentAtOnce) {
  Node& picture = Node::Create("picture", &panel);
  auto& fitter = picture.AddComponent<AspectRatioFitter>();
  fitter.SetAspectRatio(2);
  EXPECT_EQ(picture.Size(), (Vec2{100, 50}));
  panel.SetSize({400, 100});
  EXPECT_EQ(picture.Size(), (Vec2{200, 100}));
  // Fitting takes the largest 2:1 box inside 400 by 100, which is 200 by 100. Enveloping takes the
  // smallest that covers it, 400 by 200.
  fitter.SetMode(AspectMode::EnvelopeParent);
  EXPECT_EQ(picture.Size(), (Vec2{400, 200}));
  fitter.SetMode(AspectMode::HeightControlsWidth);
  picture.SetSize(Axis::Vertical, 30);
  EXPECT_EQ(picture.Size(), (Vec2{60, 30}));
}

}  // namespace
}  // namespace tessaly::engine
