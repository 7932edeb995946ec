/*
 * Opens a dropdown built from a JSON template, picks rows or closes it by simulated taps, and
 * checks the caption and the reported values. The template's list is inactive and has one row;
 * tapping the node brings up an "open list" with a row for each option, named by its index from 0.
 */
#include "engine/widgets/dropdown.h"

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "support/engine/canvas_test.h"
#include "support/engine/json_template.h"
#include "support/engine/scene_queries.h"

namespace tessaly::engine {
namespace {

using namespace test;

class Dropdowns : public CanvasTest {
 protected:
  Dropdowns() {
    dropdown.ValueChanged.Subscribe([this](int value) { changes.push_back(value); });
  }
  std::string Caption() const { return node.GetComponent<Label>()->Text(); }

  Node& node = InstantiateJson(R"({
    "rect": {"size": [200, 44]},
    "components": [{"Label": {"raycastTarget": true}},
                   {"Dropdown": {"caption": ".", "list": "list", "options": ["one", "two", "three"]}}],
    "children": [{
      "name": "list", "active": false, "rect": {"anchor": "stretch-bottom", "pivot": [0.5, 1], "size": [0, 200]},
      "components": ["RectClip", {"ScrollView": {"content": "rows"}}],
      "children": [{
        "name": "rows", "rect": "stretch-top",
        "components": [{"VerticalLayoutGroup": {"expandWidth": true}}, {"ContentSizeFitter": {"height": "preferred"}}],
        "children": [{"components": [{"Label": {"raycastTarget": true}}, "Button", {"LayoutElement": {"minHeight": 40}}]}]
      }]
    }]
  })",
                               root);
  Dropdown& dropdown = *node.GetComponent<Dropdown>();
  std::vector<int> changes;
};

TEST_F(Dropdowns, ARowIsChosenThroughWhatCoversTheListAndOnlyAChangeIsReported) {
  // Drawn after the dropdown and lying over the place where the list opens, so a row can be tapped
  // only if the open list is in front of it.
  AddTarget("later sibling", root, {400, 200}, {0, -130});
  for (int round = 0; round < 2; ++round) {
    Tap(node);
    // Three rows of 40, less than the 200 of the template's list.
    EXPECT_EQ(FindNode("open list").Size().y, 120);
    Tap(FindNode("option 2"));
    EXPECT_FALSE(dropdown.IsOpen());
  }
  EXPECT_EQ(Caption(), "three");

  dropdown.SetValueWithoutNotify(1);
  EXPECT_EQ(Caption(), "two");
  // A value below the range becomes 0. That is a change from the quiet 1, so it is reported,
  // unlike the second choice of 2 and the clearing.
  dropdown.SetValue(-5);
  dropdown.ClearOptions();
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(changes, (std::vector{2, 0}));
}

TEST_F(Dropdowns, ATapElsewhereOrTheBackKeyOnlyClosesIt) {
  Node& other = AddTarget("other", root, {100, 100}, {0, 200});
  // The tap that closes the list must not also click what lies under it.
  other.AddComponent<Button>().Clicked.Subscribe([] { ADD_FAILURE(); });
  Tap(node);
  Tap(other);
  EXPECT_FALSE(dropdown.IsOpen());
  Tap(node);
  EXPECT_TRUE(dropdown.IsOpen());
  PressBack();
  EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Dropdowns, AtTheScreensBottomALongListOpensUpwardsOnTheChosenRow) {
  node.SetAnchoredPosition({0, 50 - root.Size().y / 2});
  dropdown.AddOptions(std::vector<std::string>(30, "more"));
  dropdown.SetValueWithoutNotify(20);
  Tap(node);
  const Vec2 list = ScreenCenter(FindNode("open list"));
  // The node's center is 50 above the bottom and its top edge 22 higher; the list stands on that
  // edge and, at its full 200, has its center 100 above it.
  EXPECT_NEAR(list.y, 50 + 22 + 100, 0.1);
  // A row of 40 lies wholly inside a list of 200 if their centers are at most 80 apart.
  EXPECT_NEAR(ScreenCenter(FindNode("option 20")).y, list.y, 80);
}

}  // namespace
}  // namespace tessaly::engine
