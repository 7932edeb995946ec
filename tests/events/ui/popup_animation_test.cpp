/*
 * Compares the show and hide animation of the event popups with expected curves at chosen moments.
 * Each expected motion gives start, end, duration and easing for the dim, the panel's opacity and
 * its scale. The callbacks write into a list, which shows when they run relative to the poses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "events/ui/common_event_core_popup_vc_animation.h"
#include "support/events/events_ui_test.h"
#include "support/ui/popup_poses.h"

namespace tessaly::events {
namespace {

using test::PopupMotion;

// Captures the ease by value, since the returned function outlives this call.
auto Eased(engine::Ease ease) {
  return [ease](float share) { return engine::Evaluate(ease, share); };
}

using CommonPopupAnimation = test::EventsUiTest;

TEST_F(CommonPopupAnimation, TheBodyPopsUpOverTheDimWithTheLibrarysBackEaseAndShrinksAwayInAFifth) {
  const test::PosedPopup popup = test::BuildPopup(
      R"([{"CommonEventCorePopupVcAnimation": {"back": "dim", "content": "panel"}}])", Windows().GetNode(), 0.5f);
  auto& animation = *popup.root->GetComponent<CommonEventCorePopupVcAnimation>();
  std::vector<std::string> calls;
  // The entry depends on the scale at the moment of the call: below 1 means the starting pose was
  // already set when the show logic ran.
  animation.PlayShow([&] { calls.push_back(popup.Pose().scale < 1 ? "show logic" : "show logic before the pose"); },
                     [&] { calls.push_back("shown"); });
  const PopupMotion show{.back = {0, 0.5f, 0.3, Eased(engine::Ease::InOutCirc)},
                         .panel = {0, 1, 0.4, Eased(engine::Ease::OutBack)},
                         .scale = {0.785f, 1, 0.4, Eased(engine::Ease::OutBack)}};
  test::ExpectPoses([&] { return popup.Pose(); }, show, {0.05, 0.1, 0.2, 0.3, 0.35});
  // The last sample is at 0.35 of a 0.4 second show, so this step carries it past its end and lets
  // "shown" arrive.
  RunSeconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"show logic", "shown"}));

  // The hide logic has to run before the panel starts to shrink, so the recorded scale must still
  // be 1.
  animation.PlayHide([&] { calls.push_back("hide logic at scale " + std::to_string(popup.Pose().scale)); },
                     [&] { calls.push_back("hidden"); });
  const PopupMotion hide{.back = {0.5f, 0, 0.2, Eased(engine::Ease::OutCubic)},
                         .panel = {1, 0, 0.2, Eased(engine::Ease::OutCubic)},
                         .scale = {1, 0.785f, 0.2, Eased(engine::Ease::OutCubic)}};
  test::ExpectPoses([&] { return popup.Pose(); }, hide, {0.05, 0.1, 0.15});
  RunSeconds(0.1);
  EXPECT_EQ(calls.at(2), "hide logic at scale " + std::to_string(1.f));
  EXPECT_EQ(calls.at(3), "hidden");
  // The hide fades both values to 0, but once it is over they are back at their shown values.
  EXPECT_EQ(popup.Pose().back, 0.5f);
  EXPECT_EQ(popup.Pose().panel, 1);
}

TEST_F(CommonPopupAnimation, DestroyingItStopsTheShowWhereItIs) {
  const test::PosedPopup popup = test::BuildPopup(
      R"([{"CommonEventCorePopupVcAnimation": {"back": "dim", "content": "panel"}}])", Windows().GetNode(), 0.5f);
  bool shown = false;
  popup.root->GetComponent<CommonEventCorePopupVcAnimation>()->PlayShow([] {}, [&] { shown = true; });
  RunSeconds(0.1);
  const float scale = popup.Pose().scale;
  // Destroyed 0.1 seconds into the show: the scale must stay exactly where it was, and the end
  // callback must not come later.
  popup.root->GetComponent<CommonEventCorePopupVcAnimation>()->Destroy();
  RunSeconds(0.5);
  EXPECT_FALSE(shown);
  EXPECT_EQ(popup.Pose().scale, scale);
}

}  // namespace
}  // namespace tessaly::events
