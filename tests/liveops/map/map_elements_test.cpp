/*
 * Builds the pieces of an event's map from small JSON templates and checks how they look and move:
 * the lock, the clouds, the bridge that joins the two, a level button with its badge, and the
 * background. A test instantiates a template under one shared root, calls Setup first, then
 * changes the state and lets time run with RunSeconds before it reads node positions, colours and
 * callback counts. The durations and offsets in the templates are what the expected times and
 * positions are worked out from, so the two must change together. Checks placed before RunSeconds
 * are about what happens at once, and those after it about how an animation ends.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/layout/fitters.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/map/badge_controller.h"
#include "liveops/map/clouds_controller.h"
#include "liveops/map/locker_controller.h"
#include "liveops/map/map_background_controller.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_level.h"
#include "liveops/map/map_stage_bridge.h"
#include "support/engine/json_template.h"
#include "support/liveops/live_ops_test.h"
#include "ui/gradients/ui_gradient.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using BridgeState = MapStageBridge::StageBridgeAnimationState;

/// A lock with short steps: the shackle lifts 10 up, swings 12 aside, and the lock fades.
constexpr std::string_view kLock = R"({"name": "lock", "components": ["CanvasGroup", {"LockerController": {
    "lockerCG": ".", "lockerArc": "arc", "lockerText": "text",
    "lockerArcStartPosY": 10, "lockerArcFinishPosY": 20, "lockerArcDurationY": 0.2,
    "lockerArcStartPosX": 0, "lockerArcFinishPosX": 12, "lockerArcDurationX": 0.2, "lockerDurationAlpha": 0.2}}],
  "children": [{"name": "arc"}, {"name": "text", "components": ["Label"]}]})";

/// Banks that open to -100 on a phone, -200 on a tablet and -300 on a tablet held sideways.
constexpr std::string_view kClouds = R"({"name": "clouds", "components": [{"CloudsController": {
    "cloudsLeft": "left", "cloudsRight": "right", "solidClouds": ["left/solid"], "transparentClouds": ["left/soft"],
    "unlockedPosPhone": -100, "unlockedPosTablet": -200, "unlockedPosTabletLandscape": -300,
    "percentScreenTopPhone": 0.1, "percentScreenBottomPhone": 0.5}}],
  "children": [{"name": "left", "children": [{"name": "solid", "components": ["Image"]},
                                             {"name": "soft", "components": ["Image"]}]},
               {"name": "right"}]})";

// The sprite's rectangle covers the whole texture, so its aspect ratio is simply width over
// height. The pixels are never filled in, as the tests depend on the size or on there being a
// sprite at all.
base::Ref<engine::Sprite> Picture(int width, int height) {
  return engine::CreateAsset<engine::Sprite>(engine::CreateAsset<engine::Texture>(width, height),
                                             engine::Rect{0, 0, float(width), float(height)});
}

class MapElements : public LiveOpsTest {
 protected:
  // Instantiates the template under the root and hands back a component of its top node. The
  // result of GetComponent is dereferenced unchecked, so T must be among the components that the
  // template lists on that node.
  template <class T>
  T& Make(std::string_view json) {
    return *InstantiateJson(json, root).GetComponent<T>();
  }

  // Parent of everything that Make builds, so paths such as "lock/arc" start from here. A test
  // that builds several nodes of one name reaches them through the references Make returned
  // instead.
  engine::Node& root = engine::Node::Create("root");
};

TEST_F(MapElements, AnUnlockLiftsAndSwingsTheShackleThenFadesTheLock) {
  auto& lock = Make<LockerController>(kLock);
  // Starts locked, which puts the shackle at lockerArcStartPosX and lockerArcStartPosY, (0, 10),
  // with no time run.
  lock.Setup(false, "2/3");
  const engine::Node& arc = *root.Find("lock/arc");
  EXPECT_EQ(lock.State(), LockerState::Locked);
  EXPECT_EQ(arc.AnchoredPosition(), (engine::Vec2{0, 10}));

  std::vector<LockerAnimationState> steps;
  int done = 0;
  lock.SetState(
      true, true, [&](LockerAnimationState step) { steps.push_back(step); }, [&] { ++done; });
  EXPECT_TRUE(lock.IsOnAnimation());
  // Asked anything while it moves, the lock calls nobody back.
  int dropped = 0;
  // One animated and one immediate request, both for the opposite state: neither may interrupt the
  // unlock, and their callbacks are lost, not queued. A caller that waits for its completion has
  // to look at IsOnAnimation first.
  lock.SetState(
      false, true, [&](LockerAnimationState) { ++dropped; }, [&] { ++dropped; });
  lock.SetState(false, false, nullptr, [&] { ++dropped; });
  // The lift takes the first 0.2 s and the swing the next 0.2 s, so at 0.3 s the shackle is fully
  // up at 20 and still swinging.
  RunSeconds(0.3);
  EXPECT_GT(arc.AnchoredPosition().y, 19.9f) << "lifted first";
  // This makes 0.8 s in all, past the 0.6 s of the three steps together.
  RunSeconds(0.5);
  EXPECT_EQ(steps, (std::vector{LockerAnimationState::Start, LockerAnimationState::ArcY, LockerAnimationState::ArcX,
                                LockerAnimationState::Alpha}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(lock.State(), LockerState::Unlocked);
  EXPECT_FLOAT_EQ(root.Find("lock")->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
  EXPECT_EQ(arc.AnchoredPosition(), (engine::Vec2{12, 20}));

  // The state it has already: only the completion, at once.
  steps.clear();
  lock.SetState(
      true, true, [&](LockerAnimationState step) { steps.push_back(step); }, [&] { ++done; });
  // No time has run since the request, so the second completion came from within the SetState call
  // itself.
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(lock.IsOnAnimation());

  // Locking plays the steps backwards.
  lock.SetState(
      false, true, [&](LockerAnimationState step) { steps.push_back(step); }, [&] { ++done; });
  RunSeconds(1);
  // Start comes first in both directions; only the three moving steps are reversed. The fade has
  // to be undone first for the shackle's way back to be seen.
  EXPECT_EQ(steps, (std::vector{LockerAnimationState::Start, LockerAnimationState::Alpha, LockerAnimationState::ArcX,
                                LockerAnimationState::ArcY}));
  EXPECT_EQ(lock.State(), LockerState::Locked);
  EXPECT_EQ(arc.AnchoredPosition(), (engine::Vec2{0, 10}));
}

TEST_F(MapElements, ABridgeTellsTheStepsOfItsUnlockAndRefusesAnAnimatedLock) {
  // The lock and the clouds are joined in as children of the bridge, under the names that
  // lockerController and cloudsController refer to. Renaming either template's top node would
  // break those references.
  auto& bridge = Make<MapStageBridge>(std::string(R"({"name": "bridge", "components": [{"MapStageBridge": {
      "mapElementHeight": 140, "lockerController": "lock", "cloudsController": "clouds"}}], "children": [)") +
                                      std::string(kLock) + ", " + std::string(kClouds) + "]}");
  bridge.Setup(0, "2/3", false, false, false, engine::Color::White(), engine::Color::White());
  // The bridge hands its text on to the lock's label.
  EXPECT_EQ(root.Find("bridge/lock/text")->GetComponent<engine::Label>()->Text(), "2/3");

  std::vector<BridgeState> states;
  // The bridge is locked already, so this asks for no change. A lock asked the same would call its
  // completion at once, but the bridge reports no state, not even Done.
  bridge.SetState(false, true, [&](BridgeState state) { states.push_back(state); });
  RunSeconds(1);
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(bridge.Locker()->State(), LockerState::Locked);

  bridge.SetState(true, true, [&](BridgeState state) { states.push_back(state); });
  // The bridge counts as unlocked as soon as it is asked, before any step of the animation has
  // played.
  EXPECT_TRUE(bridge.IsUnlocked());
  RunSeconds(1);
  // The lock's own 0.6 s run falls between LockerUnlock and LockerDone, so a listener can tell the
  // lock's end from that of the whole bridge.
  EXPECT_EQ(states,
            (std::vector{BridgeState::Start, BridgeState::LockerUnlock, BridgeState::LockerDone, BridgeState::Done}));
}

TEST_F(MapElements, CloudsPartAsTheViewScrollsPastTheirBridgeOnceItIsOpen) {
  auto& clouds = Make<CloudsController>(kClouds);
  const engine::Color soft{1, 1, 1, 0.5f};
  clouds.Setup(false, false, false, soft, engine::Color::White());
  EXPECT_EQ(root.Find("clouds/left/soft")->GetComponent<engine::Image>()->GetColor(), soft);
  // A bridge at 1000 in a 400-high view over 3000: the banks part between 0.32 (top, 0.1) and 0.4 (bottom, 0.5).
  clouds.ApplyScrollRectValues(400, 3000, 1000);
  // The view can scroll 3000 - 400 = 2600. The top line lies 0.1 of the view below its upper edge,
  // 360 above the lower one, so the bridge meets it at 1000 - 360 = 640, about 0.246 of the way.
  // The bottom line at 0.5 is met at 1000 - 200 = 800, about 0.308.
  EXPECT_NEAR(clouds.TopPercent(), 640.0f / 2600, 1e-6);
  EXPECT_NEAR(clouds.BottomPercent(), 800.0f / 2600, 1e-6);
  const engine::Node& left = *root.Find("clouds/left");
  const engine::Node& right = *root.Find("clouds/right");

  clouds.SetPercent(0.9f, false);
  EXPECT_EQ(clouds.State(), CloudsController::ViewState::None) << "a locked stage keeps its clouds";
  clouds.SetState(true);
  // The same percentage as before, now that the stage is open: 0.9 is past the bottom threshold,
  // so the banks go all the way to the phone's -100, with the right bank mirrored to 100. Without
  // animation they are there at once.
  clouds.SetPercent(0.9f, false);
  EXPECT_EQ(clouds.State(), CloudsController::ViewState::Unlocked);
  EXPECT_FLOAT_EQ(left.AnchoredPosition().x, -100);
  EXPECT_FLOAT_EQ(right.AnchoredPosition().x, 100);

  // Between the thresholds the opening follows the scroll in proportion: halfway between them
  // gives half of -100.
  const float middle = (clouds.TopPercent() + clouds.BottomPercent()) / 2;
  clouds.SetPercent(middle, true);
  RunSeconds(0.2);
  EXPECT_EQ(clouds.State(), CloudsController::ViewState::Mid);
  EXPECT_NEAR(left.AnchoredPosition().x, -50, 0.01);
  EXPECT_NEAR(right.AnchoredPosition().x, 50, 0.01);

  // Below the top threshold the banks close again although the stage stays unlocked; ViewState
  // tells where the clouds are, not whether the stage is open.
  clouds.SetPercent(0, true);
  RunSeconds(0.1);
  EXPECT_EQ(clouds.State(), CloudsController::ViewState::Locked);
  EXPECT_FLOAT_EQ(left.AnchoredPosition().x, 0);

  // Equal thresholds (a map that does not scroll) leave the banks open between them.
  clouds.ApplyScrollRectValues(400, 300, 1000);
  // The content, 300, is shorter than the view, 400, so there is no scroll range to divide by and
  // both thresholds become 0.
  EXPECT_EQ(clouds.TopPercent(), 0);
  EXPECT_EQ(clouds.BottomPercent(), 0);
  // The same 0 closed the banks above, when the top threshold was about 0.246. Now it equals both
  // thresholds, and open wins over closed.
  clouds.SetPercent(0, true);
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(left.AnchoredPosition().x, -100);
}

TEST_F(MapElements, TheCloudsOpenWideOnABiggerScreen) {
  struct Case {
    bool tablet, landscape;
    float open;
  };
  // Landscape counts on a tablet only: a phone held sideways still opens to -100.
  for (const Case& device :
       {Case{false, false, -100}, Case{false, true, -100}, Case{true, false, -200}, Case{true, true, -300}}) {
    auto& clouds = Make<CloudsController>(kClouds);
    clouds.Setup(true, device.tablet, device.landscape, engine::Color::White(), engine::Color::White());
    EXPECT_EQ(clouds.GetPos(true), device.open) << device.tablet << device.landscape;
    EXPECT_EQ(clouds.GetPos(false), 0);
    // The first of the pair is the top percentage. The template sets 0.1 for a phone and nothing
    // for a tablet, so 0.04 is the component's own default.
    EXPECT_EQ(clouds.GetScreenPercents().first, device.tablet ? 0.04f : 0.1f);
  }
}

/// A level with a badge that flies 30 up over 0.2 s and shrinks over 0.2 s.
constexpr std::string_view kLevel = R"({"name": "level", "rect": {"size": [60, 60]},
  "components": [{"Image": {"raycastTarget": true}}, "Button",
    {"BadgeController": {"badge": "badge", "animationBadgeUpPositionStart": 10, "animationBadgeUpPositionFinish": 40,
                         "animationBadgeUpDuration": 0.2, "animationBadgeScaleDuration": 0.2}},
    {"MapLevel": {"badge": ".", "button": ".", "contentImage": "states/content", "statesParent": "states",
                  "textTemplate": "number", "textParent": "states/text", "innerImageHolder": "states/inner",
                  "lockedSize": [40, 40], "currentSize": [4, 4], "doneSizeOut": [-4, -4], "doneSizeInner": [20, 18],
                  "lockedColor": "#808080"}}],
  "children": [{"name": "states", "rect": "stretch", "children": [{"name": "content", "rect": "stretch", "components": ["Image"]},
                                                         {"name": "inner"}, {"name": "text", "rect": "stretch"}]},
               {"name": "badge", "rect": {"position": [0, 10]}},
               {"name": "number", "active": false, "components": ["Label"]}]})";

class MapLevels : public MapElements {
 protected:
  // Makes the level with index 4 in the Current state, with a badge only if a picture is passed.
  // Its map node has no level holders, since the level is tested by itself.
  MapLevel& MakeLevel(bool withBadge) {
    MapNode& node = Make<MapNode>(R"({"components": [{"MapNode": {"mapElementHeight": 10, "levelHolders": []}}]})");
    MapLevel& level = Make<MapLevel>(kLevel);
    level.Setup(node, 4, MapLevelStateType::Current, withBadge ? Picture(4, 4) : nullptr,
                [this](std::int32_t index, engine::Node&) { clicks.push_back(index); });
    return level;
  }

  // Indices passed to the click handler, in order of the taps.
  std::vector<std::int32_t> clicks;
};

TEST_F(MapLevels, EachStateHasItsOwnLookAndOnlyTheCurrentOneTakesTaps) {
  MapLevel& level = MakeLevel(false);
  const engine::Node& content = *level.GetNode().Find("states/content");
  const auto& button = *level.GetNode().GetComponent<engine::Button>();
  // The template's text node has no label of its own. The one found here was made from the
  // inactive "number" node that textTemplate names.
  const auto number = level.GetNode().Find("states/text")->GetComponentInChildren<engine::Label>();
  ASSERT_TRUE(number);
  // Players see levels counted from 1, so index 4 reads "5".
  EXPECT_EQ(number->Text(), "5");
  EXPECT_TRUE(button.Interactable());
  EXPECT_EQ(content.AnchorMax(), (engine::Vec2{1, 1}));
  // With stretched anchors the size is added to the parent's, so 4 makes the content slightly
  // larger than the level and the -4 of a done level slightly smaller. A locked level has its
  // anchors at the centre, where 40 by 40 is the size itself.
  EXPECT_EQ(content.SizeDelta(), (engine::Vec2{4, 4}));

  level.SetState(MapLevelStateType::Locked, false, nullptr);
  EXPECT_FALSE(button.Interactable());
  EXPECT_FALSE(number->GetNode().IsActive());
  EXPECT_EQ(content.AnchorMax(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(content.SizeDelta(), (engine::Vec2{40, 40}));
  EXPECT_EQ(content.GetComponent<engine::Image>()->GetColor(), engine::Color::Rgb(0x808080));

  level.SetState(MapLevelStateType::Done, false, nullptr);
  const engine::Node& inner = *level.GetNode().Find("states/inner");
  EXPECT_TRUE(inner.IsActive());
  // The inner node has no Image in the template, so the level adds it.
  EXPECT_TRUE(inner.GetComponent<engine::Image>());
  EXPECT_EQ(inner.SizeDelta(), (engine::Vec2{20, 18}));
  EXPECT_EQ(content.SizeDelta(), (engine::Vec2{-4, -4}));
  EXPECT_FALSE(button.Interactable());

  level.SetState(MapLevelStateType::Hidden, false, nullptr);
  EXPECT_FALSE(level.GetNode().IsActive());
}

TEST_F(MapLevels, TheCurrentLevelPulsesAndRestsWhilePressed) {
  MapLevel& level = MakeLevel(false);
  const engine::Node& states = level.GetProgressBarParent();
  EXPECT_TRUE(level.IsPulsing());
  RunSeconds(0.2);
  EXPECT_GT(states.Scale().x, 1.05f);
  // Set Current again, the pulse starts over from rest.
  level.SetState(MapLevelStateType::Current, false, nullptr);
  // Checked before time runs: setting the state puts the scale back to 1 at once, so a repeated
  // Current does not build on a half-grown pulse.
  EXPECT_FLOAT_EQ(states.Scale().x, 1);
  RunSeconds(0.1);
  EXPECT_GT(states.Scale().x, 1);

  // A press stops the pulse and restores the scale at once, and the release starts it again
  // because the level is still Current.
  level.OnPointerDown({});
  EXPECT_FALSE(level.IsPulsing());
  EXPECT_FLOAT_EQ(states.Scale().x, 1);
  level.OnPointerUp({});
  EXPECT_TRUE(level.IsPulsing());

  // Raises the button's event directly, without going through pointer input. The handler gets the
  // index, 4, not the number shown.
  level.GetNode().GetComponent<engine::Button>()->Clicked.Raise();
  EXPECT_EQ(clicks, std::vector<std::int32_t>{4});
  level.SetState(MapLevelStateType::Done, false, nullptr);
  EXPECT_FALSE(level.IsPulsing());
  EXPECT_FLOAT_EQ(states.Scale().x, 1);
}

TEST_F(MapLevels, AWonLevelsMedalFliesOffOnlyWhenAnimated) {
  MapLevel& still = MakeLevel(true);
  EXPECT_TRUE(still.Badge()->IsShow());
  int called = 0;
  // Without animation the badge is hidden at once and the callback is dropped, so a caller must
  // not wait for it here.
  still.SetState(MapLevelStateType::Done, false, [&] { ++called; });
  EXPECT_FALSE(still.GetNode().Find("badge")->IsActive());
  RunSeconds(1);
  EXPECT_EQ(called, 0) << "no callback without animation";

  MapLevel& animated = MakeLevel(true);
  const engine::Node& badge = *animated.GetNode().Find("badge");
  animated.SetState(MapLevelStateType::Done, true, [&] { ++called; });
  // The flight from 10 to 40 ends at 0.2 s and the shrinking at 0.4 s, so at 0.25 s the badge is
  // up but the callback is still due.
  RunSeconds(0.25);
  EXPECT_EQ(called, 0);
  EXPECT_GT(badge.AnchoredPosition().y, 35) << "flown up";
  RunSeconds(0.3);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(badge.IsActive());
  // Once hidden, the badge is back at its starting height and full scale, so showing it again
  // would not begin from the end of the flight.
  EXPECT_FLOAT_EQ(badge.AnchoredPosition().y, 10);
  EXPECT_FLOAT_EQ(badge.Scale().x, 1);

  // Without a medal the change is at once.
  MapLevel& plain = MakeLevel(false);
  plain.SetState(MapLevelStateType::Done, true, [&] { ++called; });
  // The callback came within the call, as there was no badge to wait for. It is the animated flag
  // that decides whether it comes, and the badge only when.
  EXPECT_EQ(called, 2);
}

TEST_F(MapElements, AMapWithOnePictureShowsItAtItsOwnRatioInPlaceOfTheGradient) {
  auto& background = Make<MapBackgroundController>(R"({"name": "back", "components": [{"MapBackgroundController": {
      "gradientGO": "gradient", "gradient": "gradient", "backImageGO": "picture", "backImageSprite": "picture",
      "ratioFitter": "picture"}}],
    "children": [{"name": "gradient", "components": ["Image", "UIGradient"]},
                 {"name": "picture", "components": ["Image", {"AspectRatioFitter": {"mode": "WidthControlsHeight"}}]}]})");
  const engine::Color top = engine::Color::Rgb(0xDDEFF6);
  const engine::Color bottom = engine::Color::Rgb(0x9FD98B);
  background.Setup(MapType::WithBackObjects, top, bottom, nullptr, engine::Color::White());
  EXPECT_TRUE(root.Find("back/gradient")->IsActive());
  EXPECT_FALSE(root.Find("back/picture")->IsActive());
  EXPECT_EQ(root.Find("back/gradient")->GetComponent<ui::UIGradient>()->Color1, top);
  EXPECT_EQ(root.Find("back/gradient")->GetComponent<ui::UIGradient>()->Color2, bottom);

  // 200 by 800 gives the ratio 0.25 expected of the fitter below.
  const auto picture = Picture(200, 800);
  // The gradient's colours are passed here too, but the picture takes its place; the last colour
  // tints the picture.
  background.Setup(MapType::WithBackImage, top, bottom, picture, bottom);
  EXPECT_FALSE(root.Find("back/gradient")->IsActive());
  const engine::Node& shown = *root.Find("back/picture");
  EXPECT_TRUE(shown.IsActive());
  EXPECT_FLOAT_EQ(shown.GetComponent<engine::AspectRatioFitter>()->AspectRatio(), 0.25f);
  EXPECT_EQ(shown.GetComponent<engine::Image>()->GetColor(), bottom);
}

}  // namespace
}  // namespace tessaly::test
