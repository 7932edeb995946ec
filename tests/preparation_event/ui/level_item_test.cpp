#include "preparation_event/ui/levels/event_preparation_level_item.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "preparation_event/register_components.h"
#include "preparation_event/ui/levels/radial_progress_bar.h"
#include "support/engine/json_template.h"
#include "support/engine/pointer.h"
#include "support/ui/ui_test.h"

namespace tessaly::preparation_event {
namespace {

using State = EventPreparationLevelState;

std::shared_ptr<const EventPreparationLevelData> Data(State state, std::string text = "", float progress = 0) {
  EventPreparationLevelData data;
  data.State = state;
  data.Text = std::move(text);
  data.Progress = progress;
  return std::make_shared<const EventPreparationLevelData>(std::move(data));
}

/// One item with a graphic for won rewards, the ring and number for the current one, and a lock.
class LevelItem : public test::UiTest {
 protected:
  LevelItem() { RegisterComponents(engine::TypeRegistry::Instance()); }

  void SetUp() override {
    UiTest::SetUp();
    engine::Node& node = test::InstantiateJson(R"({"rect": {"size": [80, 80]}, "components": [
        {"EventPreparationLevelItem": {"number": "number", "radialProgressBar": "ring", "button": ".",
          "statesData": [{"state": "Completed", "graphics": ["done"]},
                         {"state": "Current", "graphics": ["ring/bar", "number"]},
                         {"state": "Locked", "graphics": ["lock"]}]}}, "Button", "InputBlocker"],
        "children": [
          {"name": "number", "components": ["Label"]},
          {"name": "ring", "components": [{"RadialProgressBar": {"loadingBar": "bar", "dotDynamic": "dot"}}],
            "children": [{"name": "bar", "components": [{"Image": {"fill": "Radial", "fillOrigin": "Top"}}]},
                         {"name": "dot", "components": ["Image"]}]},
          {"name": "done", "components": ["Image"]}, {"name": "lock", "components": ["Image"]}]})",
                                               ShowOnBlankWindow("ui/card"));
    item = node.GetComponent<EventPreparationLevelItem>().Get();
    ring = node.Find("ring")->GetComponent<RadialProgressBar>().Get();
    done = node.Find("done").Get();
    lock = node.Find("lock").Get();
    bar = node.Find("ring/bar").Get();
    RunFrames(1);
  }

  EventPreparationLevelItem* item = nullptr;
  RadialProgressBar* ring = nullptr;
  engine::Node* done = nullptr;
  engine::Node* lock = nullptr;
  engine::Node* bar = nullptr;
};

TEST_F(LevelItem, TheRingStopsShortOfFullUnlessItIsFullAndItsDotFollows) {
  // From the top, clockwise: the start is at 360 degrees.
  EXPECT_FLOAT_EQ(ring->GetAngle(0), 360);
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0.99f, 0.975f}, {1, 1}, {0.99995f, 0.99995f}};
  for (const auto& [value, shown] : cases) {
    ring->SetProgress(value);
    EXPECT_FLOAT_EQ(ring->Progress(), shown) << value;
  }
  ring->SetProgress(0.25f);
  EXPECT_FLOAT_EQ(ring->GetNode().Find("dot")->Rotation(), 270);
}

TEST_F(LevelItem, ShowsTheGraphicsOfItsStateAndRedrawsOnlyForOtherData) {
  const auto locked = Data(State::Locked);
  item->Configure(7, locked);
  item->UpdateView();
  EXPECT_TRUE(lock->IsActive());
  EXPECT_FALSE(done->IsActive());
  EXPECT_FALSE(bar->IsActive());

  // The same record is not drawn again, even when its graphics were changed by hand.
  lock->SetActive(false);
  item->UpdateView();
  EXPECT_FALSE(lock->IsActive());

  item->Configure(7, Data(State::Current, "1/3", 1 / 3.0f));
  item->UpdateView();
  item->UpdateProgress();
  EXPECT_TRUE(bar->IsActive());
  EXPECT_FLOAT_EQ(ring->Progress(), 1 / 3.0f);
}

TEST_F(LevelItem, CrossFadesToANewStateAndChangesOnlyTheTextForTheSameState) {
  item->Configure(7, Data(State::Current, "1/2", 0.5f));
  item->UpdateView();
  item->Configure(7, Data(State::Current, "2/2", 1));
  item->UpdateViewWithAnimation();
  EXPECT_EQ(item->GetNode().Find("number")->GetComponent<engine::Label>()->Text(), "2/2");

  item->Configure(7, Data(State::Completed));
  item->UpdateViewWithAnimation();
  EXPECT_TRUE(done->IsActive());
  EXPECT_EQ(done->GetComponent<engine::Image>()->GetColor().a, 0);
  RunSeconds(0.1);
  EXPECT_GT(done->GetComponent<engine::Image>()->GetColor().a, 0);
  EXPECT_TRUE(bar->IsActive());
  RunSeconds(0.4);
  EXPECT_EQ(done->GetComponent<engine::Image>()->GetColor().a, 1);
  EXPECT_FALSE(bar->IsActive());

  // The progress animation runs from the fill as it is to the data's, and a bare one has none.
  ring->SetProgress(0.2f);
  item->Configure(7, Data(State::Current, "", 0.8f));
  ASSERT_TRUE(item->GetChangeProgressSequence());
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ring->Progress(), 0.8f);
  item->Configure(7, Data(State::Current, "", 0.005f));
  EXPECT_FALSE(item->GetChangeProgressSequence());
}

TEST_F(LevelItem, ATapReachesTheFirstHandlerOnly) {
  int first = 0;
  int second = 0;
  item->Subscribe([&](EventPreparationLevelItem&) { ++first; });
  item->Subscribe([&](EventPreparationLevelItem&) { ++second; });
  test::Tap(item->GetNode());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace tessaly::preparation_event
