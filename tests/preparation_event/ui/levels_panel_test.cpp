/*
 * Checks the scrolling strip of rewards: which cells are alive at a scroll position, how an index
 * is brought to the middle, when the start animation runs, and how the panel fades out and in. The
 * fixture builds a panel in a view 400 wide, and the tests configure it with generated rewards,
 * move the scroll position and let a frame pass before they look at the cells. GetItem gives null
 * for an index that has no live cell, which is how the tests see recycling.
 */
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "preparation_event/register_components.h"
#include "support/engine/json_template.h"
#include "support/engine/pointer.h"
#include "support/ui/ui_test.h"

namespace tessaly::preparation_event {
namespace {

using State = EventPreparationLevelState;

/// A strip 400 wide over items 80 wide: five fit, and the padding lets the first and the last come to the middle.
class LevelsPanel : public test::UiTest {
 protected:
  LevelsPanel() { RegisterComponents(engine::TypeRegistry::Instance()); }

  void SetUp() override {
    UiTest::SetUp();
    panel = &Build(80, "");
  }

  /// A strip 400 wide over items `itemWidth` wide; `scrollFields` are more fields of its scroll view.
  EventPreparationLevelsPanel& Build(int itemWidth, std::string_view scrollFields) {
    // The width and the extra fields are spliced into the JSON text. scrollFields lands right
    // behind the scroll view's last field, so it must be empty or begin with a comma. The item is
    // an inactive template that the strip's cells are made from.
    const std::string width = std::to_string(itemWidth);
    engine::Node& node = test::InstantiateJson(R"({"rect": {"size": [400, 100]}, "components": ["CanvasGroup",
        {"EventPreparationLevelsPanel": {"canvasGroup": ".", "scrollView": "view", "itemTemplate": "view/content/item",
          "strip": "view/content/strip"}}],
        "children": [{"name": "view", "rect": "stretch", "components": [{"Image": {"raycastTarget": true}},
          {"RecyclingScrollView": {"content": "content", "horizontal": true, "vertical": false)" +
                                                   std::string(scrollFields) + R"(}}],
          "children": [{"name": "content", "rect": {"anchor": "stretch-left", "pivot": [0, 0.5]}, "children": [
            {"name": "strip", "rect": {"anchor": "stretch-x", "size": [0, 5]}, "components": ["Image"]},
            {"name": "item", "active": false, "rect": {"anchor": "left", "pivot": [0, 0.5], "size": [)" +
                                                   width + R"(, 80]},
              "components": [{"RecyclerCell": {"templateId": 1}}, {"Image": {"raycastTarget": true}}, "Button",
                {"EventPreparationLevelItem": {"button": ".", "number": "number"}}],
              "children": [{"name": "number", "components": ["Label"]}]}]}]}]})",
                                               ShowOnBlankWindow("ui/card"));
    RunFrames(1);
    return *node.GetComponent<EventPreparationLevelsPanel>();
  }

  // Rewards before `current` are completed and those after it locked. Rewards(4, 1) gives
  // Completed, Current with the text "1/3", Locked, Locked. RewardIndex equals the position in the
  // list.
  static EventPreparationLevelsPanel::LevelsData Rewards(int count, int current) {
    EventPreparationLevelsPanel::LevelsData data(count);
    for (int i = 0; i < count; ++i) {
      data[i].RewardIndex = i;
      data[i].State = i < current ? State::Completed : i == current ? State::Current : State::Locked;
      data[i].Text = i == current ? "1/3" : "";
    }
    return data;
  }

