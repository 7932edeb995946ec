/*
 * Drags, wheels and sets a scroll view whose content is longer than itself, and checks the
 * content's offset, its speed and the reported positions. With the content hung from the top, the
 * offset is 0 there and 1400 - 400 = 1000 at the bottom, while the normalized position runs from 1
 * at the top to 0.
 */
#include "engine/widgets/scroll_view.h"

#include "support/engine/canvas_test.h"

namespace tessaly::engine {
namespace {

using namespace test;

/// A list of 1400 units, hung from the top of a view of 400.
class Scrolling : public CanvasTest {
 protected:
  Scrolling() {
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({400, 1400});
    scroll.SetContent(&content);
  }
  float Offset() const { return content.AnchoredPosition().y; }

  Node& view = AddTarget("view", root, {400, 400});
  Node& content = Node::Create("content", &view);
  ScrollView& scroll = view.AddComponent<ScrollView>();
};

TEST_F(Scrolling, FollowsTheFingerThenCoastsUntilTouched) {
  DragBy(view, {50, 220}, 11);
  EXPECT_EQ(content.AnchoredPosition().x, 0);
  const float released = Offset();
  const float speed = scroll.Velocity().y;
  // Of the 11 moves of 20, the first only starts the drag, which leaves 200. One frame of coasting
  // follows the release.
  EXPECT_NEAR(released, 200 + speed * kFrameSeconds, 0.1);
  EXPECT_GT(speed, 800);

  RunFrames(60);
  // After one second 0.135 of the speed is left.
  EXPECT_NEAR(scroll.Velocity().y, speed * 0.135f, 1);
  Press(view);
  const float caught = Offset();
  RunFrames(10);
  EXPECT_GT(caught, released + 300);
  EXPECT_EQ(Offset(), caught);
}

TEST_F(Scrolling, GivesPastAnEdgeThenSpringsBackAndRests) {
  Press(view);
  MovePointer(At({0, -330}), 11);
  // Past the edge the content follows the finger less and less: 330 of travel move it 116.8.
  EXPECT_NEAR(Offset(), -116.8, 0.1);
  EXPECT_GT(scroll.NormalizedPosition().y, 1.1);
  Release();
  RunSeconds(1);
  EXPECT_NEAR(Offset(), 0, 0.001);
  EXPECT_EQ(scroll.Velocity(), Vec2{});

  scroll.SetMovement(ScrollMovement::Clamped);
  DragBy(view, {0, -300});
  EXPECT_NEAR(Offset(), 0, 0.001);
}

TEST_F(Scrolling, TheWheelStopsAtTheEdgesAndEachMoveIsReportedOnce) {
  // This frame runs before the subscription, so nothing it may report gets into the list.
  RunFrames();
  std::vector<float> reported;
  scroll.ValueChanged.Subscribe([&](Vec2 position) { reported.push_back(position.y); });
  TurnWheel(view, 1);
  TurnWheel(view, -100);
  RunFrames(5);
  // The first turn pushes against the top and moves nothing; the second would go far past the
  // bottom and stops at 1000.
  EXPECT_EQ(Offset(), 1000);
  EXPECT_EQ(reported, std::vector<float>{0});
}

TEST_F(Scrolling, WhileDisabledItMovesOnlyFromCode) {
  scroll.SetEnabled(false);
  DragBy(view, {0, 200});
  EXPECT_EQ(Offset(), 0);
  scroll.SetNormalizedPosition(Axis::Vertical, 0.25f);
  // A quarter from the bottom is three quarters of 1000 from the top.
  EXPECT_EQ(Offset(), 750);
}

TEST_F(Scrolling, ShortContentRestsAtItsPivotsEdge) {
  scroll.SetNormalizedPosition(Axis::Vertical, 0);
  content.SetSizeDelta({400, 100});
  RunSeconds(1.5);
  EXPECT_NEAR(Offset(), 0, 0.001);
}

TEST_F(Scrolling, AMirroredRowStillFollowsTheFinger) {
  view.SetScale({-1, 1});
  content.SetSizeDelta({1400, 400});
  scroll.SetScrolls(Axis::Horizontal, true);
  // Coasting after the release would blur the distance. The second of the two moves of 55 is the
  // one that counts.
  scroll.SetInertia(false);
  DragBy(view, {110, 0}, 2);
  EXPECT_NEAR(ScreenCenter(content).x - ScreenCenter(view).x, 55, 0.01);
}

}  // namespace
}  // namespace tessaly::engine
