/*
 * Puts one level item, and the transition between its states, on a blank window and checks what
 * shows, how full the ring is and which callbacks run. The base fixture builds the item from JSON;
 * the tests hand it a record with Configure, ask for a drawing call or a progress sequence, and
 * let time run to follow the tweens. The second fixture keeps that item and adds a separate tree
 * of parts for the transition to move. Tweens start by themselves when they are requested, so the
 * tests only advance the clock.
 */
#include "preparation_event/ui/levels/event_preparation_level_item.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "preparation_event/register_components.h"
#include "preparation_event/ui/levels/level_item_transition.h"
#include "preparation_event/ui/levels/radial_progress_bar.h"
#include "support/engine/json_template.h"
#include "support/engine/pointer.h"
#include "support/ui/ui_test.h"

namespace tessaly::preparation_event {
namespace {

using State = EventPreparationLevelState;

// Each call makes a separate immutable record, so two calls never give the same one, even with
// equal content.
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
  // The JSON in SetUp names components by type, so the types have to be in the registry before it
  // is read; the constructor runs ahead of SetUp.
  LevelItem() { RegisterComponents(engine::TypeRegistry::Instance()); }

  void SetUp() override {
    UiTest::SetUp();
    // References are node paths from the component's own node: "." is that node and "ring/bar" a
    // grandchild. Only Completed, Current and Locked have graphics here.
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

  // Plain pointers into the window's tree, filled by SetUp; the fixture does not own what they
  // point to.
  EventPreparationLevelItem* item = nullptr;
  RadialProgressBar* ring = nullptr;
  engine::Node* done = nullptr;
  engine::Node* lock = nullptr;
  engine::Node* bar = nullptr;
};

TEST_F(LevelItem, TheRingStopsShortOfFullUnlessItIsFullAndItsDotFollows) {
  // From the top, clockwise: the start is at 360 degrees.
  EXPECT_FLOAT_EQ(ring->GetAngle(0), 360);
  // 0.99 is held back at 0.975, which leaves a gap in the ring, while 0.99995 is close enough to 1
  // to count as full and passes unchanged.
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0.99f, 0.975f}, {1, 1}, {0.99995f, 0.99995f}};
  for (const auto& [value, shown] : cases) {
    ring->SetProgress(value);
    EXPECT_FLOAT_EQ(ring->Progress(), shown) << value;
  }
  // The angle falls as progress grows: 360 - 0.25 x 360 = 270, a quarter turn clockwise from the
  // top.
  ring->SetProgress(0.25f);
  EXPECT_FLOAT_EQ(ring->GetNode().Find("dot")->Rotation(), 270);
}

TEST_F(LevelItem, ShowsTheGraphicsOfItsStateAndRedrawsOnlyForOtherData) {
  const auto locked = Data(State::Locked);
  item->Configure(7, locked, nullptr);
  item->UpdateView();
  EXPECT_TRUE(lock->IsActive());
  EXPECT_FALSE(done->IsActive());
  EXPECT_FALSE(bar->IsActive());

  // The same record is not drawn again, even when its graphics were changed by hand.
  lock->SetActive(false);
  // A redraw would switch the lock on again, so its staying off shows that the call was skipped.
  item->UpdateView();
  EXPECT_FALSE(lock->IsActive());

  // A different record lifts the skip, so this UpdateView does draw, and the Current graphics come
  // on.
  item->Configure(7, Data(State::Current, "1/3", 1 / 3.0f), nullptr);
  item->UpdateView();
  // The test asks for the ring's fill apart from the graphics. A third is below the 0.975 cap and
  // so shows exactly.
  item->UpdateProgress();
  EXPECT_TRUE(bar->IsActive());
  EXPECT_FLOAT_EQ(ring->Progress(), 1 / 3.0f);
}

TEST_F(LevelItem, CrossFadesToANewStateAndChangesOnlyTheTextForTheSameState) {
  item->Configure(7, Data(State::Current, "1/2", 0.5f), nullptr);
  item->UpdateView();
  // Only the text and progress differ, the state stays Current; the label has to change within the
  // call, as no time passes before the check.
  item->Configure(7, Data(State::Current, "2/2", 1), nullptr);
  item->UpdateViewWithAnimation();
  EXPECT_EQ(item->GetNode().Find("number")->GetComponent<engine::Label>()->Text(), "2/2");

  item->Configure(7, Data(State::Completed), nullptr);
  // The new graphic is switched on at once but fully transparent. After 0.1 s it is partly in and
  // the old bar is still active; by 0.5 s it is opaque and the bar is off. Switching the bar off
  // early would turn the cross-fade into a cut.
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
  item->Configure(7, Data(State::Current, "", 0.8f), nullptr);
  ASSERT_TRUE(item->GetChangeProgressSequence());
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ring->Progress(), 0.8f);
  // The ring stands at 0.8, so the change itself is large; it is the tiny target of 0.005 that
  // gives an empty result instead of a sequence.
  item->Configure(7, Data(State::Current, "", 0.005f), nullptr);
  EXPECT_FALSE(item->GetChangeProgressSequence());
}

