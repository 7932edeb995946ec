/*
 * Tests of two generations of a segmented control: a row of items, a highlight under the selected
 * one and separators between them. A tap only reports an index to the callback, and the selection
 * moves when SelectControl is called. The tests gather reported indexes in _clicks, run time past
 * or into the animation, and then compare highlight, item states and separators with the expected
 * selection.
 */
#include "ui/segmented/segmented_controls.h"

#include "engine/drawing/image.h"
#include "engine/text/label.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/ui/ui_test.h"
#include "ui/segmented/segmented_controls_v2.h"

namespace tessaly::test {
namespace {

class SegmentedTest : public UiTest {
 protected:
  template <class Control>
  Control& Show(std::string_view name) {
    engine::Node& node = ShowOnBlankWindow(name);
    RunFrames();
    return *node.GetComponent<Control>();
  }

  static engine::Node& Item(int index) { return FindNode("inside/items").Child(index); }
  static float AlphaOf(const engine::Node& node) { return node.GetComponent<engine::Graphic>()->GetColor().a; }
  // The highlight is not among the items, so the two are compared by their centres on the screen
  // and not by local positions.
  static float HighlightOffset(int index) {
    return ScreenCenter(FindNode("highlight")).x - ScreenCenter(Item(index)).x;
  }

  /// A bar for each separator that can be seen, a dot for a transparent one.
  static std::string Separators() {
    std::string marks;
    // Separators beside the selection turn transparent: with four items and the third selected,
    // the marks read "|..".
    for (const auto& separator : FindNode("inside/separators").Children()) {
      if (separator->GetComponent<engine::Image>()->IsActiveAndEnabled()) marks += AlphaOf(*separator) > 0 ? '|' : '.';
    }
    return marks;
  }

  static void ExpectSelected(int index) {
    EXPECT_NEAR(HighlightOffset(index), 0, 0.1);
    EXPECT_NEAR(FindNode("highlight").Size().x, Item(index).Size().x, 0.01);
    for (const auto& item : FindNode("inside/items").Children()) {
      if (!item->IsActive()) continue;
      // The index is the place among all children, so a hidden item still counts and the indexes
      // after it do not shift.
      const bool isSelected = item->SiblingIndex() == index;
      EXPECT_EQ(item->Find("selected")->IsActive(), isSelected);
      EXPECT_EQ(item->Find("deselected")->IsActive(), !isSelected);
      EXPECT_EQ(AlphaOf(*item->Find(isSelected ? "selected" : "deselected")), 1);
    }
  }

  ui::SegmentedControlsSetupV2 Titles(std::size_t count, int selection) {
    return {std::vector<std::string>(count, "Tab"), [this](int index) { _clicks.push_back(index); }, selection, false};
  }

