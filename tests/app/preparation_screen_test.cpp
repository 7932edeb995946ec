#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "events/core/events_controller.h"
#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/common_paged_popup_vc.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/events_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/processor/sub_controller_processor.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "preparation_event/ui/screen/animations/event_preparation_new_items_animations.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_screen_helper.h"
#include "preparation_event/ui/screen/event_preparation_tutorial_hand.h"
#include "preparation_event/ui/screen/event_progress.h"
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"
#include "shell/features/events/events_core_facade.h"
#include "support/app/app_test.h"
#include "support/engine/pointer.h"

namespace tessaly::shell {
namespace {

using namespace test;
using namespace preparation_event;
using Reason = events::PackageCallbackReason;

/// The preparation event of the backend's current edition, from the menu to its screen.
class PreparationScreen : public AppTest {
 public:
  static EventPreparationController& Controller() {
    const auto& types = *Service<IEventsCoreFacade>().EventsController()->Managers()->EventTypeControllers;
    for (const auto& type : types) {
      if (auto* controller = dynamic_cast<EventPreparationController*>(type.get())) return *controller;
    }
    throw std::runtime_error("no preparation event type");
  }
  static std::shared_ptr<PreparationEvent> Event() {
    const auto& events = Controller().Processor().Events();
    return events.empty() ? nullptr : events.front();
  }

  /// From a fresh data folder to the menu, once the package chain has set the balance.
  void BootWithBalance() {
    BootToMenu();
    RunUntil([] { return Event() && Event()->Packages().Data().IsBalanceReady(); }, 60);
  }
  base::Ref<EventPreparationScreenController> Screen() const {
    return Windows().GetTop().As<EventPreparationScreenController>();
  }
  /// Opens it as the banner does, and runs until it takes input, past the first-time tutorial.
  void OpenScreen() {
    Controller().Ui().TryOpenEventScreenFromBanner(Reason::Success, Event()->EventId());
    RunUntil([this] { return IsTutorialLive() || IsScreenLive(); });
    if (IsTutorialLive()) CloseTutorial();
  }
  bool IsScreenLive() const { return Screen() && Screen()->IsSubscribed(); }
  static bool IsTutorialLive() {
    const auto top = Windows().GetTop();
    return top && top.As<events::CommonTutorialPopupVc>() && top->IsSubscribed();
  }
  void CloseTutorial() {
    Windows().Back();
    RunUntil([this] { return IsScreenLive(); });
  }
  void LeaveScreen() {
    Controller().Ui().OpenStartScreen();
    AwaitScreen("main_screen");
  }
  /// As many won levels as the strategy of the event's levels counts.
  static void WinLevels(int count) {
    for (int i = 0; i < count; ++i) Event()->LevelsStrategy().EventLevelCompleted();
  }
  static std::vector<std::string> ShownItems(EventPreparationScreenView& view) {
    std::vector<std::string> ids;
    for (const auto& item : view.ItemsContainer().Items()) {
      if (item->GetNode().IsActive()) ids.push_back(item->Settings().Id());
    }
    std::ranges::sort(ids);
    return ids;
  }
  static std::vector<std::string> OpenedIds() {
    std::vector<std::string> ids = EventPreparationScreenHelper::GetOpenedItemsIds(ProgressOf(*Event()));
    std::vector<std::string> items;
    const auto& lighting = Event()->Packages().GetResourcesData()->FieldSettings()->ItemsSettings()->Lighting();
    for (const auto& id : ids) {
      const bool isLighting = lighting && std::ranges::any_of(*lighting, [&](const auto& l) { return l->Id() == id; });
      if (!isLighting && std::ranges::find(items, id) == items.end()) items.push_back(id);
    }
    std::ranges::sort(items);
    return items;
  }
};

TEST_F(PreparationScreen, TheFirstOpeningShowsOnlyTheTutorialAndThenTheHandPointsAtPlay) {
  BootWithBalance();
  Controller().Ui().TryOpenEventScreenFromBanner(Reason::Success, Event()->EventId());
  ASSERT_TRUE(Windows().IsOpened<EventPreparationScreenController>()) << "the screen opens at once";
  RunUntil([] { return IsTutorialLive(); });
  EXPECT_TRUE(Controller().Processor().Data().IsTutorialPopUpShown());
  EXPECT_FALSE(Event()->EventData().Flag(PreparationEventFlags::IsWin));

  CloseTutorial();
  RunFrames(2);
  EventPreparationTutorialHand& hand = Screen()->View().TutorialHand();
  EXPECT_TRUE(hand.IsRunning());
  RunSeconds(1.9);
  EXPECT_EQ(hand.GetNode().GetComponentInChildren<engine::Image>()->GetColor().a, 0) << "not before 2 s";
  RunSeconds(0.3);
  EXPECT_GT(hand.GetNode().GetComponentInChildren<engine::Image>()->GetColor().a, 0);
  EXPECT_EQ(hand.GetNode().Parent(), &Screen()->View().ActionButton().GetNode());

  // A second opening goes straight to the screen, and its Play leaves the hand behind.
  LeaveScreen();
  OpenScreen();
  EXPECT_FALSE(Windows().GetTop().As<events::CommonTutorialPopupVc>());
}

TEST_F(PreparationScreen, ATapAfterAFailedFetchLeavesThePlayerOnTheMenu) {
  BootWithBalance();
  const std::uint32_t id = Event()->EventId();
  Controller().Ui().TryOpenEventScreenFromBanner(Reason::BadFile, id);
  RunSeconds(1);
  EXPECT_EQ(ActiveScreen(), "main_screen") << "a bad file shows no alert";
  // The event may leave the list while its packages are fetched: the menu, and no alert about a missing event.
  Controller().Ui().TryOpenEventScreenFromBanner(Reason::NoInternet, id + 1000);
  RunSeconds(1);
  EXPECT_EQ(ActiveScreen(), "main_screen");
}

TEST_F(PreparationScreen, MenuPopupsWaitWhileTheEventScreenIsOnTop) {
  BootWithBalance();
  OpenScreen();
  WinLevels(Event()->SegmentBalance()->LevelsCount());
  EXPECT_FALSE(Controller().Ui().TryShowPopup({}));
  EXPECT_FALSE(Windows().IsOpened<events::CommonFinishPopupVc>());
}

TEST_F(PreparationScreen, AnEarnedRewardIsPresentedOnceWithTheControlsLocked) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  const SegmentBalance& segment = *Event()->SegmentBalance();
  int firstReward = 0;
  while (!segment.LevelAt(firstReward)->HasReward()) ++firstReward;
  WinLevels(firstReward + 1);

