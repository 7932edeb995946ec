/*
 * Plays a popup's show and hide animations on a test popup and compares its pose with expected
 * motions at sampled moments. The fixture builds the popup under the windows node and keeps its
 * animation component. A test starts an animation, moves through the sampled times, then runs past
 * the end and checks the callbacks recorded in a shared list. The hide test first lets a show
 * finish, because a hide starts from the fully shown pose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_challenge/screens/module_motions.h"
#include "engine/tween/curve.h"
#include "support/daily_challenge/daily_challenge_test.h"
#include "support/ui/popup_poses.h"

namespace tessaly::daily_challenge {
namespace {

using test::PopupMotion;
using test::PopupPose;

float Linear(float share) {
  return share;
}

class PopupAnimationTest : public test::DailyChallengeTest {
 protected:
  void SetUp() override {
    DailyChallengeTest::SetUp();
    popup = test::BuildPopup(
        R"([{"PopupDefaultAnimation": {"background": "dim", "contentGroup": "panel", "content": "panel"}}])",
        Windows().GetNode(), 0.6f);
    animation = popup.root->GetComponent<PopupDefaultAnimation>().Get();
  }

  PopupPose Pose() const { return popup.Pose(); }

  test::PosedPopup popup;
  PopupDefaultAnimation* animation = nullptr;
  std::vector<std::string> calls;
};

TEST_F(PopupAnimationTest, TheShowDarkensAndFadesEvenlyWhileTheContentGrowsPastItsSize) {
  const engine::Curve grow = engine::Curve::Bezier(0.23f, 1.56f, 0.57f, 1.24f);
  // Records whether the scale was still exactly 1 when the show logic ran. The tween starts from
  // 0.8, so the second text would mean the content had already been touched.
  animation->PlayShow([&] { calls.push_back(Pose().scale == 1 ? "show logic" : "show logic after a tween"); },
                      [&] { calls.push_back("complete"); });
  EXPECT_EQ(calls, std::vector<std::string>{"show logic"});
  const PopupMotion show{.back = {0, 0.6f, 0.3, Linear},
                         .panel = {0, 1, 0.25, Linear},
                         .scale = {0.8f, 1, 0.4, [&](float share) { return grow.Evaluate(share); }}};
  test::ExpectPoses([&] { return Pose(); }, show, {0.05, 0.1, 0.2, 0.25, 0.3, 0.35});
  // At 0.35 s the back and the panel are done, but the scale runs for 0.4 s, so completion is
  // still pending.
  EXPECT_EQ(calls.size(), 1u);
  RunSeconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"show logic", "complete"}));
  EXPECT_FLOAT_EQ(Pose().back, 0.6f);
  EXPECT_FLOAT_EQ(Pose().scale, 1);
}

TEST_F(PopupAnimationTest, TheHideEndsWithTheDarkeningAfterTheContentHasShrunkAndGone) {
  const engine::Curve shrink = engine::Curve::Bezier(0.64f, 0.04f, 0.35f, 1);
  animation->PlayShow([] {}, [] {});
  // Half a second outlasts the show's longest tween of 0.4 s.
  RunSeconds(0.5);
  animation->PlayHide([&] { calls.push_back("hide logic"); }, [&] { calls.push_back("complete"); });
  const PopupMotion hide{.back = {0.6f, 0, 0.3, Linear},
                         .panel = {1, 0, 0.2, Linear},
                         .scale = {1, 0.8f, 0.2, [&](float share) { return shrink.Evaluate(share); }}};
  test::ExpectPoses([&] { return Pose(); }, hide, {0.05, 0.1, 0.15, 0.2, 0.25});
  // The content is gone at 0.2 s, yet both callbacks wait for the back, which fades until 0.3 s.
  EXPECT_TRUE(calls.empty());
  RunSeconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"hide logic", "complete"}));
  EXPECT_EQ(Pose().back, 0);
  EXPECT_FLOAT_EQ(Pose().scale, 0.8f);
}

}  // namespace
}  // namespace tessaly::daily_challenge