  EventPreparationLevelsPanel* panel = nullptr;
};

TEST_F(LevelsPanel, CentresAnyRewardAndKeepsOnlyTheShownOnesAlive) {
  int clicked = -1;
  panel->Configure(
      7, Rewards(12, 0), false, [&](EventPreparationLevelItem& item) { clicked = item.Position; }, true, nullptr);
  for (int index : {0, 5, 11}) {
    panel->ForceScrollToIndex(index);
    RunFrames(1);
    ASSERT_NE(panel->GetItem(index), nullptr) << index;
    // 40 is half a cell and 200 the middle of the view. The first reward starts (400 - 80) / 2 =
    // 160 in, so at scroll position 0 its centre is at 160 + 40 = 200.
    EXPECT_FLOAT_EQ(panel->ScrollView().CellStart(index) + 40 - panel->ScrollView().ScrollPosition(), 200) << index;
  }
  EXPECT_EQ(panel->GetItem(0), nullptr) << "far out of view, recycled";
  // Five cells of 80 fill the 400, which leaves two on either side of the middle one.
  EXPECT_EQ(panel->GetItemsShiftToCenter(), 2);

  test::Tap(panel->GetItem(11)->GetNode());
  EXPECT_EQ(clicked, 11);
  panel->SetItemsInteractable(false);
  // No reward has position -1, so a tap that got through would show. Reward 10 is still alive next
  // to the centred 11.
  clicked = -1;
  test::Tap(panel->GetItem(10)->GetNode());
  EXPECT_EQ(clicked, -1);
}

TEST_F(LevelsPanel, KeepsExactlyTheItemsThatTheContentsPositionPutsInView) {
  // As the event screen's strip has it: no cells kept beyond the edges. Five rewards 100 wide in a view of 400, so the
  // first and the last are (400 - 100) / 2 = 150 in from the content's ends; the content's x is p.
  EventPreparationLevelsPanel& strip = Build(100, R"(, "lookAhead": 0)");
  strip.Configure(7, Rewards(5, 2), false, {}, true, nullptr);
  struct Case {
    float contentX;
    int left, right;
  };
  // The two edges count differently. At -150 the view spans 150 to 550, and reward 4, which starts
  // at exactly 550, is kept. At -250 it spans 250 to 650, and reward 0, which ends at exactly 250,
  // is not; one unit further right, at -249, it would be.
  for (const Case& c : {Case{-250, 1, 4}, Case{0, 0, 2}, Case{-120, 0, 3}, Case{-150, 0, 4}, Case{-199, 0, 4},
                        Case{-251, 1, 4}, Case{-400, 2, 4}}) {
    // The scroll position is the content's x with its sign turned: x = -250 is position 250.
    strip.ScrollView().SetScrollPosition(-c.contentX);
    RunFrames(1);
    ASSERT_FLOAT_EQ(strip.ScrollView().Content()->AnchoredPosition().x, c.contentX);
    std::vector<int> shown;
    for (int index = 0; index < 5; ++index) {
      if (strip.GetItem(index)) shown.push_back(index);
    }
    std::vector<int> expected;
    for (int index = c.left; index <= c.right; ++index) expected.push_back(index);
    EXPECT_EQ(shown, expected) << "content at " << c.contentX;
  }
}

TEST_F(LevelsPanel, ScrollsOnlyWhereThereIsSomewhereToGo) {
  panel->Configure(7, Rewards(1, 0), false, {}, true, nullptr);
  EXPECT_FALSE(panel->CanAnimateScrollToIndex(0)) << "a single reward stays put";
  bool completed = false;
  // The callback runs inside the call, since no frame passes before the check; a caller waiting
  // for it is not left hanging by a bad index.
  panel->RunStartAnimation(3, [&] { completed = true; });
  EXPECT_TRUE(completed) << "an index that is not shown only completes";

  panel->Configure(7, Rewards(12, 6), false, {}, true, nullptr);
  panel->ForceScrollToIndex(6);
  // Reward 6 is already in the middle, so there is no distance to animate. The jump to 5 below
  // creates one.
  EXPECT_FALSE(panel->CanAnimateScrollToIndex(6));
  panel->ForceScrollToIndex(5);
  RunFrames(1);
  completed = false;
  panel->RunStartAnimation(6, [&] { completed = true; });
  RunFrames(1);
  // The scroll view is disabled during the animation and has to be enabled again at its end, or
  // the strip could no longer be dragged.
  EXPECT_FALSE(panel->ScrollView().IsEnabled()) << "no dragging while it comes";
  RunSeconds(2);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(panel->ScrollView().IsEnabled());
  EXPECT_FLOAT_EQ(panel->ScrollView().ScrollPosition(), panel->GetScrollPositionForIndex(6));

  panel->Configure(7, {}, false, {}, true, nullptr);
  RunFrames(1);
  EXPECT_EQ(panel->GetItem(0), nullptr) << "an empty list leaves the strip empty";
}

TEST_F(LevelsPanel, FadesOutAndComesBackToWhereItStood) {
  panel->Configure(7, Rewards(4, 1), false, {}, true, nullptr);
  // Taken before hiding, because the hidden panel rests 45 lower.
  const engine::Vec2 start = panel->GetNode().AnchoredPosition();
  panel->GetHideTween();
  RunSeconds(0.5);
  EXPECT_FALSE(panel->GetNode().IsActive());
  EXPECT_EQ(panel->GetNode().AnchoredPosition(), (start - engine::Vec2{0, 45}));
  // Showing undoes exactly the shift of hiding, so a hide and a show leave the panel where it was
  // instead of letting it creep downwards.
  panel->GetShowTween();
  RunSeconds(0.5);
  EXPECT_TRUE(panel->GetNode().IsActive());
  EXPECT_EQ(panel->GetNode().AnchoredPosition(), start);
  EXPECT_EQ(panel->GetNode().GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

}  // namespace
}  // namespace tessaly::preparation_event
