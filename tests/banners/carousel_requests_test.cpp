/*
 * Drives the carousel with show, hide, finalize and destroy requests and checks where the banners
 * come to rest. Requests enter through a banner's adapter, wait while processing is stopped, and
 * then run as animations or take effect at once. Each test runs time forward by hand and then
 * looks at status, position, scale and the count of completions. ExpectRow is the shared yardstick
 * for a settled row. The last test sends random mixes of the same requests and compares the
 * outcome with a small model of what was last asked.
 */
#include <algorithm>
#include <random>

#include "engine/canvas/canvas_group.h"
#include "engine/widgets/scroll_view.h"
#include "support/banners/carousel_test.h"

namespace tessaly::banners {
namespace {

using enum ViewStatus;
using test::TestBanner;

class CarouselRequestsTest : public test::CarouselTest {
 public:
  /// Exactly these banners rest in the row, in this order, and the row is centred or padded.
  void ExpectRow(const std::vector<TestBanner>& row) {
    // An empty row has no banner to take the width from.
    if (row.empty()) return;
    const engine::ScrollView& view = *Scroll().ScrollView();
    const float width = row[0].Node().Size().x;
    // Banners are 8 apart. Three of width 300 make 3 * 308 - 8 = 916; a viewport of 1000 then
    // leaves a padding of 42, and the first two centres lie at 192 and 500. A narrower viewport
    // falls back to the padding of 16.
    const float rowWidth = (width + 8) * row.size() - 8;
    const float padding = std::max(16.0f, (view.Viewport()->Size().x - rowWidth) / 2);
    EXPECT_NEAR(Scroll().ContentWidth(), rowWidth + 2 * padding, 0.01);
    for (int slot = 0; const TestBanner& banner : row) {
      SCOPED_TRACE(slot);
      EXPECT_EQ(banner.view->Status(), ViewStatus::Shown);
      EXPECT_TRUE(banner.Node().IsActiveInHierarchy());
      EXPECT_EQ(banner.Node().Parent(), view.Content().Get());
      EXPECT_NEAR(banner.X(), padding + width / 2 + (width + 8) * slot++, 0.01);
      EXPECT_NEAR(banner.Scale(), 1, 0.001);
      EXPECT_NEAR(banner.view->AlphaGroup()->Alpha(), 1, 0.001);
    }
  }
};

TEST_F(CarouselRequestsTest, FirstBatchGrowsInTogetherAndALaterOneAppearsAtOnce) {
  // Added out of order on purpose: the row must follow the priorities, not the order of adding or
  // showing.
  const TestBanner c = AddBanner(3), a = AddBanner(1), b = AddBanner(2);
  for (const TestBanner& banner : {c, a, b}) banner.Show();
  RunFrames(2);
  // Show was asked for, but nothing may appear before processing starts.
  EXPECT_FALSE(a.view->IsActive());
  Start();
  RunFrames(2);
  EXPECT_GT(a.Scale(), 0);
  EXPECT_LT(a.Scale(), 1);
  // Exactly equal, not just near: the banners of the first batch grow in step.
  EXPECT_EQ(a.Scale(), c.Scale());
  RunSeconds(0.4);
  ExpectRow({a, b, c});

  Carousel().StopProcessing();
  const TestBanner first = AddBanner(0);
  first.Show();
  Start();
  // No time is run after Start, so an animated entrance would fail here.
  ExpectRow({first, a, b, c});
  for (const TestBanner& banner : {first, a, b, c}) EXPECT_EQ(*banner.completions, 1);
}

TEST_F(CarouselRequestsTest, NewcomersSlideInAtTheEndsAndGrowInBetween) {
  const auto row = StartWith(2);
  const TestBanner first = AddBanner(-1), last = AddBanner(9), middle = AddBanner(1);

  first.Show();
  last.Show();
  // The centre starts a whole width and 16 more to the left of the content: for a width of 300
  // that is -316, with the right edge at -166.
  EXPECT_FLOAT_EQ(first.X(), -first.Node().Size().x - 16);
  EXPECT_EQ(first.Scale(), 1);
  // The second request waits until the first one's animation is over.
  EXPECT_EQ(last.view->Status(), Undefined);

  RunUntil([&] { return last.view->Status() == Showing; });
  EXPECT_FLOAT_EQ(last.X(), Scroll().ContentWidth() + last.Node().Size().x + 16);
  RunSeconds(4);
  EXPECT_TRUE(Scroll().IsBannerOnScreen(last.Node()));

  middle.Show();
  // Taken as soon as the banner appears and compared after the animation: it grows where it will
  // stay instead of moving there.
  const float x = middle.X();
  EXPECT_EQ(middle.Scale(), 0);
  RunSeconds(4);
  EXPECT_EQ(middle.X(), x);
  EXPECT_TRUE(Scroll().IsBannerOnScreen(middle.Node()));
  ExpectRow({first, row[0], middle, row[1], last});
  for (const TestBanner& banner : {first, middle, last}) EXPECT_EQ(*banner.completions, 1);
}

TEST_F(CarouselRequestsTest, EndBannerSlidesOutUnlessItWasShownBefore) {
  const auto row = StartWith(3);
  row[0].Hide();
  RunSeconds(1);
  EXPECT_LT(row[0].X(), 0);
  EXPECT_EQ(row[0].Scale(), 1);

  // This flag alone turns the exit from sliding at full size into shrinking in place.
  row[2].view->MetaData()->WasShownBefore = true;
  row[2].Hide();
  RunSeconds(1);
  EXPECT_NEAR(row[2].Scale(), 0, 0.001);
  EXPECT_EQ(row[2].view->Status(), Hidden);
  EXPECT_FALSE(row[2].view->IsActive());
  ExpectRow({row[1]});
}

TEST_F(CarouselRequestsTest, DebutWaitsForTheBatchAndAnOvertakenRequestNeverCompletes) {
  const TestBanner debut = AddBanner(0, /*supportsWasShownBefore=*/true), plain = AddBanner(1), dropped = AddBanner(2);
  debut.Show();
  plain.Show();
  // The Hide below overtakes this Show while both wait, so its callback must not run; the one
  // completion counted later is the Hide's.
  dropped.adapter->Show(true, [] { ADD_FAILURE(); });
  dropped.Hide();
  Start();
  EXPECT_EQ(plain.view->Status(), Showing);
  EXPECT_EQ(debut.view->Status(), Undefined);
  RunSeconds(4);
  ExpectRow({debut, plain});
  EXPECT_EQ(*dropped.completions, 1);

  plain.Show();
  // The banner is already shown, so the request completes inside the call, without a frame being
  // run.
  EXPECT_EQ(*plain.completions, 2);
}

TEST_F(CarouselRequestsTest, ShowAskedWhileShrinkingEndsAtFullSize) {
  const auto row = StartWith(2);
  // The Show arrives in the middle of the shrinking, once as a live request and once as part of a
  // batch that starts after a stop.
  for (const bool isBatched : {false, true}) {
    row[0].view->MetaData()->WasShownBefore = true;
    row[0].Hide();
    RunFrames(5);
    row[0].Show();
    if (isBatched) {
      Carousel().StopProcessing();
      Start();
    }
    RunSeconds(4);
    ExpectRow(row);
  }
}

TEST_F(CarouselRequestsTest, QueuedShowWaitsUntilADestroyHasChangedTheOrder) {
  const auto row = StartWith(1);
  const TestBanner doomed = AddBanner(1), waiting = AddBanner(2);
  doomed.Show();
  waiting.Show();
  // Half a second in, `doomed` is still on its way and `waiting` is queued behind it.
  RunSeconds(0.5);
  doomed.adapter->DoDestroy();
  RunSeconds(4);
  EXPECT_EQ(*doomed.completions, 0);
  // A place worked out from the order before the destroy would leave a gap where `doomed` was.
  ExpectRow({row[0], waiting});
}

TEST_F(CarouselRequestsTest, EveryWayOfGoingMakesOneDestroyRequest) {
  int requests = 0;
  observer->DestroyRequest.Subscribe([&](ViewRef) { ++requests; });
  const auto row = StartWith(4);
  row[0].adapter->DoDestroy();
  row[1].Node().Destroy();
  row[2].Node().Destroy();
  // Switching the carousel off also deactivates the banners in it, which must not count as their
  // going.
  Carousel().GetNode().SetActive(false);
  AddBanner(9).Node().Destroy();  // It was never active.
  Carousel().GetNode().SetActive(true);
  RunSeconds(1);
  // One request by the adapter, two by destroyed nodes and one by the banner that was never
  // active.
  EXPECT_EQ(requests, 4);
  ExpectRow({row[3]});
  EXPECT_TRUE(test::HandledExceptions().empty());
}

TEST_F(CarouselRequestsTest, ObserverRelaysOnceAndOnlyWhileRegistered) {
  int shows = 0;
  observer->ShowRequest.Subscribe([&](ViewRef, bool, base::Action) { ++shows; });
  const TestBanner a = AddBanner(0), b = AddBanner(1);
  // AddBanner has registered the adapter already, so a second time is refused and its shows are
  // not relayed twice.
  EXPECT_FALSE(observer->Register(a.adapter));
  EXPECT_TRUE(observer->Unregister(*b.adapter));
  EXPECT_FALSE(observer->Unregister(*b.adapter));
  a.Show();
  b.Show();
  observer->Dispose();
  a.Show();
  // After Dispose the answer is true even for `b`, for which it was false above.
  EXPECT_TRUE(observer->Unregister(*b.adapter));
  EXPECT_EQ(shows, 1);
}

TEST_F(CarouselRequestsTest, UnloadingInTheMiddleOfAnAnimationCompletesNothing) {
  // Disposing first or destroying the node outright must both drop the running and the waiting
  // request.
  for (const bool isDisposedFirst : {true, false}) {
    StartWith(2);
    const TestBanner running = AddBanner(1), waiting = AddBanner(5);
    running.Show();
    waiting.Show();
    RunSeconds(0.5);
    if (isDisposedFirst) Carousel().Dispose();
    Carousel().GetNode().Destroy();
    RunSeconds(3);
    EXPECT_EQ(*running.completions + *waiting.completions, 0);
  }
  EXPECT_TRUE(test::HandledExceptions().empty());
}

class CarouselMixTest : public CarouselRequestsTest, public testing::WithParamInterface<unsigned> {};

TEST_P(CarouselMixTest, AnyMixOfRequestsComesToRestInOrder) {
  UseTablet();
  // The seed alone decides the mix, so a failing parameter replays the same requests.
  std::mt19937 random(GetParam());
  std::vector<TestBanner> all;
  for (int priority = 0; priority < 5; ++priority) all.push_back(AddBanner(priority, priority % 2 == 0));
  /// What was last asked for each banner, unless a finalize request may have dropped that.
  std::vector<std::optional<ViewStatus>> wanted(all.size());

  bool isSettling = false;
  // `act` also serves as a completion callback, so that new requests arrive from inside the
  // carousel's own processing.
  std::function<void()> act = [&] {
    const int which = random() % all.size();
    // A copy, because the destroy step puts a new banner into all[which] before it lets this one
    // go.
    const TestBanner banner = all[which];
    const bool withAnimation = random() % 4 != 0;
    const base::Action then = random() % 4 == 0 ? act : nullptr;
    const unsigned step = random() % 14;
    if (step < 5) {
      // Noted before the call, since `then` may run inside it and ask for something newer.
      wanted[which] = ViewStatus::Shown;
      banner.view->MetaData()->WasShownBefore = random() % 2;
      banner.adapter->Show(withAnimation, then);
    } else if (step < 8) {
      wanted[which] = Hidden;
      banner.adapter->Hide(withAnimation, then);
    } else if (step == 8) {
      wanted[which].reset();
      banner.adapter->DoFinalize();
    } else if (step == 9) {
      wanted[which].reset();
      // The replacement takes the same priority, so an index in `all` remains its place in the
      // row.
      all[which] = AddBanner(which, which % 2 == 0);
      withAnimation ? banner.adapter->DoDestroy() : banner.Node().Destroy();
    } else if (step == 10 && !isSettling) {
      // While settling, a stop made by a late callback would leave requests waiting for good; the
      // draw then starts processing instead.
      Carousel().StopProcessing();
    } else {
      Carousel().StartProcessing();
    }
  };

  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    for (int step = 0; step < 25; ++step) {
      act();
      if (random() % 10 == 0) {
        Rotate(random() % 2 ? engine::ScreenOrientation::Landscape : engine::ScreenOrientation::Portrait);
        Carousel().OnOrientationChanged();
      }
      for (int frames = random() % 4; frames > 0; --frames) Skip(0.1);
    }
    isSettling = true;
    Start();
    for (int frame = 0; frame < 100; ++frame) Skip(0.3);
    isSettling = false;

    std::vector<TestBanner> row;
    for (std::size_t index = 0; index < all.size(); ++index) {
      const ViewStatus status = all[index].view->Status();
      // Where the last wish is unknown, the status is compared with itself and passes.
      EXPECT_EQ(status, wanted[index].value_or(status));
      EXPECT_EQ(all[index].view->IsActive(), status == ViewStatus::Shown);
      if (status == ViewStatus::Shown) row.push_back(all[index]);
    }
    ExpectRow(row);
  }
}

// Range leaves out its end: the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, CarouselMixTest, testing::Range(1u, 7u));

}  // namespace
}  // namespace tessaly::banners
