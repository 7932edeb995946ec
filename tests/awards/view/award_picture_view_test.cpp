/*
 * Drives one picture view through showing, hiding, disabling and destruction while the real
 * manager loads thumbnails. The view requests a picture a frame after Show, and the answer may
 * come when it is no longer wanted. Besides the view's state, the tests watch the manager's count
 * of loaded pictures, which returns to 0 only when every holder has given its picture back. A test
 * that calls Hold is such a holder itself.
 */
#include "awards/view/award_picture_view.h"
#include "awards/pictures/award_pictures.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "support/awards/awards_window_test.h"

namespace tessaly::test {
namespace {

using awards::AwardPictureView;
using State = AwardPictureView::State;

class AwardPictureViewTest : public AwardsWindowTest {
 protected:
  void SetUp() override {
    AwardsWindowTest::SetUp();
    StartAwards();
    _view = ShowOnBlankWindow("awards/view/picture").GetComponent<AwardPictureView>();
  }

  AwardPictureView& View() { return *_view; }
  // A disabled image counts as showing nothing, even if a sprite is still assigned to it.
  base::Ref<engine::Sprite> Shown() {
    const auto& picture = _view->GetNode().Find("icon")->GetComponent<engine::Image>();
    return picture->IsEnabled() ? picture->GetSprite() : nullptr;
  }
  std::size_t InMemory() { return Awards.Manager().Pictures().LoadedCount(); }
  /// The manager's picture of the award, which the test then holds too.
  base::Ref<engine::Sprite> Hold(std::uint32_t awardId) {
    base::Ref<engine::Sprite> held;
    Awards.Manager().ProvideSprite(awardId, awards::AwardResourceType::Thumbnail,
                                   [&](base::Ref<engine::Sprite> sprite) { held = sprite; });
    RunUntil([&] { return bool(held); });
    return held;
  }
  // Forty frames leave a request time to be sent, answered and applied; the tests with a late
  // answer rely on this being long enough.
  void Settle() { RunFrames(40); }

  base::Ref<AwardPictureView> _view;
};

TEST_F(AwardPictureViewTest, ItAsksOneFrameAfterItIsEnabled) {
  const auto held = Hold(1001);
  View().Show(1001);
  EXPECT_EQ(View().GetState(), State::Loading) << "a picture in memory would come inside the call";
  RunFrames(1);
  EXPECT_EQ(View().GetState(), State::Picture);
  EXPECT_EQ(Shown(), held);

  View().Hide();
  View().SetEnabled(false);
  View().Show(1001);
  RunFrames(3);
  EXPECT_EQ(View().GetState(), State::Empty) << "a disabled view asks for nothing";
  // Show is not repeated: the view remembers 1001 from the call it got while disabled, and
  // enabling it starts the request.
  View().SetEnabled(true);
  EXPECT_EQ(View().GetState(), State::Loading);
  RunFrames(1);
  EXPECT_EQ(Shown(), held);
}

TEST_F(AwardPictureViewTest, APictureThatArrivesAfterItWasHiddenGoesBack) {
  View().Show(1002);
  // The first frame sends the delayed request and the second still finds it unanswered, which is
  // the moment Hide has to hit.
  RunFrames(2);
  ASSERT_EQ(View().GetState(), State::Loading);
  View().Hide();
  Settle();
  EXPECT_EQ(View().GetState(), State::Empty);
  EXPECT_EQ(InMemory(), 0u);

  View().Show(1002);
  RunFrames(2);
  // This time the whole node is switched off without Hide, so the view drops the picture but keeps
  // 1002 as its wish and loads it on return.
  View().GetNode().SetActive(false);
  Settle();
  EXPECT_EQ(InMemory(), 0u) << "nor is a disabled view given one";
  View().GetNode().SetActive(true);
  EXPECT_EQ(View().GetState(), State::Loading);
  Settle();
  EXPECT_EQ(View().GetState(), State::Picture);
  EXPECT_EQ(InMemory(), 1u);

  View().GetNode().SetActive(false);
  EXPECT_EQ(InMemory(), 0u) << "a disabled view gives its picture back";
}

TEST_F(AwardPictureViewTest, ASecondShowReplacesThePictureAndALateAnswerIsDropped) {
  View().Show(1001);
  Settle();
  // This reference does not keep the sprite alive. It turns false when the sprite is destroyed,
  // which is how the check after the next Show sees the release.
  const base::Ref<engine::Sprite> first = Shown();
  ASSERT_TRUE(first);

  View().Show(1003);
  RunFrames(2);
  EXPECT_FALSE(first) << "the first picture went back, and nobody else held it";
  // 1003 has been requested but not shown, so its answer arrives when 1004 is already wanted.
  View().Show(1004);
  Settle();
  // The manager hands out the same sprite for the same award, so the test and the view now share
  // one loaded picture.
  const auto fourth = Hold(1004);
  EXPECT_EQ(Shown(), fourth);
  EXPECT_EQ(View().AwardId(), 1004u);
  EXPECT_EQ(InMemory(), 1u) << "the late answer for 1003 went back";

  _view->GetNode().Destroy();
  Settle();
  // Two holders shared the picture; the count reaches 0 only if the destroyed view had released
  // its share as well.
  Awards.Manager().ReleaseSprite(fourth);
  EXPECT_EQ(InMemory(), 0u) << "a destroyed view gives its picture back";
}

TEST_F(AwardPictureViewTest, WithoutAConnectionItShowsTheIconAndAsksAgainWhenEnabled) {
  Awards.backend.SetDown(true);
  View().Show(1001);
  Settle();
  EXPECT_EQ(View().GetState(), State::NoConnection);
  EXPECT_TRUE(_view->GetNode().Find("no_network")->GetComponent<engine::Image>()->IsEnabled());
  EXPECT_FALSE(Shown());

  Awards.backend.SetDown(false);
  // Switching the view off and on starts a new request for the same award, with no second Show.
  View().SetEnabled(false);
  View().SetEnabled(true);
  Settle();
  EXPECT_EQ(View().GetState(), State::Picture);
  EXPECT_FALSE(_view->GetNode().Find("no_network")->GetComponent<engine::Image>()->IsEnabled());
}

}  // namespace
}  // namespace tessaly::test
