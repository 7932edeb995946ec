/*
 * Builds small trees of nodes under a root canvas and checks their size, their drawing order and
 * which of them the pointer hits. Targets have one-letter names, so DrawOrder and HitsAt can sum
 * up a whole result in a short string. The two read in opposite directions: drawing goes from back
 * to front, hits from front to back.
 */
#include "support/engine/canvas_test.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/rect_clip.h"
#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "engine/drawing/sprite_mask.h"
#include "engine/input/raycast.h"

namespace tessaly::engine {
namespace {

class Canvases : public test::CanvasTest {
 protected:
  // Gives the node a canvas with its own sorting order, which takes the node and its subtree out
  // of the order of the tree. A negative order puts them behind the rest.
  static Canvas& Lift(Node& node, int order) {
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    return canvas;
  }

  static std::string DrawOrder() {
    DrawList list;
    list.CollectScene();
    std::string names;
    for (const DrawItem& item : list.items) names += item.graphic->GetNode().Name();
    return names;
  }

  std::string HitsAt(Vec2 offset) const {
    std::string names;
    for (const auto& node : RaycastAll(At(offset))) names += node->Name();
    return names;
  }
};

TEST_F(Canvases, ARootCanvasCoversTheScreenAndExpandsAroundItsReference) {
  const Vec2 screen = Device::ScreenSize();
  // The width alone would allow a scale of 2 and the height one of 4. The smaller is used, so the
  // whole reference fits and the canvas is twice as high as it asks.
  root.AddComponent<CanvasScaler>().SetReferenceResolution({screen.x / 2, screen.y / 4});

  EXPECT_EQ(root.Size(), screen / 2);
  EXPECT_EQ(root.GetComponent<Canvas>()->ScaleFactor(), 2);
  const auto corners = root.WorldCorners();
  EXPECT_NEAR(corners[2].y, 5, 1e-4);
  EXPECT_LT(Distance(ScreenCamera::WorldToScreen(corners[0]), {0, 0}), 0.01);
  EXPECT_LT(Distance(ScreenCamera::WorldToViewport(corners[2]), {1, 1}), 1e-4);
  // At a scale of 2, an offset of (20, -40) pixels from the centre is (10, -20) in the canvas.
  EXPECT_LT(Distance(ScreenCamera::ScreenToLocal(root, screen / 2 + Vec2{20, -40}), {10, -20}), 0.01);
}

TEST_F(Canvases, ARootCanvasFollowsTheScreenAlsoIfItChangedWhileHidden) {
  Device::SetProfile(DeviceProfile::Tablet());
  EXPECT_EQ(root.Size(), Device::ScreenSize());
  root.SetActive(false);
  // The root is inactive during the change, so it has to take up the new size when it is activated
  // again.
  Device::Rotate(ScreenOrientation::Landscape);
  root.SetActive(true);
  EXPECT_GT(root.Size().x, root.Size().y);
}

TEST_F(Canvases, ACanvasThatStopsBeingARootGetsItsOwnPlacementBack) {
  Node& window = Node::Create("window");
  window.SetSize({200, 300});
  // Without a parent, the window becomes a root canvas and is fitted to the screen. Its own size
  // must survive that and return once it has a parent.
  window.AddComponent<Canvas>();
  window.SetParent(&root, Keep::Local);
  EXPECT_EQ(window.Size(), (Vec2{200, 300}));
  EXPECT_EQ(window.Scale(), (Vec2{1, 1}));
}

TEST_F(Canvases, SortingCanvasesReorderTheirSubtreesUntilRemoved) {
  Node& a = AddTarget("a", root);
  AddTarget("b", a);
  AddTarget("c", root);
  Node& d = AddTarget("d", root);
  // No canvas stands above this one, so it must not be drawn.
  AddTarget("outside", Node::Create("pool"));
  EXPECT_EQ(DrawOrder(), "abcd");

  Canvas& lifted = Lift(a, 1);
  Canvas& lowered = Lift(d, -1);
  // d comes first with order -1, then c with the root's 0, and then a with 1, which brings its
  // child b along.
  EXPECT_EQ(DrawOrder(), "dcab");

  lowered.SetEnabled(false);
  lifted.Destroy();
  // Disabling its canvas hides d altogether, while destroying the one on a puts a and b back into
  // the order of the tree.
  EXPECT_EQ(DrawOrder(), "abc");
}

TEST_F(Canvases, ALiftedSubtreeTakesInputOnlyWithItsOwnRaycaster) {
  Node& a = AddTarget("a", root);
  AddTarget("b", root);
  EXPECT_EQ(HitsAt({}), "ba");
  Lift(a, 1);
  // The root's raycaster no longer covers a, which has none of its own yet.
  EXPECT_EQ(HitsAt({}), "b");
  Raycaster& raycaster = a.AddComponent<Raycaster>();
  root.GetComponent<Raycaster>()->SetEnabled(false);
  EXPECT_EQ(HitsAt({}), "a");
  raycaster.SetEnabled(false);
  EXPECT_EQ(HitsAt({}), "");
}

TEST_F(Canvases, GroupsMultiplyAlphaAndCanLetThePointerThrough) {
  Node& a = AddTarget("a", root);
  CanvasGroup& outer = a.AddComponent<CanvasGroup>();
  CanvasGroup& inner = AddTarget("b", a).AddComponent<CanvasGroup>();
  outer.SetAlpha(0.5f);
  inner.SetAlpha(0.5f);
  DrawList list;
  list.CollectScene();
  // The second item is b, whose own 0.5 is multiplied by the 0.5 of the group above it.
  EXPECT_EQ(list.items.at(1).alpha, 0.25f);

  outer.SetAlpha(0);
  // Invisible nodes still take the pointer. Only the blocking flag lets it through, and b escapes
  // that flag once it ignores its parent's group.
  EXPECT_EQ(HitsAt({}), "ba");
  outer.SetBlocksRaycasts(false);
  EXPECT_EQ(HitsAt({}), "");
  inner.SetIgnoreParentGroups(true);
  EXPECT_EQ(HitsAt({}), "b");
}

TEST_F(Canvases, ClipsAndMasksCutInputAlsoWhenMirroredButNotWhenLifted) {
  Node& window = AddTarget("w", root);
  window.SetScale({-1, 1});
  // Unmirrored, the child reaches from 0 to 200 to the right of the window's centre. The scale of
  // -1 turns that into -200 to 0, so -150 lies on the child but outside the window.
  Node& wide = AddTarget("a", window, {200, 20}, {100, 0});
  EXPECT_EQ(HitsAt({-150, 0}), "a");

  RectClip& clip = window.AddComponent<RectClip>();
  EXPECT_EQ(HitsAt({-150, 0}), "");
  EXPECT_EQ(HitsAt({-40, 0}), "aw");
  clip.SetEnabled(false);
  window.AddComponent<SpriteMask>();
  EXPECT_EQ(HitsAt({-150, 0}), "");

  // Both the clip and the mask are active now, and the lifted child must escape both. It needs a
  // raycaster of its own to be hit at all.
  clip.SetEnabled(true);
  Lift(wide, 1);
  wide.AddComponent<Raycaster>();
  EXPECT_EQ(HitsAt({-150, 0}), "a");
}

TEST_F(Canvases, PaddingIsInLocalUnitsAndAFlatNodeIsNeverHit) {
  Node& a = AddTarget("a", root);
  a.SetScale(2);
  // At a scale of 2, a padding of 10 moves an edge by 20. The negative left value widens the area
  // and the positive right one narrows it, so -115 is a hit but 85 is not.
  a.GetComponent<Graphic>()->SetRaycastPadding({.left = -10, .right = 10});
  EXPECT_EQ(HitsAt({-115, 0}), "a");
  EXPECT_EQ(HitsAt({-125, 0}), "");
  EXPECT_EQ(HitsAt({85, 0}), "");
  a.SetScale(0);
  EXPECT_EQ(HitsAt({}), "");
}

}  // namespace
}  // namespace tessaly::engine