  std::vector<int> _clicks;
};

TEST_F(SegmentedTest, TheFirstGenerationReportsClicksAndFollowsTheHost) {
  auto& control = Show<ui::SegmentedControls>("ui/segmented/counters");
  // An empty control has no item 0, and selecting it must do no harm.
  control.Init({});
  control.SelectControl(0, false);
  control.Init({{{"A", 3}, {"B", 0}, {"C", 1}, {"D", 0}}, [this](int index) { _clicks.push_back(index); }});
  EXPECT_EQ(Item(0).Find("counter/text")->GetComponent<engine::Label>()->Text(), "3");
  EXPECT_FALSE(Item(1).Find("counter")->IsActive());

  control.SelectControl(0, false);
  Tap(Item(2));
  // Four items end at index 3, so 4 is ignored and the selection stays at 0.
  control.SelectControl(4, true);
  // The braces make a vector with the single element 2, not one of two elements.
  EXPECT_EQ(_clicks, std::vector{2});
  EXPECT_EQ(Separators(), ".||");
  ExpectSelected(0);

  control.SelectControl(1, true);
  RunFrames(5);
  // The second selection comes five frames into the first animation and must take over from it.
  control.SelectControl(2, true);
  RunSeconds(0.35);
  EXPECT_EQ(Separators(), "|..");
  ExpectSelected(2);

  control.SetControlsItemCount(0, 0, true);
  EXPECT_FALSE(Item(0).Find("counter")->IsActive());
  // With item 1 hidden three items are left and need two separators, both of them beside the
  // selected middle one.
  control.SetControlsItemState(1, false);
  EXPECT_EQ(Separators(), "..");
  ExpectSelected(2);
}

TEST_F(SegmentedTest, TheSecondGenerationSlidesAndCrossFadesInThreeTenths) {
  auto& control = Show<ui::SegmentedControlsV2>("ui/segmented/badges");
  control.OnRotate();
  control.Subscribe();
  control.Init(Titles(0, 0));
  control.Init(Titles(3, 0));
  // Init came after the last Subscribe, so this tap goes unreported. The next one follows a new
  // Subscribe and is reported once.
  Tap(Item(1));
  control.Subscribe();
  Tap(Item(2));
  control.SelectControl(3, true);
  EXPECT_EQ(_clicks, std::vector{2});
  EXPECT_EQ(Separators(), ".|");

  control.SelectControl(2, true);
  // Half of the animation from item 0 to item 2: the highlight is passing item 1 and both looks of
  // item 2 are about half visible.
  RunSeconds(0.15);
  EXPECT_NEAR(HighlightOffset(1), 0, 60);
  EXPECT_NEAR(AlphaOf(*Item(2).Find("selected")), 0.5, 0.25);
  EXPECT_NEAR(AlphaOf(*Item(2).Find("deselected")), 0.5, 0.25);
  RunSeconds(0.17);
  EXPECT_EQ(Separators(), "|.");
  ExpectSelected(2);
}

TEST_F(SegmentedTest, ARebuildReusesItsItemsAndForgetsTheOldSelection) {
  auto& control = Show<ui::SegmentedControlsV2>("ui/segmented/badges");
  control.Init(Titles(4, 0));
  control.SelectControl(1, true);
  RunFrames(5);
  // The rebuild comes in the middle of an animation, which must not go on to move the new
  // highlight. Two items show no separator at all.
  control.Init(Titles(2, 0));
  RunSeconds(0.5);
  EXPECT_EQ(Separators(), "");
  ExpectSelected(0);
  control.SelectControl(1, false);
  ExpectSelected(1);

  control.Init(Titles(4, 3));
  // The count goes from 4 to 2 and back to 4, and no surplus items pile up.
  EXPECT_EQ(FindNode("inside/items").ChildCount(), 4);
  EXPECT_EQ(Separators(), "||.");
  ExpectSelected(3);
}

TEST_F(SegmentedTest, ABadgeIsMadeOnlyWhenNeeded) {
  auto& control = Show<ui::SegmentedControlsV2>("ui/segmented/badges");
  control.Init(Titles(2, 0));
  // Neither an empty badge nor one for index 2 of two items may create a node.
  control.SetControlBadge(0, std::nullopt, true);
  control.SetControlBadge(2, "1", true);
  EXPECT_FALSE(TryFindNode("badge"));
  control.SetControlBadge(1, "7", true);
  EXPECT_EQ(FindComponent<engine::Label>("badge/text").Text(), "7");
  control.Init(Titles(2, 0));
  EXPECT_FALSE(IsShown("badge"));
}

TEST_F(SegmentedTest, TurningATabletKeepsEqualWidthsUnderTheHighlight) {
  UseTablet();
  auto& control = Show<ui::SegmentedControlsV2>("ui/segmented/badges");
  control.Init(Titles(3, 2));
  const float narrow = Item(0).Size().x;
  Rotate(engine::ScreenOrientation::Landscape);
  // The control is told of the turn by hand, after the screen has its new size, since it measures
  // its items anew here.
  control.OnRotate();
  EXPECT_GT(Item(0).Size().x, narrow);
  EXPECT_NEAR(3 * Item(0).Size().x, FindNode("inside").Size().x, 0.01);
  ExpectSelected(2);
}

}  // namespace
}  // namespace tessaly::test