TEST_F(LevelItem, ATapReachesTheFirstHandlerOnly) {
  int first = 0;
  int second = 0;
  item->Subscribe([&](EventPreparationLevelItem&) { ++first; });
  // A second subscription neither replaces the first handler nor joins it.
  item->Subscribe([&](EventPreparationLevelItem&) { ++second; });
  test::Tap(item->GetNode());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace tessaly::preparation_event

namespace tessaly::preparation_event {
namespace {

/// The parts that a transition moves, of the sizes of a big and a small frame.
class LevelItemTransition : public LevelItem {
 protected:
  void SetUp() override {
    LevelItem::SetUp();
    // The tree starts in the locked look, small background on and big one off. Each big part is
    // twice the size of its small one, so a change of size is easy to tell from none.
    engine::Node& node = test::InstantiateJson(R"({"components": [{"EventPreparationLevelItemTransition": {
        "bigBackground": "big", "smallBackground": "small", "bigIcon": "bigIcon", "smallIcon": "smallIcon",
        "bigCrown": "bigCrown", "smallCrown": "smallCrown", "giftBox": "gift", "lockedGiftBox": "locked",
        "progressGroup": "progress", "text": "text"}}], "children": [
          {"name": "big", "rect": {"size": [80, 80]}, "active": false}, {"name": "small", "rect": {"size": [40, 40]}},
          {"name": "bigIcon", "rect": {"size": [60, 60]}}, {"name": "smallIcon", "rect": {"size": [30, 30]}},
          {"name": "bigCrown", "rect": {"size": [20, 20], "position": [0, 40]}},
          {"name": "smallCrown", "rect": {"size": [10, 10], "position": [0, 20]}},
          {"name": "gift"}, {"name": "locked", "components": ["Image"]},
          {"name": "progress", "components": ["CanvasGroup"]}, {"name": "text"}]})",
                                               ShowOnBlankWindow("ui/card"));
    transition = node.GetComponent<EventPreparationLevelItemTransition>().Get();
    parts = &node;
  }

  EventPreparationLevelItemTransition* transition = nullptr;
  engine::Node* parts = nullptr;
};

TEST_F(LevelItemTransition, OpensALockedRewardAndBouncesTheCurrentOnesTextAndGiftIn) {
  int updates = 0;
  int completions = 0;
  // The big background replaces the small one at once, but at the small one's 40 x 40, and then
  // grows to its own 80 x 80, so the swap does not jump. This pair of states runs the completion
  // callback and leaves the update callback alone.
  const auto opening = transition->GetSequence(
      State::Locked, State::CurrentEmpty, [&] { ++updates; }, [&] { ++completions; });
  ASSERT_TRUE(opening);
  engine::Node& big = *parts->Find("big");
  EXPECT_TRUE(big.IsActive());
  EXPECT_FALSE(parts->Find("small")->IsActive());
  EXPECT_EQ(big.SizeDelta(), (engine::Vec2{40, 40}));
  RunSeconds(0.5);
  EXPECT_EQ(big.SizeDelta(), (engine::Vec2{80, 80}));
  EXPECT_FALSE(parts->Find("locked")->IsActive());
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(completions, 1);

  const auto filling = transition->GetSequence(
      State::CurrentEmpty, State::Current, [&] { ++updates; }, [&] { ++completions; });
  ASSERT_TRUE(filling);
  // The update callback has already run inside GetSequence, before any time passes, and the gift
  // is already scaled to nothing for its bounce.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(parts->Find("gift")->Scale(), (engine::Vec2{0, 0}));
  // 0.2 + 0.1 + 2/12 comes to about 0.467 s.
  EXPECT_NEAR(filling->Length(), 0.2 + 0.1 + 2 / 12.0, 1e-4);
  // Cut short, it still ends on its end state.
  filling->Kill(true);
  EXPECT_EQ(parts->Find("gift")->Scale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(parts->Find("progress")->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(completions, 2);

  // A pair of states without an animation gives an empty result, so callers have to test it before
  // use.
  EXPECT_FALSE(transition->GetSequence(State::Current, State::Completed, nullptr, nullptr));
  EXPECT_FALSE(transition->GetSequence(State::CurrentIcon, State::Locked, nullptr, nullptr));
}

}  // namespace
}  // namespace tessaly::preparation_event
