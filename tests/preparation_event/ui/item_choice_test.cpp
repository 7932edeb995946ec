/*
 * Drives the item choice panel and the tooltip in a scene built from JSON, with real taps and
 * stepped time. The panel tests follow a variant's state through its scale: plain, chosen or
 * passed over. The tooltip test looks at the bubble's width, its distance from the edge and the
 * time at which it goes away. Both components live in one area 390 wide, which the tooltip uses as
 * its parent rectangle.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "preparation_event/register_components.h"
#include "preparation_event/ui/screen/event_preparation_items_panel.h"
#include "preparation_event/ui/screen/event_preparation_tooltip.h"
#include "support/engine/json_template.h"
#include "support/engine/pointer.h"
#include "support/ui/ui_test.h"

namespace tessaly::preparation_event {
namespace {

using State = EventPreparationItemsPanelItem::State;

/// The VIP layout's item choice of three variants, and the screen's tooltip in an area 390 wide.
class ItemChoice : public test::UiTest {
 protected:
  // The component names in the JSON must be registered before SetUp builds the scene.
  ItemChoice() { RegisterComponents(engine::TypeRegistry::Instance()); }

  void SetUp() override {
    UiTest::SetUp();
    // Builds three identical buttons that differ only in name, with a comma before each but the
    // first so that the list stays valid JSON. The names must match "row/a", "row/b" and "row/c"
    // in the panel's items.
    std::string choices;
    for (const char* name : {"a", "b", "c"}) {
      if (!choices.empty()) choices += ",";
      choices += std::string(R"({"name": ")") + name + R"(", "rect": {"size": [60, 60]}, "components": [
          {"Image": {"raycastTarget": true}}, "Button", {"EventPreparationItemsPanelItem": {"button": ".",
            "image": "icon", "frame": "frame"}}], "children": [{"name": "icon", "components": ["Image"]},
          {"name": "frame", "components": ["Image"]}]})";
    }
    engine::Node& area = test::InstantiateJson(R"({"name": "area", "rect": {"size": [390, 600]}, "children": [
        {"name": "panel", "components": ["CanvasGroup", {"EventPreparationItemsPanel": {"fadeGroup": ".",
          "itemsContainerRect": "row", "items": ["row/a", "row/b", "row/c"]}}],
          "children": [{"name": "row", "rect": {"size": [300, 80]}, "children": [)" +
                                                   choices + R"(]}]},
        {"name": "tooltip", "rect": {"anchor": "bottom-left", "size": [0, 0]}, "components": ["CanvasGroup",
          {"EventPreparationTooltip": {"parentRect": "..", "contentRect": "bubble", "contentSizeFitter": "bubble",
            "tooltipFadeGroup": ".", "text": "bubble/text", "maxWidth": 200, "offsetFromParentSide": 16,
            "arrowOffset": 12}}],
          "children": [{"name": "bubble", "rect": {"pivot": [0.5, 0], "size": [100, 40]}, "components": [
            {"HorizontalLayoutGroup": {"padding": {"left": 12, "right": 12}, "controlWidth": true,
              "controlHeight": true}}, {"ContentSizeFitter": {"width": "Preferred", "height": "Preferred"}}],
            "children": [{"name": "text", "components": [{"Label": {"wrap": true}}]}]}]}]})",
                                               ShowOnBlankWindow("ui/card"));
    panel = area.Find("panel")->GetComponent<EventPreparationItemsPanel>().Get();
    tooltip = area.Find("tooltip")->GetComponent<EventPreparationTooltip>().Get();
    areaNode = &area;
    // Lets one frame pass after the scene is built, before a test touches it.
    RunFrames(1);
  }

  // Lists the horizontal scale in the order of the panel's items, so a position in the result is a
  // variant's index.
  std::vector<float> Scales() const {
    std::vector<float> scales;
    for (const auto& item : panel->Items()) scales.push_back(item->GetNode().Scale().x);
    return scales;
  }

  EventPreparationItemsPanel* panel = nullptr;
  EventPreparationTooltip* tooltip = nullptr;
  engine::Node* areaNode = nullptr;
};

TEST_F(ItemChoice, TheChosenVariantGrowsAndATapReportsItsIndex) {
  // The number of icons must equal the number of variants; otherwise the call is ignored as a
  // whole, including the chosen index.
  panel->Configure({nullptr, nullptr}, 1);
  EXPECT_EQ(Scales(), (std::vector<float>{1, 1, 1})) << "two icons for three variants change nothing";

  // Null icons are accepted as long as the count fits. Index 1 grows to 1.08 and the other two
  // shrink to 0.85.
  panel->Configure({nullptr, nullptr, nullptr}, 1);
  EXPECT_EQ(Scales(), (std::vector<float>{0.85f, 1.08f, 0.85f}));
  EXPECT_EQ(panel->Items()[1]->CurrentState(), State::Selected);

  std::vector<std::uint32_t> taps;
  panel->Subscribe([&](std::uint32_t index) { taps.push_back(index); }, {}, {});
  // The first tap selects variant 2 and the second falls on it when it is already chosen.
  test::Tap(panel->Items()[2]->GetNode());
  test::Tap(panel->Items()[2]->GetNode());
  // Gives the change of size time to finish, so the scales below are final values and not ones
  // caught on the way.
  RunSeconds(0.5);
  EXPECT_EQ(taps, (std::vector<std::uint32_t>{2, 2})) << "the selected one still reports";
  EXPECT_EQ(Scales(), (std::vector<float>{0.85f, 0.85f, 1.08f}));

  // Between the two chosen looks a variant passes through its plain size: 0.1 s in all.
  const auto tween = panel->Items()[2]->GetSetStateTween(State::Unselected);
  // Must hold before the length is read through it; the last check shows that an empty result is
  // possible.
  ASSERT_TRUE(tween);
  EXPECT_FLOAT_EQ(tween->Length(), 0.1f);
  EXPECT_FALSE(panel->Items()[2]->GetSetStateTween(State::Selected)) << "no tween to the state it has";
}

TEST_F(ItemChoice, TheTooltipWrapsStaysInsideAndHidesItselfLater) {
  tooltip->ShowTooltip(presentation::OutsideText("A short one"), areaNode->WorldPosition(), {});
  // Read straight after the call, with no frame in between, so ShowTooltip has to bring the layout
  // up to date itself.
  const float natural = tooltip->GetNode().Find("bubble")->Size().x;
  EXPECT_LT(natural, 200);
  // Shown again while the first text is still up: the new text must replace the old width with its
  // own, capped by the maxWidth of 200.
  tooltip->ShowTooltip(
      presentation::OutsideText("A tooltip whose text is far too long to stand on one line of the bubble"),
      areaNode->WorldPosition(), {});
  EXPECT_FLOAT_EQ(tooltip->GetNode().Find("bubble")->Size().x, 200) << "wraps at the widest";
  EXPECT_TRUE(tooltip->IsShown());

  // Near the left edge the arrow keeps its margin and the bubble shifts inwards.
  const auto corners = areaNode->WorldCorners();
  // A corner of the area is the extreme case, where a bubble centred on the point would reach
  // outside.
  tooltip->ShowTooltip(presentation::OutsideText("Left"), corners[0], {});
  RunSeconds(0.4);
  // 28 is the side offset of 16 plus the arrow offset of 12. The tooltip is anchored at the bottom
  // left, so x counts from the area's left edge.
  EXPECT_GE(tooltip->GetNode().AnchoredPosition().x, 28);
  // Brings the time since the last ShowTooltip to 3.6 s, past the 3.3 s after which it is gone.
  RunSeconds(3.2);
  EXPECT_FALSE(tooltip->IsShown()) << "gone 3.3 s after it came";
}

}  // namespace
}  // namespace tessaly::preparation_event
