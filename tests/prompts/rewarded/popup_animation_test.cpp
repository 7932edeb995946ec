/*
 * Plays the rewarded popup's show and hide animations in turn on one popup and compares its poses
 * at given moments with expected curves. Each expected motion is written as start, end, seconds
 * and easing.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "prompts/rewarded/popup/rewarded_popup_animation.h"
#include "support/prompts/rewarded_test.h"
#include "support/ui/popup_poses.h"

namespace tessaly::prompts {
namespace {

using test::PopupMotion;

auto Eased(engine::Ease ease, float overshoot = engine::kDefaultOvershoot) {
  return [ease, overshoot](float share) { return engine::Evaluate(ease, share, overshoot); };
}

using RewardedPopupAnimationTest = test::RewardedTest;

TEST_F(RewardedPopupAnimationTest, TheCentredPopupPopsUpOverAnOpaqueDimAndShrinksAway) {
  const test::PosedPopup popup = test::BuildPopup(R"([{"RewardedPopupAnimation":
      {"background": "dim", "content": "panel", "contentRt": "panel", "fullRt": "."}}])",
                                                  Windows().GetNode());
  auto& animation = *popup.root->GetComponent<RewardedPopupAnimation>();
  int shown = 0;
  animation.PlayShow([] {}, [&] { ++shown; });
  const PopupMotion show{.back = {0, 1, 0.3, Eased(engine::Ease::InOutCirc)},
                         .panel = {0, 1, 0.4, Eased(engine::Ease::OutBack, 2)},
                         .scale = {0.785f, 1, 0.4, Eased(engine::Ease::OutBack, 2)}};
  // The last sample is at 0.35 seconds. The further 0.1 passes the 0.4 that the panel needs, so
  // the callback is due by then.
  test::ExpectPoses([&] { return popup.GroupPose(); }, show, {0.05, 0.1, 0.2, 0.3, 0.35});
  RunSeconds(0.1);
  EXPECT_EQ(shown, 1);

  int hidden = 0;
  // The two callbacks add 10 and 1, so 11 proves that each ran exactly once.
  animation.PlayHide([&] { hidden += 10; }, [&] { ++hidden; });
  const PopupMotion hide{.back = {1, 0, 0.2, Eased(engine::Ease::OutCubic)},
                         .panel = {1, 0, 0.2, Eased(engine::Ease::OutCubic)},
                         .scale = {1, 0.785f, 0.2, Eased(engine::Ease::OutCubic)}};
  test::ExpectPoses([&] { return popup.GroupPose(); }, hide, {0.05, 0.1, 0.15});
  RunSeconds(0.1);
  EXPECT_EQ(hidden, 11);
  EXPECT_EQ(popup.GroupPose().back, 0);
  // Only the dim stays at 0 after hiding. The panel's alpha and scale return to 1 instead of
  // keeping their end values of 0 and 0.785.
  EXPECT_EQ(popup.GroupPose().panel, 1);
  EXPECT_EQ(popup.GroupPose().scale, 1);
}

}  // namespace
}  // namespace tessaly::prompts
