/*
 * Checks a scroll view that keeps cells alive near the visible part and reuses them for other
 * rows. Rows acts as the data source: the view asks it for counts, sizes and cells, and it stamps
 * each cell with a number made from edition and index. ExpectRightRows then compares the live
 * cells with that data after jumps, flings, reloads and drags, so a cell that was reused without
 * being refilled is caught. Sizes have to be in place before a reload, as the view reads them
 * then. The last test checks the offset arithmetic by itself.
 */
#include <cmath>
#include <set>

#include "engine/scene/node.h"
#include "support/engine/canvas_test.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::ui {
namespace {

using namespace test;
using engine::Axis;
using engine::Node;
using engine::Vec2;

/// Remembers what it was given, so that a test can tell a stale cell from a right one.
class ShownRow final : public RecyclerCell {
 public:
  // Stays -1 until the delegate first fills the cell, a number that no row produces.
  int shown = -1;
};

/// Rows of any sizes from two templates: even rows from the first, odd ones from the second. What a row shows depends
/// on the edition, which a test changes before it reloads.
class Rows final : public engine::Component, public IRecyclerDelegate {
 public:
  std::vector<float> sizes;
  int edition = 0;
  base::Ref<ShownRow> originals[2];

  // Packs both values into one number: row 299 of edition 1 gives 100299. Indexes have to stay
  // below 100000, or two editions could give the same number.
  static int Shown(int edition, int dataIndex) { return edition * 100000 + dataIndex; }

  int GetNumberOfCells(const RecyclingScrollView& /*scroller*/) const override { return std::ssize(sizes); }
  // The index is not checked here, so the view must ask only for rows below the count it was
  // given.
  float GetCellViewSize(const RecyclingScrollView& /*scroller*/, int dataIndex) const override {
    return sizes[dataIndex];
  }
  RecyclerCell& GetCellView(RecyclingScrollView& scroller, int dataIndex) override {
    // The cast holds because both templates are ShownRow. The cell may have served another row
    // before, so its number is set on each request.
    auto& cell = static_cast<ShownRow&>(scroller.GetCellView(*originals[dataIndex % 2]));
    cell.shown = Shown(edition, dataIndex);
    return cell;
  }
};

/// A view of 400 by 400 pixels over the rows.
class Recycler : public CanvasTest {
 protected:
  // The body runs after the members below have been created, so scroller, content and rows can be
  // used here. Both content and delegate are set before a test first reloads.
  Recycler() {
    for (int id : {0, 1}) {
      Node& original = Node::Create("row" + std::to_string(id), &root);
      // The templates serve as patterns and are kept inactive. They hang under root, not under
      // content, so they do not count among its children.
      original.SetActive(false);
      rows.originals[id] = &original.AddComponent<ShownRow>();
      // Template ids become 7 for even rows and 8 for odd ones, which ExpectRightRows checks again
      // from the index.
      rows.originals[id]->SetTemplateId(id + 7);
    }
    scroller.SetContent(&content);
    scroller.SetDelegate(&rows);
  }

  // The sizes are replaced first, because the reload asks the delegate for them. The factor is the
  // part of the scrollable length to start at, from 0 to 1.
  void Show(std::vector<float> sizes, float factor = 0) {
    rows.sizes = std::move(sizes);
    scroller.ReloadData(factor);
  }

  static std::vector<float> Uniform(int count, float size) { return std::vector<float>(count, size); }

  // Cells waiting for reuse remain children of content but are inactive, so activity tells the two
  // kinds apart.
  std::vector<ShownRow*> LiveCells() const {
    std::vector<ShownRow*> live;
    for (const base::Ref<Node>& child : content.Children()) {
      if (child->IsActive()) live.push_back(&*child->GetComponent<ShownRow>());
    }
    return live;
  }

