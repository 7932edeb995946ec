/*
 * Drives a swipeable row of pages, its dots and a viewer with a next button by drags and taps,
 * then compares where the row rests with what was reported. A test first calls ShowPager or
 * ShowViewer, which fill the references that the helpers read and subscribe the recording lists.
 * Swipe drags and then waits until the row is still, so positions can be compared exactly. The
 * recording lists grow through a whole test, so later checks include earlier events.
 */
#include <optional>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/time.h"
#include "presentation/labels/localized_label_field.h"
#include "support/ui/showcase_test.h"
#include "ui/slides/nested_scroll_view.h"
#include "ui/slides/next_done_pages_viewer.h"
#include "ui/slides/page_snap.h"
#include "ui/slides/pages_strip.h"
#include "ui/slides/paginator.h"
#include "ui/slides/slided_pages.h"

namespace tessaly::test {
namespace {

using Indexes = std::vector<int>;

class Paging : public ShowcaseTest {
 protected:
  // Must run before Scrolled, which goes through snap. Moves from the subscription on are recorded
  // in swiped.
  ui::PageSnap& ShowPager() {
    engine::Node& pager = ShowOnBlankWindow("showcase/paging/pager");
    RunFrames(2);
    snap = pager.GetComponent<ui::PageSnap>();
    snap->PageSwiped.Subscribe([this](int index) { swiped.push_back(index); });
    return *snap;
  }

  // Builds a viewer from the first pages of the tour asset, or from none when pages is 0. The
  // events are subscribed before Show, so the page it opens on is recorded in changed as well.
  ui::NextDonePagesViewer& ShowViewer(int pages, int startIndex = 0) {
    viewer = ShowOnBlankWindow("showcase/paging/viewer").GetComponentInChildren<ui::NextDonePagesViewer>();
    viewer->PageChanged.Subscribe([this](int index) { changed.push_back(index); });
    viewer->Finished.Subscribe([this] { ++finished; });
    std::vector<base::Ref<engine::Node>> templates;
    for (const auto& page : engine::Resources::Require<ui::SlidedPages>("showcase/slides/tour").Pages) {
      if (std::ssize(templates) < pages) templates.push_back(page.Page);
    }
    heightOfTallest = viewer->Show(templates, 304, startIndex);
    RunFrames(2);
    snap = &viewer->Snap();
    return *viewer;
  }

  /// How many pages the row has moved.
  float Scrolled() const { return -snap->GetNode().Find("viewport/pages")->AnchoredPosition().x / snap->PageWidth(); }
  // The marker of the current page is itself a child in the row of dots, so its place among its
  // siblings is the index of the page.
  int ActiveDot() const { return FindNode("dots/current").SiblingIndex(); }
  std::string ButtonKey() const {
    return FindComponent<presentation::LocalizedLabelField>("button/text").KeyProperty();
  }

  void Swipe(std::string_view on, engine::Vec2 pixels) {
    DragBy(FindNode(on), pixels);
    // Longer than the third of a second that a move takes, so the row is at rest when this
    // returns.
    RunSeconds(0.4);
  }