  Controller().Ui().OpenEventScreen(Event()->EventId(), "banner");
  RunUntil([this] { return IsScreenLive(); });
  RunFrames(2);
  EventPreparationScreenView& view = Screen()->View();
  auto* animation = dynamic_cast<EventPreparationScreenAnimationNewItems*>(Screen()->Strategy()->Animation());
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(animation->Animation().IsActive());
  EXPECT_FALSE(view.ActionButton().Interactable()) << "locked while the gift flies";
  EXPECT_FALSE(view.LevelsPanel().ItemsInteractable());
  EXPECT_EQ(Event()->LastAwardedLevelIndex(), firstReward) << "counted as shown from the start";

  RunSeconds(animation->Animation().Length() + 0.5);
  EXPECT_FALSE(animation->Animation().IsActive());
  EXPECT_TRUE(view.ActionButton().Interactable());
  EXPECT_EQ(ShownItems(view), OpenedIds());

  // Halfway through the next one, back and reopen: no replay, and the items are there.
  LeaveScreen();
  int secondReward = firstReward + 1;
  while (!segment.LevelAt(secondReward)->HasReward()) ++secondReward;
  WinLevels(secondReward - firstReward);
  Controller().Ui().OpenEventScreen(Event()->EventId(), "banner");
  RunUntil([this] { return IsScreenLive(); });
  RunSeconds(1);
  LeaveScreen();
  Controller().Ui().OpenEventScreen(Event()->EventId(), "banner");
  RunUntil([this] { return IsScreenLive(); });
  RunFrames(2);
  EXPECT_EQ(dynamic_cast<EventPreparationScreenAnimationNewItems*>(Screen()->Strategy()->Animation()), nullptr);
  EXPECT_EQ(ShownItems(Screen()->View()), OpenedIds());
}

TEST_F(PreparationScreen, TheLastRewardEndsInTheFinishPopupAndTheCompletedSquare) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  const int count = Event()->SegmentBalance()->LevelsCount();
  WinLevels(count);
  ASSERT_EQ(Event()->State(), PreparationEventState::Completed);

  Controller().Ui().OpenEventScreen(Event()->EventId(), "banner");
  RunUntil([this] { return IsScreenLive(); });
  RunFrames(2);
  auto* animation = dynamic_cast<EventPreparationScreenAnimationNewItems*>(Screen()->Strategy()->Animation());
  ASSERT_NE(animation, nullptr);
  RunSeconds(animation->Animation().Length() + 0.5);
  EXPECT_TRUE(Windows().IsOpened<events::CommonFinishPopupVc>()) << "the finish popup opens over the screen";
  EXPECT_TRUE(Event()->EventData().NeedSkipFinishPopup());
  Windows().Back();
  RunUntil([this] { return IsScreenLive(); });
  RunFrames(2);

  // The completed square: its title, Main in place of Play, the panel faded out, exactly the last level's items.
  EventPreparationScreenView& view = Screen()->View();
  EXPECT_TRUE(Screen()->Strategy()->IsCompletedState());
  EXPECT_TRUE(view.TitleCompleted().IsActive());
  EXPECT_EQ(view.ActionButton().GetNode().GetComponentInChildren<engine::Label>()->Text(), "Main menu");
  EXPECT_EQ(view.LevelsPanel().GetNode().GetComponent<engine::CanvasGroup>()->Alpha(), 0);
  EXPECT_EQ(ShownItems(view), OpenedIds());
  EXPECT_FALSE(Windows().IsOpened<events::CommonFinishPopupVc>()) << "once";

  // Back on the menu the event has ended: the popup is not offered again.
  LeaveScreen();
  RunSeconds(2);
  EXPECT_FALSE(Windows().IsOpened<events::CommonFinishPopupVc>());
}

}  // namespace
}  // namespace tessaly::shell
