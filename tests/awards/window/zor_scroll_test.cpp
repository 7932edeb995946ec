/*
 * Tests the scrolling list with fifty plain rows of 100 in a view 400 high. The list asks the data
 * provider for the row count and a reference row, takes rows from the pool factory and has the
 * provider fill them for the indexes near the view. Padders at both ends take up the room of
 * absent rows. Since the provider names a row after its index, the tests can read the live band of
 * rows from the node names.
 */
#include "awards/window/list/awards_rows_pool_factory.h"
#include "awards/window/list/zor_scroll_v2.h"
#include "awards/window/rows/section_rows.h"
#include "engine/assets/resources.h"
#include "support/awards/awards_window_test.h"

namespace tessaly::test {
namespace {

using namespace awards;

/// Fifty rows of 100, each named after its index.
class NumberedRows final : public base::Object, public IScrollerDataProvider {
 public:
  int GetCount() const override { return 50; }
  base::Ref<AScrollerRowItem> GetItemReference(int) const override {
    // One reference row serves all indexes, so any released row can be used again for any other.
    return &engine::Resources::Require<AwardsTabSpaceRow>("awards/window/rows/space");
  }
  void FillItem(AScrollerRowItem& row, int index) override {
    row.GetNode().SetName(std::to_string(index));
    row.SetHeight(100);
  }
};

class ZorScrollTest : public AwardsWindowTest {
 protected:
  void SetUp() override {
    AwardsWindowTest::SetUp();
    engine::Node& view = ShowOnBlankWindow("awards/window/events");
    view.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view.SetPivot({0.5f, 0.5f});
    view.SetSize({300, 400});
    _list = view.GetComponent<ZorScrollV2>();
    const auto factory = std::make_shared<AwardsRowsPoolFactory>();
    // The factory and the list receive plain pointers to the rows, so the fixture has to keep the
    // provider alive while they use it.
    factory->InitializeFactory(_rows.get());
    _list->UpdateScroll(_rows.get(), factory);
    RunFrames();
  }

  static engine::Node& Content() { return FindNode("events/rows"); }
  static float Position() { return Content().AnchoredPosition().y; }
  static std::string Band() {
    std::string names;
    for (const auto& row : Content().Children()) {
      // Padders have no row component and pooled rows are inactive, so both stay out of the
      // result.
      if (row->IsActive() && row->GetComponent<AScrollerRowItem>()) names += row->Name() + " ";
    }
    return names;
  }

  std::shared_ptr<NumberedRows> _rows = std::make_shared<NumberedRows>();
  base::Ref<ZorScrollV2> _list;
};

TEST_F(ZorScrollTest, OnlyTheRowsNearTheViewExistHoweverFarItJumps) {
  const struct {
    float position;
    const char* band;
    float topPadder, content;
  } steps[] = {
      {0, "0 1 2 3 4 ", 0, 500},   {250, "1 2 3 4 5 6 7 ", 100, 800},        {250.005f, "1 2 3 4 5 6 7 ", 100, 800},
      {0, "0 1 2 3 4 5 ", 0, 600}, {4600, "44 45 46 47 48 49 ", 4400, 5000}, {150, "0 1 2 3 4 5 6 ", 0, 700},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.position);
    _list->SetContentAnchoredPosition({0, step.position});
    EXPECT_EQ(Band(), step.band);
    EXPECT_EQ(Content().Child(0).Size().y, step.topPadder);
    EXPECT_EQ(_list->GetContentHeight(), step.content);
  }
  // The widest band had seven rows, so the far jumps reused them; the other two children are the
  // padders.
  EXPECT_EQ(Content().ChildCount(), 7 + 2);

  _list->ResetScrollPosition();
  EXPECT_EQ(Band(), "0 1 2 3 4 ");
  EXPECT_EQ(Position(), 0);
}

TEST_F(ZorScrollTest, AFlingGlidesToRestAndStopsAtTheEdges) {
  DragBy(_list->GetNode(), {0, 200});
  const float released = Position();
  RunSeconds(5);
  const float rested = Position();
  EXPECT_GT(rested, released + 20);
  RunSeconds(1);
  EXPECT_EQ(Position(), rested);

  // Twice as far sideways as upwards, this drag must not move the list.
  DragBy(_list->GetNode(), {200, 100});
  RunSeconds(1);
  EXPECT_EQ(Position(), rested);

  for (int turn = 0; turn < 60; ++turn) TurnWheel(_list->GetNode(), -10);
  // Fifty rows make 5000, and less the 400 of the view the last position is 4600, however much
  // further the wheel turns.
  EXPECT_NEAR(Position(), 4600, 0.1);
  TurnWheel(_list->GetNode(), 1000);
  EXPECT_NEAR(Position(), 0, 0.1);
}

TEST_F(ZorScrollTest, ADragThatOutlastsTheReleaseFillsNothing) {
  const engine::Vec2 middle = ScreenCenter(_list->GetNode());
  Press(middle);
  MovePointer(middle + engine::Vec2{0, 50}, 2);
  // The rows are released while the pointer is still down. The drag goes on for another 350, and
  // these moves must not bring any row back.
  _list->ReleaseRows();
  MovePointer(middle + engine::Vec2{0, 400}, 4);
  Release();
  EXPECT_EQ(Band(), "");
}

}  // namespace
}  // namespace tessaly::test
