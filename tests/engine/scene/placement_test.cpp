/*
 * Checks that anchors, offsets and parent changes give the right corners and sizes at once,
 * without running a frame.
 */
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

using Placement = test::EngineTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

struct SizeWatch : Component {
  std::vector<float> widths;
  void OnRectSizeChanged() override { widths.push_back(GetNode().Size().x); }
};

TEST_F(Placement, AStretchedChildFollowsItsParentInsideTheCall) {
  Node& parent = Node::Create("parent");
  Node& child = Node::Create("child", &parent);
  child.Stretch();
  child.SetOffsets({10, 20}, {-30, -40});
  // Added after the offsets are set, so it records only the change that the parent causes.
  const SizeWatch& watch = child.AddComponent<SizeWatch>();

  parent.SetSize({300, 200});
  // The offsets take 10 and 30 from the parent's width of 300.
  EXPECT_EQ(watch.widths, std::vector{260.0f});
  // The parent spans -150 to 150 and -100 to 100, so the lower left corner is at -150 + 10 and
  // -100 + 20.
  ExpectNear(child.WorldCorners()[0], {-140, -80});
  ExpectNear(child.WorldCorners()[2], {120, 60});

  child.SetInsetFromEdge(Edge::Top, 8, 44);
  // The top edge lies 8 below the parent's 100.
  ExpectNear(child.WorldCorners()[1], {-140, 92});
  ExpectNear(child.Size(), {260, 44});
}

TEST_F(Placement, ReparentingIntoAMirroredTreeKeepsTheWorldPlacement) {
  Node& mirrored = Node::Create("mirrored");
  mirrored.SetScale({-2, 2});
  mirrored.SetSize({500, 400});
  mirrored.SetAnchoredPosition({30, 0});
  Node& tile = Node::Create("tile");
  // Stretched across its parent, the tile must also have its size corrected when it moves to a
  // parent of another width.
  tile.SetAnchors({0, 0}, {1, 0});
  tile.SetAnchoredPosition({10, 10});
  const auto corners = tile.WorldCorners();

  tile.SetParent(&mirrored, Keep::World);
  for (int i = 0; i < 4; ++i) ExpectNear(tile.WorldCorners()[i], corners[i]);
  // The inverse of the parent's scale undoes the mirroring without any rotation.
  ExpectNear(tile.Scale(), {-0.5f, 0.5f});
  EXPECT_EQ(tile.Rotation(), 0);
}

}  // namespace
}  // namespace tessaly::engine
