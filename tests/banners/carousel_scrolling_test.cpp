/*
 * Checks where the row comes to rest after drags, flicks, taps and direct calls to scroll. A
 * gesture is played with the pointer helpers, time is run forward, and the result is read as the
 * distance scrolled or, through OffCenter, as a banner's distance from the middle of the viewport.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "support/banners/carousel_test.h"
#include "support/engine/pointer.h"

namespace tessaly::banners {
namespace {

class CarouselScrollingTest : public test::CarouselTest {
 public:
  float ViewportWidth() { return Scroll().ScrollView()->Viewport()->Size().x; }
  /// From the middle of the viewport.
  float OffCenter(const test::TestBanner& banner) { return banner.X() - Scrolled() - ViewportWidth() / 2; }
  /// By a share of the screen's width, holding still before the release.
  void DragSlowly(float share) {
    const engine::Vec2 from = test::ScreenCenter(Carousel().GetNode());
    test::Press(from);
    test::MovePointer(from + engine::Vec2{share * engine::Device::ScreenWidth(), 0}, 30);
    // The pause takes the speed out of the drag; without it the release would count as a flick.
    RunSeconds(0.5);
    test::Release();
  }
  void Flick() { test::DragBy(Carousel().GetNode(), {-0.45f * engine::Device::ScreenWidth(), 0}, 6); }
};

TEST_F(CarouselScrollingTest, SlowReleaseSnapsAtOnceToTheNearestBanner) {
  const auto row = StartWith(3);
  // A fifth of the screen is less than half the way to the next banner, so the row returns to 0;
  // the longer drag below passes the half.
  DragSlowly(-0.2f);
  EXPECT_TRUE(Scroll().ScrollAnimation());
  RunSeconds(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.1);

  DragSlowly(-0.6f);
  RunSeconds(1.5);
  EXPECT_NEAR(OffCenter(row[1]), 0, 0.1);
}

TEST_F(CarouselScrollingTest, FlickCoastsAndThenSnaps) {
  const auto row = StartWith(6);
  Flick();
  const float released = Scrolled();
  RunFrames(10);
  // IsScrolling is false although the row is still coasting on its own.
  EXPECT_FALSE(Scroll().IsScrolling());
  EXPECT_GT(Scrolled(), released + 50);
  RunSeconds(4);
  EXPECT_TRUE(std::ranges::any_of(row, [&](const auto& banner) { return std::abs(OffCenter(banner)) < 0.1f; }));
}

TEST_F(CarouselScrollingTest, TapOnTheCoastingRowSnapsAtOnce) {
  StartWith(6);
  Flick();
  test::Tap(Carousel().GetNode());
  EXPECT_TRUE(Scroll().ScrollAnimation());
}

TEST_F(CarouselScrollingTest, SingleBannerStaysCentred) {
  const auto row = StartWith(1);
  Flick();
  RunSeconds(2);
  EXPECT_NEAR(OffCenter(row[0]), 0, 0.1);
}

TEST_F(CarouselScrollingTest, ButtonKeepsItsClicksButNotADragThatStartsOnIt) {
  const auto row = StartWith(3);
  int clicks = 0;
  const engine::Node& play = *row[0].Node().Find("content/play");
  play.GetComponent<engine::Button>()->Clicked.Subscribe([&] { ++clicks; });
  test::Tap(play);
  // The drag begins on the button but moves the row, and adds no second click.
  test::DragBy(play, {-0.4f * engine::Device::ScreenWidth(), 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(Scrolled(), 50);
}

TEST_F(CarouselScrollingTest, StoppedRowFollowsADragButNothingElse) {
  StartWith(3);
  Carousel().StopProcessing();
  EXPECT_EQ(Scroll().FocusOnBanner(2), 0);
  DragSlowly(-0.2f);
  RunSeconds(2);
  // The row stays where the drag left it; a snap would have brought it back to 0.
  EXPECT_GT(Scrolled(), 40);
  EXPECT_LT(Scrolled(), 100);
}

TEST_F(CarouselScrollingTest, DurationFollowsTheDistanceUpToItsCap) {
  StartWith(4);
  // The pace is 220 units a second: 110 takes 0.5 s, 220 takes 1 s, and 440 is held to the same 1
  // s. At the row's start there is nothing to the left, so -50 takes no time.
  for (const auto& [distance, seconds] : {std::pair{110.0f, 0.5f}, {220.0f, 1.0f}, {440.0f, 1.0f}, {-50.0f, 0.0f}}) {
    Scroll().ResetScrollPosition();
    EXPECT_NEAR(Scroll().ShiftFor(distance), seconds, 0.001) << distance;
  }
  EXPECT_EQ(Scroll().ScrollToBanner(0), 0);
  EXPECT_EQ(Scroll().ScrollToBanner(3, {.instant = true}), 0);
  EXPECT_NEAR(Scrolled(), Scroll().ContentWidth() - ViewportWidth(), 0.1);
}

TEST_F(CarouselScrollingTest, TabletCentresPairsOrRestsOnEdges) {
  UseTablet();
  const auto row = StartWith(6);
  const ScrollOptions jump{.instant = true};
  Scroll().SnapLeftTo(2, jump);
  // Centres are 308 apart, so a centred pair has its banners 154 to either side: banner 2 is the
  // left one here and the right one below.
  EXPECT_NEAR(OffCenter(row[2]), -154, 0.1);
  Scroll().SnapRightTo(2, jump);
  // 100 is less than half of 308, so the snap returns to the same pair.
  Scroll().ShiftFor(100, jump);
  Scroll().DoSnap(jump);
  EXPECT_NEAR(OffCenter(row[2]), 154, 0.1);

  Scroll().SetSnapToEdges(true);
  Scroll().SnapLeftTo(2, jump);
  Scroll().ShiftFor(-20, jump);
  Scroll().DoSnap(jump);
  // With a width of 300 the left edge is 150 from the centre, and it rests 16 inside the viewport.
  EXPECT_NEAR(row[2].X() - 150 - Scrolled(), 16, 0.1);
}

TEST_F(CarouselScrollingTest, NarrowPhoneTakesTheAlternativePadding) {
  engine::Device::SetProfile(engine::DeviceProfile::NarrowPhone());
  const auto row = StartWith(2);
  // Padding of 8 on both sides and one gap come off the viewport: 320 would give 296, while a wide
  // one stops at 343.
  EXPECT_FLOAT_EQ(row[0].Node().Size().x, std::min(343.0f, ViewportWidth() - 2 * 8 - 8));
  EXPECT_FLOAT_EQ(row[0].X() - row[0].Node().Size().x / 2, 8);
}

}  // namespace
}  // namespace tessaly::banners