  /// Every live cell shows its own index of this edition, from its own template and at its own place near the view,
  /// and every index that the view shows has a live cell.
  void ExpectRightRows(float lookAhead = 16) const {
    const Axis axis = scroller.ScrollAxis();
    const float from = scroller.ScrollPosition();
    const float to = from + scroller.ViewportSize();
    std::set<int> live;
    for (const ShownRow* cell : LiveCells()) {
      const int index = cell->DataIndex();
      ASSERT_GE(index, 0);
      EXPECT_EQ(cell->shown, Rows::Shown(rows.edition, index));
      EXPECT_EQ(cell->TemplateId(), index % 2 + 7) << index;
      EXPECT_EQ(scroller.GetCellViewAtDataIndex(index), cell);
      const float start = scroller.CellStart(index);
      const Vec2 at = cell->GetNode().AnchoredPosition();
      // Scrolling down means a falling y, so the sign is turned for a vertical list. Sideways x
      // grows with the index.
      EXPECT_EQ(axis == Axis::Vertical ? -at.y : at.x, start) << index;
      EXPECT_EQ(cell->GetNode().Size()[axis], rows.sizes[index]) << index;
      // Together the two limits allow a cell to lie outside the view by no more than the
      // look-ahead. Cells further away should have been recycled.
      EXPECT_LE(start, to + lookAhead) << index;
      EXPECT_GE(start + rows.sizes[index], from - lookAhead) << index;
      live.insert(index);
    }
    for (int index = 0; index < std::ssize(rows.sizes); ++index) {
      const float start = scroller.CellStart(index);
      // A row that merely touches an edge of the view does not count as visible, since both
      // comparisons are strict.
      const bool isInView = start < to && start + rows.sizes[index] > from;
      EXPECT_TRUE(!isInView || live.contains(index)) << "a gap at " << index;
    }
  }

  // The order of these members matters: content is created under view, and scroller is a component
  // of view.
  Node& view = AddTarget("view", root, {400, 400});
  Node& content = Node::Create("content", &view);
  RecyclingScrollView& scroller = view.AddComponent<RecyclingScrollView>();
  Rows& rows = root.AddComponent<Rows>();
};

TEST_F(Recycler, KeepsOnlyTheCellsNearTheViewAliveAndReusesThem) {
  Show(Uniform(1000, 50));
  // Rows 0 to 8 reach into the view and the 16 pixels beyond it.
  EXPECT_EQ(LiveCells().size(), 9u);
  ExpectRightRows();
  EXPECT_EQ(content.Size().y, 50000);
  EXPECT_EQ(scroller.ScrollSize(), 49600);

  // Counts live and waiting cells together, so a rise means that a new one was created.
  const size_t made = content.Children().size();
  // With the look-ahead the range is 44 to 476. Row 0 ends at 50 and row 9 starts at 450, so both
  // are inside, which makes ten.
  scroller.SetScrollPosition(60);
  EXPECT_EQ(LiveCells().size(), 10u);
  EXPECT_EQ(content.Children().size(), made + 1) << "row 0 stays within the look-ahead, and row 9 comes";
  for (float position = 0; position < 49600; position += 37) {
    scroller.SetScrollPosition(position);
    ASSERT_LE(content.Children().size(), made + 2);
  }
  scroller.SetScrollPosition(30000);
  ExpectRightRows();
  // The view starts at 30000 and looks back to 29984. Row 599 ends at 30000 and is kept, while row
  // 598 ends at 29950 and is not.
  EXPECT_TRUE(scroller.GetCellViewAtDataIndex(599));
  EXPECT_FALSE(scroller.GetCellViewAtDataIndex(598));
  RunFrames();
  EXPECT_LE(content.Children().size(), made + 2) << "a jump far away makes no cells";
}

TEST_F(Recycler, FastFlingsDragsAndTheWheelNeverShowAWrongRow) {
  // Sizes of 40, 60 and 80 in turn, so that the two templates and the places of rows all differ.
  std::vector<float> sizes(1000);
  for (int index = 0; index < 1000; ++index) sizes[index] = 40 + 20 * static_cast<float>(index % 3);
  Show(sizes);
  std::vector<int> recycled;
  // The index is read during the event, so it shows whether the view announces a cell before
  // clearing it.
  scroller.CellViewWillRecycle.Subscribe([&](RecyclerCell& cell) { recycled.push_back(cell.DataIndex()); });

  Press(view);
  MovePointer(At({0, 1200}), 8);
  Release();
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames();
    ExpectRightRows();
    // A failed ASSERT inside the helper leaves just the helper, so the loop has to stop itself or
    // it would repeat the failure for up to 240 frames.
    if (HasFailure()) return;
  }
  EXPECT_GT(scroller.ScrollPosition(), 3000) << "the fling went far";
  EXPECT_FALSE(recycled.empty());
  EXPECT_EQ(std::ranges::count(recycled, -1), 0) << "a cell is recycled while it still shows its index";

