/*
 * Drives the sample banner through its states, and the default animation by itself, with game time
 * stopped. SetUp sets the time scale to 0, so whatever moves here does so on real time. Callbacks
 * append their state to one string, which shows both their order and how often they ran. Frame
 * counts come in pairs, one just before a motion ends and one just after.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/scene/time.h"
#include "showcase/sample_banner.h"
#include "support/ui/showcase_test.h"
#include "ui/banner/default_banner_animation.h"

namespace tessaly::test {
namespace {

using enum ui::BannerState;

class Banner : public ShowcaseTest {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    banner = ShowOnBlankWindow("showcase/samples/banner").GetComponent<showcase::SampleBanner>();
    // The page gets its first frames before time is stopped.
    RunFrames(2);
    engine::Time::SetScale(0);
  }

  engine::Node& Root() { return banner->GetRoot(); }
  float Alpha() { return Root().GetComponent<engine::CanvasGroup>()->Alpha(); }
  void Set(ui::BannerState state, bool animated = true) {
    banner->SetBannerState(state, animated, [this, state] { calls += base::EnumName(state) + " "; });
  }

  base::Ref<showcase::SampleBanner> banner;
  std::string calls;
};

TEST_F(Banner, ItShrinksInAndFadesOutOnRealTime) {
  Set(Active);
  EXPECT_EQ(Root().Scale().x, 1.3f);
  EXPECT_EQ(Alpha(), 0);
  RunFrames(46);
  EXPECT_GT(Root().Scale().x, 1);
  EXPECT_EQ(calls, "");
  // The show ends between frames 46 and 50, so its callback is still absent before these four.
  RunFrames(4);
  EXPECT_EQ(Root().Scale().x, 1);

  for (const auto state : {Active, Loading, ActiveStub, Hidden}) Set(state);
  RunFrames(46);
  // The states are set back to back. Loading has reported nothing, and Hidden reports when the
  // fade ends, four frames on.
  EXPECT_EQ(calls, "Active ActiveStub ");
  EXPECT_LT(Alpha(), 0.1f);
  RunFrames(4);
  EXPECT_FALSE(Root().IsActive());
  EXPECT_EQ(calls, "Active ActiveStub Hidden ");
  EXPECT_THROW(Set(None), base::ArgumentOutOfRangeError);
}

TEST_F(Banner, AHideDuringAShowRunsEachCallbackOnce) {
  for (const bool animated : {true, false}) {
    calls.clear();
    Set(Active);
    RunFrames(10);
    Set(Hidden, animated);
    // Far longer than either motion, so a late completion of the interrupted show would add a
    // second "Active".
    RunFrames(120);
    EXPECT_EQ(calls, "Active Hidden ");
    EXPECT_FALSE(Root().IsActive());
  }
}

TEST_F(Banner, ViewsAreSwappedWhileItIsClearOrWhenTheChangeIsCutShort) {
  Set(Active, false);
  Tap(FindNode("buttons/change"));
  // Near the midpoint the banner is almost clear and the other view is already in place; another
  // 49 frames bring it back to full alpha.
  RunFrames(49);
  EXPECT_LT(Alpha(), 0.2f);
  EXPECT_TRUE(IsShown("banner/other"));
  RunFrames(49);
  EXPECT_EQ(Alpha(), 1);

  Tap(FindNode("buttons/change"));
  // Hiding in mid-change finishes the swap at once: the main view is active again though no fade
  // has completed.
  banner->Hide();
  EXPECT_TRUE(FindNode("banner/main").IsActive());
  EXPECT_FALSE(Root().IsActive());
  EXPECT_EQ(banner->Callbacks(), 2);
}

TEST_F(Banner, WithoutAGroupItOnlyShrinksAndHidesAtOnce) {
  engine::Node& plain = engine::Node::Create("plain");
  plain.SetActive(false);
  const auto animation = std::make_shared<ui::DefaultBannerAnimation>(plain, nullptr);
  animation->Show(true, nullptr);
  EXPECT_EQ(plain.Scale().x, 1.3f);
  // There is no group to fade, so the node goes inactive within the call, even though an animated
  // hide was asked for.
  animation->Hide(true, nullptr);
  EXPECT_FALSE(plain.IsActive());
}

TEST_F(Banner, APopComesFromHalfItsSizePastItsOwnAndBackFromAFaintStart) {
  engine::Node& plain = engine::Node::Create("plain");
  engine::CanvasGroup& group = plain.AddComponent<engine::CanvasGroup>();
  plain.SetActive(false);
  const auto animation = std::make_shared<ui::DefaultBannerAnimation>(plain, &group, ui::BannerMotion::Pop());
  int shown = 0;
  animation->Show(true, [&] { ++shown; });
  EXPECT_FLOAT_EQ(plain.Scale().x, 0.5f);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.15f);
  // Linear: at 0.7 of 0.3 s it has grown to 1.05, and at the end it is back at 1.
  RunSeconds(0.21);
  EXPECT_NEAR(plain.Scale().x, 1.05f, 0.02f);
  // At 0.7 of the way alpha is 0.15 + 0.85 * 0.7 = 0.745; the tolerance allows for whole frames.
  EXPECT_NEAR(group.Alpha(), 0.15f + 0.85f * 0.7f, 0.03f);
  // 0.21 + 0.15 = 0.36 s, past the 0.3 s of the motion, so the callback has run once.
  RunSeconds(0.15);
  EXPECT_FLOAT_EQ(plain.Scale().x, 1);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  EXPECT_EQ(shown, 1);
  animation->Hide(true, nullptr);
  RunSeconds(0.35);
  EXPECT_FALSE(plain.IsActive());
}

}  // namespace
}  // namespace tessaly::test