  // Both references stay empty until one of the Show methods has run. ShowViewer sets snap to the
  // viewer's own pager, so Scrolled works for either.
  base::Ref<ui::PageSnap> snap;
  base::Ref<ui::NextDonePagesViewer> viewer;
  Indexes swiped;
  Indexes changed;
  int finished = 0;
  float heightOfTallest = 0;
};

TEST_F(Paging, ADragOfAnyLengthTurnsOnePageAndTheMoveSnapsInAThirdOfASecond) {
  ShowPager();
  EXPECT_EQ(snap->Count(), 3);
  // A rightward drag on the first page has no page to turn to, so the row returns and nothing is
  // reported.
  Swipe("pager/viewport", {40, 0});
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_EQ(swiped, Indexes{});

  engine::Time::SetScale(0);  // the move runs on real time
  DragBy(FindNode("pager/viewport"), {-400, 0}, 4);
  // After 15 frames the row is still between the pages, and after 21 it stands exactly on page 1.
  // The drag of 400 pixels must not carry it any further than the short ones below do.
  RunFrames(15);
  EXPECT_GT(Scrolled(), 0.5f);
  EXPECT_LT(Scrolled(), 1);
  RunFrames(6);
  EXPECT_EQ(Scrolled(), 1);
  EXPECT_EQ(swiped, Indexes{1});
  EXPECT_EQ(ActiveDot(), 1);

  Swipe("pager/viewport", {-30, 0});
  // The first of these swipes goes from page 1 to 2, and the second finds no page beyond. That is
  // why 2 is reported once.
  Swipe("pager/viewport", {-30, 0});
  EXPECT_EQ(Scrolled(), 2);
  EXPECT_EQ(swiped, (Indexes{1, 2}));
  Swipe("pager/viewport", {60, 0});
  EXPECT_EQ(Scrolled(), 1);
  EXPECT_EQ(ActiveDot(), 1);
}

TEST_F(Paging, InAMirroredWindowARightwardDragTurnsToTheNextPage) {
  // The language is set before the pager is shown, so the row is mirrored from the start.
  Localization().SetLanguage("ar");
  ShowPager();
  Swipe("pager/viewport", {-60, 0});
  EXPECT_EQ(Scrolled(), 0);
  Swipe("pager/viewport", {60, 0});
  EXPECT_EQ(Scrolled(), 1);
  EXPECT_EQ(swiped, Indexes{1});
}

TEST_F(Paging, AMostlyVerticalDragOnAListScrollsTheListAndASidewaysOneTurnsThePage) {
  ShowPager();
  auto& list = FindComponent<ui::NestedScrollView>("words/list");
  const float top = list.Content()->AnchoredPosition().y;
  // The larger part of the movement picks the axis. Here 160 beats 30, so the list scrolls and the
  // page stays.
  Swipe("words/list", {30, 160});
  EXPECT_FALSE(list.IsHorizontal());
  EXPECT_GT(list.Content()->AnchoredPosition().y, top + 100);
  EXPECT_EQ(Scrolled(), 0);

  const float scrolled = list.Content()->AnchoredPosition().y;
  // Now 80 beats 30. The list must not take even the vertical part, so its position is compared
  // exactly.
  Swipe("words/list", {-80, 30});
  EXPECT_TRUE(list.IsHorizontal());
  EXPECT_EQ(list.Content()->AnchoredPosition().y, scrolled);
  EXPECT_EQ(Scrolled(), 1);
  EXPECT_EQ(swiped, Indexes{1});
}

TEST_F(Paging, AMoveOutsideTheRowIsClampedOrWrapped) {
  ShowPager();
  using enum ui::PageBounds;
  struct Case {
    ui::PageBounds bounds;
    int target;
    int landsOn;
  };
  // There are 3 pages. Clamping brings -1 to 0 and 7 to 2. Wrapping uses a remainder that is not
  // negative: -4 becomes 2, where the % operator of C++ would give -1, and 7 becomes 1.
  for (const auto& [bounds, target, landsOn] :
       {Case{Clamped, -1, 0}, Case{Clamped, 7, 2}, Case{Clamped, 1, 1}, Case{Wrapped, -1, 2}, Case{Wrapped, 3, 0},
        Case{Wrapped, -4, 2}, Case{Wrapped, 7, 1}}) {
    SCOPED_TRACE(testing::Message() << base::EnumName(bounds) << " " << target);
    snap->SetBounds(bounds);
    // Passing false moves the row without animation, so the checks need no frames in between.
    snap->ChangePage(target, false);
    EXPECT_EQ(snap->CurrentIndex(), landsOn);
    EXPECT_EQ(Scrolled(), landsOn);
    EXPECT_EQ(ActiveDot(), landsOn);
  }
  EXPECT_EQ(swiped, Indexes{});  // only a swipe or a step reports

  snap->SetSpacing(10);
  snap->ChangePage(1, false);
  // Spacing is part of the step from page to page, so page 1 lies one width plus 10 to the left.
  EXPECT_EQ(FindNode("pager/viewport/pages").AnchoredPosition().x, -(snap->PageWidth() + 10));

  // With no pages there is no index to resolve to, and asking for a move must not start one.
  snap->Configure(0);
  EXPECT_EQ(snap->Resolve(0), std::nullopt);
  snap->ChangePage(0, true);
  snap->MoveToNextSlide();
  EXPECT_FALSE(snap->IsMoving());
}

TEST_F(Paging, PastTheLastPageTheRowStaysUnlessADragCaughtAMove) {
  ShowPager();
  snap->ChangePage(2, false);
  Swipe("pager/viewport", {-60, 0});
  EXPECT_EQ(Scrolled(), 2);  // the scroll view holds the row at its edge

  snap->ChangePage(1, true);
  RunFrames(3);
  // The row is on its way from page 2 to page 1. The pointer moves 2 pixels, too few to begin a
  // drag, so the press must not stop the row half way.
  Press(FindNode("pager/viewport"));
  MovePointer(ScreenCenter(FindNode("pager/viewport")), 2);  // a drag that goes nowhere
  Release();
  RunSeconds(0.4);
  EXPECT_EQ(Scrolled(), 1);  // no drag began: the move went on by itself

  snap->ChangePage(2, true);
  RunFrames(3);
  // This drag is long enough to catch the row on its way to page 2. It has to settle there and not
  // between pages, and no swipe is reported.
  DragBy(FindNode("pager/viewport"), {-60, 0}, 3);
  RunSeconds(0.4);
  EXPECT_EQ(Scrolled(), 2);
  EXPECT_EQ(swiped, Indexes{});
}

TEST_F(Paging, TheDotsFollowThePageAndWalkForwardThenBack) {
  ShowPager();
  auto& dots = FindComponent<ui::Paginator>("pager/dots");
  // The taps walk over 1 and 2, turn at the last page and come back over 1 to 0.
  for (int i = 0; i < 4; ++i) {
    Tap(FindNode("pager/dots"));
    RunSeconds(0.4);
  }
  EXPECT_EQ(swiped, (Indexes{1, 2, 1, 0}));
  EXPECT_EQ(ActiveDot(), 0);

  FindNode("pager/dots").SetActive(false);
  FindNode("pager/dots").SetActive(true);
  // From page 0 the walk has to turn forward again, also after the dots have been switched off and
  // on.
  Tap(FindNode("pager/dots"));
  RunSeconds(0.4);
  EXPECT_EQ(swiped, (Indexes{1, 2, 1, 0, 1}));

  // Counts active dots only, because surplus ones stay in the tree.
  auto shown = [] {
    int count = 0;
    for (const auto& dot : FindNode("pager/dots").Children()) count += dot->IsActive();
    return count;
  };
  dots.Configure(5);
  EXPECT_EQ(shown(), 5);
  dots.Configure(3);
  EXPECT_EQ(shown(), 3);
  // Going from 5 to 3 pages hides two dots and keeps their nodes. A single page hides the whole
  // row.
  EXPECT_EQ(FindNode("pager/dots").ChildCount(), 5);
  dots.Configure(1);
  EXPECT_FALSE(IsShown("pager/dots"));
}

TEST_F(Paging, TheViewerButtonReadsNextUntilTheLastPageAndThenFinishes) {
  ShowViewer(3);
  EXPECT_EQ(viewer->PagesCount(), 3);
  EXPECT_EQ(heightOfTallest, 320);
  for (int i = 0; i < 3; ++i) {
    const engine::Node& page = *viewer->Strip().Pages()[i];
    // Pages stand side by side, 304 apart, and each gets the height of the tallest, whatever its
    // own is.
    EXPECT_EQ(page.AnchoredPosition().x, 304.f * i);
    EXPECT_EQ(page.Size(), (engine::Vec2{304, 320}));
  }
  EXPECT_EQ(ButtonKey(), "pages_next");
  EXPECT_EQ(viewer->ButtonState(), ui::PagesButtonState::Next);
  Tap(FindNode("viewer/button"));
  RunSeconds(0.4);
  Swipe("viewer/viewport", {-50, 0});
  EXPECT_EQ(Scrolled(), 2);
  EXPECT_EQ(ButtonKey(), "pages_done");
  EXPECT_EQ(finished, 0);
  // Page 2 is the last, so this tap finishes instead of moving. The result is there without
  // waiting for a frame.
  Tap(FindNode("viewer/button"));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(changed, (Indexes{0, 1, 2}));

  // Leaving the last page has to turn the button back to its first text.
  viewer->MoveToPreviousSlide();
  RunSeconds(0.4);
  EXPECT_EQ(ButtonKey(), "pages_next");
  viewer->Clear();
  RunFrames(1);
  EXPECT_EQ(FindNode("viewer/viewport/pages").ChildCount(), 0);
}

TEST_F(Paging, TheViewerOpensOnAPageInsideTheRow) {
  // The start index is clamped to the 3 pages: -3 opens page 0 and 10 opens page 2.
  for (const auto& [start, opensOn] : {std::pair{-3, 0}, {10, 2}, {1, 1}}) {
    ShowViewer(3, start);
    EXPECT_EQ(viewer->CurrentIndex(), opensOn);
    EXPECT_EQ(Scrolled(), opensOn);
    // The list keeps the entries of earlier rounds, so its last one is compared.
    EXPECT_EQ(changed.back(), opensOn);
    // The old window is removed before the next round, because nodes are looked up by path and the
    // next viewer has the same names.
    viewer->GetNode().Parent()->Destroy();
    RunFrames(1);
  }
}

TEST_F(Paging, AViewerOfOnePageShowsNoDotsAndOneOfNoneBuildsNothing) {
  ShowViewer(1);
  EXPECT_FALSE(IsShown("viewer/dots"));
  EXPECT_EQ(ButtonKey(), "pages_done");
  Tap(FindNode("viewer/button"));
  EXPECT_EQ(finished, 1);
  viewer->GetNode().Parent()->Destroy();
  RunFrames(1);

  // The first viewer has left its events here, and they would be counted with those of the second.
  changed.clear();
  finished = 0;
  ShowViewer(0);
  EXPECT_EQ(FindNode("viewer/viewport/pages").ChildCount(), 0);
  EXPECT_EQ(heightOfTallest, 0);
  EXPECT_EQ(changed, Indexes{});
  EXPECT_EQ(viewer->ButtonState(), ui::PagesButtonState::Done);
  Swipe("viewer/viewport", {-50, 0});
  // A viewer without pages is in the done state from the start, so its button still finishes and a
  // player is not left stuck.
  Tap(FindNode("viewer/button"));
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace tessaly::test