  // The drags alternate in direction, and the wheel turns before the row has had frames to settle,
  // so the movements overlap.
  for (int round = 0; round < 4; ++round) {
    DragBy(view, {0, round % 2 ? 300.0f : -250.0f}, 3);
    TurnWheel(view, -20);
    RunFrames(3);
    ExpectRightRows();
  }
}

TEST_F(Recycler, AReloadShowsTheNewDataAtTheAskedPlace) {
  Show(Uniform(1000, 50));
  scroller.SetScrollPosition(12345);
  int recycledCount = 0;
  scroller.CellViewWillRecycle.Subscribe([&](RecyclerCell& /*cell*/) { ++recycledCount; });
  // Counted before the reload, which has to give back each live cell once, even though the new
  // rows could use them at once.
  const int wereLive = static_cast<int>(LiveCells().size());

  rows.edition = 1;
  Show(Uniform(300, 80), 0.5f);
  EXPECT_EQ(recycledCount, wereLive);
  // The new rows are 300 × 80 = 24000 long, of which 23600 can be scrolled, so half is 11800. The
  // old position of 12345 plays no part.
  EXPECT_EQ(scroller.ScrollPosition(), (300 * 80 - 400) * 0.5f);
  ExpectRightRows();

  rows.edition = 2;
  Show(Uniform(300, 80), 3);
  EXPECT_EQ(scroller.ScrollPosition(), scroller.ScrollSize()) << "the factor is clamped";
  ExpectRightRows();
  EXPECT_TRUE(scroller.GetCellViewAtDataIndex(299));

  scroller.ClearActive();
  EXPECT_TRUE(LiveCells().empty());
  // ClearActive only hands the cells back for reuse. Removing them from the tree takes this second
  // call, and the test runs a frame before it looks.
  scroller.ClearRecycled();
  RunFrames();
  EXPECT_TRUE(content.Children().empty());
}

TEST_F(Recycler, JumpsToAnIndexWithATweenAndCallsBackOnceAtTheEnd) {
  Show(Uniform(1000, 50));
  int completed = 0;
  // The two offsets name a point in the view and a point in the cell that are brought together,
  // here both middles.
  const RecyclingScrollView::Jump centred{.scrollerOffset = 0.5f, .cellOffset = 0.5f, .seconds = 0.2f};
  scroller.JumpToDataIndex(100, centred, [&] { ++completed; });
  EXPECT_TRUE(scroller.IsJumping());
  RunSeconds(0.1);
  EXPECT_GT(scroller.ScrollPosition(), 0);
  EXPECT_LT(scroller.ScrollPosition(), 4825);
  EXPECT_EQ(completed, 0);
  RunSeconds(0.2);
  EXPECT_EQ(completed, 1);
  // Row 100 spans 5000 to 5050, and its middle is in the view's middle.
  EXPECT_EQ(scroller.ScrollPosition(), 4825);
  EXPECT_TRUE(scroller.GetCellViewAtDataIndex(100));
  ExpectRightRows();

  // There are 1000 rows, so this index does not exist and the jump ends at the end of the list.
  scroller.JumpToDataIndex(5000, {.seconds = 0}, [&] { ++completed; });
  EXPECT_EQ(completed, 2) << "a jump without time ends inside the call";
  EXPECT_EQ(scroller.ScrollPosition(), scroller.ScrollSize()) << "past the end is the end";

  scroller.JumpToDataIndex(0, centred, [&] { ++completed; });
  RunFrames(3);
  // Setting a position takes over from the running jump. Half a second later the list is still at
  // 2000, so the jump no longer moves it.
  scroller.SetScrollPosition(2000);
  RunSeconds(0.5);
  EXPECT_EQ(completed, 2) << "a jump cut short does not call back";
  EXPECT_EQ(scroller.ScrollPosition(), 2000);
}

