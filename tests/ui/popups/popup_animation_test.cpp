/*
 * Plays a popup's show and hide animations and compares sampled poses with the expected curves.
 * Both take two callbacks: one for the logic at the moment the window may change state, one for
 * the end. The hide continues from the shown popup, so the two halves of the test depend on their
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "support/ui/kit_test.h"
#include "support/ui/popup_poses.h"
#include "ui/popups/zor_popup_animation.h"

namespace tessaly::ui {
namespace {

using test::PopupMotion;
using test::PopupPose;

// Captures its arguments by value, so the curve can be kept in a PopupMotion after this returns.
auto Eased(engine::Ease ease, float overshoot = engine::kDefaultOvershoot) {
  return [ease, overshoot](float share) { return engine::Evaluate(ease, share, overshoot); };
}

class ZorPopupAnimationTest : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    popup = test::BuildPopup(R"([{"ZorPopupAnimation": {"back": "dim", "content": "panel"}}])",
                             engine::Node::Create("root"));
    animation = popup.root->GetComponent<ZorPopupAnimation>().Get();
  }

  PopupPose Pose() const { return popup.Pose(); }

  test::PosedPopup popup;
  // Points into popup's node tree and is not owned here.
  ZorPopupAnimation* animation = nullptr;
  std::vector<std::string> calls;
};

TEST_F(ZorPopupAnimationTest, ThePanelPopsUpOverItsDimAndShrinksAwayBackToItsRestingPose) {
  // The scale read inside the callback proves the order: below 1 means the starting pose was set
  // before the logic ran.
  animation->PlayShow([&] { calls.push_back(Pose().scale < 1 ? "show logic" : "show logic before the pose"); },
                      [&] { calls.push_back("shown"); });
  // Start, end, seconds and curve. The dim is done at 0.3 s while the panel goes on to 0.4 s.
  const PopupMotion show{.back = {0, 0.7f, 0.3, Eased(engine::Ease::InOutCirc)},
                         .panel = {0, 1, 0.4, Eased(engine::Ease::OutBack, 2)},
                         .scale = {0.785f, 1, 0.4, Eased(engine::Ease::OutBack, 2)}};
  test::ExpectPoses([&] { return Pose(); }, show, {0.05, 0.1, 0.2, 0.3, 0.35});
  EXPECT_EQ(calls, std::vector<std::string>{"show logic"});
  // The last sample was at 0.35 s, so this reaches 0.45 s, past the panel's end, and "shown"
  // arrives.
  RunSeconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"show logic", "shown"}));

  animation->PlayHide([&] { calls.push_back("hide logic at " + std::to_string(Pose().back)); },
                      [&] { calls.push_back("hidden"); });
  const PopupMotion hide{.back = {0.7f, 0, 0.2, Eased(engine::Ease::OutCubic)},
                         .panel = {1, 0, 0.2, Eased(engine::Ease::OutCubic)},
                         .scale = {1, 0.785f, 0.2, Eased(engine::Ease::OutCubic)}};
  test::ExpectPoses([&] { return Pose(); }, hide, {0.05, 0.1, 0.15});
  RunSeconds(0.1);
  // The dim's own alpha, the panel's full alpha and its size are back before the hide logic runs.
  EXPECT_EQ(calls.at(2), "hide logic at " + std::to_string(0.7f));
  EXPECT_EQ(calls.at(3), "hidden");
  EXPECT_EQ(Pose().panel, 1);
  EXPECT_EQ(Pose().scale, 1);
}

}  // namespace
}  // namespace tessaly::ui