TEST_F(Recycler, FollowsTheContentMovedByOthers) {
  Show(Uniform(1000, 50));
  scroller.SetNormalizedPosition(Axis::Vertical, 0.5f);
  RunFrames();
  ExpectRightRows();

  // As while a list plays an animation that the player may not scroll through.
  scroller.SetEnabled(false);
  scroller.SetNormalizedPosition(Axis::Vertical, 0.25f);
  // While the scroller is disabled and no frame runs, the cells are brought up to date by this
  // call.
  scroller.RefreshCells();
  // The normalized vertical position counts from the bottom, so 0.25 means that three quarters of
  // the 49600 lie above.
  EXPECT_EQ(scroller.ScrollPosition(), 0.75f * 49600);
  ExpectRightRows();
}

TEST_F(Recycler, LaysOutAndScrollsSideways) {
  // The axes are set before the data is shown, so the first layout is already sideways.
  scroller.SetScrolls(Axis::Horizontal, true);
  scroller.SetScrolls(Axis::Vertical, false);
  Show(Uniform(1000, 120));
  EXPECT_EQ(scroller.ScrollAxis(), Axis::Horizontal);
  EXPECT_EQ(content.Size().x, 120000);
  // The view and its look-ahead reach to 416, so the cells starting at 0, 120, 240 and 360 are
  // alive.
  EXPECT_EQ(LiveCells().size(), 4u);
  ExpectRightRows();

  Press(view);
  MovePointer(At({-1200, 0}), 8);
  Release();
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    ExpectRightRows();
  }
  EXPECT_GT(scroller.ScrollPosition(), 1000) << "dragging left moves on through the list";
  EXPECT_EQ(content.AnchoredPosition().y, 0);

  scroller.JumpToDataIndex(500, {.scrollerOffset = 0.5f, .cellOffset = 0.5f});
  // The middle of cell 500 is at 60060, and half the view is taken off, which gives 59860. The
  // content moves left by the same amount.
  EXPECT_EQ(scroller.ScrollPosition(), 500 * 120 + 60 - 200);
  EXPECT_EQ(content.AnchoredPosition().x, -(500 * 120 + 60 - 200));
  ExpectRightRows();
}

TEST_F(Recycler, PaddingSetInCodeLetsAStripCentreItsFirstAndLastCells) {
  scroller.SetScrolls(Axis::Horizontal, true);
  scroller.SetScrolls(Axis::Vertical, false);
  // Half the view less half a cell on each side, as a strip of rewards pads itself.
  scroller.SetPadding(140, 140);
  Show(Uniform(5, 120));
  EXPECT_EQ(content.Size().x, 5 * 120 + 280);
  EXPECT_EQ(scroller.CellStart(0), 140);
  for (int index : {0, 2, 4}) {
    // The middle of a cell is at 140 + 120 × index + 60, and taking off half the view of 200
    // leaves 120 × index. For the last cell this is 480, just the scroll size of 880 - 400.
    EXPECT_EQ(scroller.ScrollPositionFor(index, 0.5f, 0.5f), index * 120) << "cell " << index << " centred";
  }
  scroller.JumpToDataIndex(4, {.scrollerOffset = 0.5f, .cellOffset = 0.5f});
  EXPECT_EQ(scroller.ScrollPosition(), scroller.ScrollSize());
  ExpectRightRows();

  scroller.SetPadding(0, 0);
  // New padding is held back until the data is reloaded, so cells on screen keep places that match
  // their offsets.
  EXPECT_EQ(scroller.CellStart(0), 140) << "until the next reload";
  scroller.ReloadData(0);
  EXPECT_EQ(scroller.CellStart(0), 0);
}

TEST_F(Recycler, ContentNoLongerThanTheViewNeverDividesByZero) {
  // Three rows are 150 long in a view of 400, so nothing can be scrolled and the factor of 0.7 has
  // no effect.
  Show(Uniform(3, 50), 0.7f);
  EXPECT_EQ(scroller.ScrollSize(), 0);
  EXPECT_EQ(scroller.ScrollPosition(), 0);
  // With nothing to scroll the position cannot be divided by a length, and the second argument is
  // returned instead.
  EXPECT_EQ(scroller.ScrollFactor(0, 1), 1) << "each list says what a short content's position is";
  EXPECT_EQ(scroller.ScrollFactor(0, 0), 0);
  EXPECT_EQ(scroller.ScrollPositionFor(2, 0.5f, 0.5f), 0);
  ExpectRightRows();

  DragBy(view, {0, 200});
  // The time lets the content, pulled away from its edge, come back to rest.
  RunSeconds(2);
  EXPECT_NEAR(scroller.ScrollPosition(), 0, 0.01);
  EXPECT_EQ(LiveCells().size(), 3u);

  // Exactly as long as the view.
  Show(Uniform(8, 50), 0.5f);
  EXPECT_EQ(scroller.ScrollFactor(0, 1), 1);
  EXPECT_FALSE(std::isnan(scroller.ScrollFactor(scroller.ScrollPosition(), 0)));

  int completed = 0;
  Show({});
  EXPECT_TRUE(LiveCells().empty());
  // The list is empty, yet the jump must still call back, so that code waiting for its end goes
  // on.
  scroller.JumpToDataIndex(4, {.seconds = 0.2f}, [&] { ++completed; });
  RunSeconds(0.3);
  EXPECT_EQ(completed, 1);
}

TEST(CellOffsets, PlacesCellsAfterThePaddingAndFindsThoseInARange) {
  // The sizes are followed by a spacing of 10, a leading padding of 5 and a trailing padding of 7.
  // Cell 1 starts at 5 + 40 + 10 = 55, the empty cell 2 at 125 and cell 3 at 135. An empty cell
  // still takes its spacing.
  const CellOffsets offsets({40, 60, 0, 80}, 10, 5, 7);
  EXPECT_EQ(offsets.Start(0), 5);
  EXPECT_EQ(offsets.Start(1), 55);
  EXPECT_EQ(offsets.Start(3), 135);
  EXPECT_EQ(offsets.Length(), 5 + 40 + 10 + 60 + 10 + 0 + 10 + 80 + 7);
  struct Case {
    float from, to;
    int first, last;
  };
  // An empty result has a last index one below the first, so a loop from first to last does
  // nothing. Cell 0 ends at 45 and cell 1 starts at 55, so 46 to 54 gives 1 and 0, while 44 to 56
  // touches both.
  for (const auto [from, to, first, last] : std::vector<Case>{
           {0, 4, 0, -1},     // only the padding
           {46, 54, 1, 0},    // only the spacing after cell 0
           {44, 56, 0, 1},    // the end of one and the start of the next
           {0, 1000, 0, 3},   // all
           {214, 300, 3, 3},  // the last cell's end
           {216, 300, 4, 3},  // the trailing padding
       }) {
    EXPECT_EQ(offsets.Overlapping(from, to), std::pair(first, last)) << from << " to " << to;
  }
  // Without cells there is no spacing either, which leaves the padding: 5 + 7 = 12.
  EXPECT_EQ(CellOffsets({}, 10, 5, 7).Length(), 12);
}

}  // namespace
}  // namespace tessaly::ui
