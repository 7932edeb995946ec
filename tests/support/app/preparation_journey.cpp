/*
 * Takes a test through the preparation event: its banner, its screen with the tutorial and the
 * reward presentation, and its levels. Everything is reached from the event type's controller,
 * which is looked up anew on each call. BootWithBalance comes before the steps that use the event,
 * since they read it and its balance without asking whether they are there. Levels are won in two
 * ways: WinLevels reports them straight to the event, while WinEventLevel plays a staged match
 * through the game screen.
 */
#include "support/app/preparation_journey.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "events/framework/events_controller.h"
#include "events/toolkit/banners/client_events_banners_controller.h"
#include "events/ui/common_paged_popup_vc.h"
#include "game/saving/match_profile_manager.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "preparation_event/ui/screen/animations/event_preparation_new_items_animations.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_screen_helper.h"
#include "preparation_event/ui/screen/event_progress.h"
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "shell/features/events/events_core_facade.h"
#include "support/engine/pointer.h"

namespace tessaly::test {

using namespace preparation_event;

// Needs the real events facade: the cast to a reference throws `std::bad_cast` for another one.
// The casts to a pointer in the loop give null for other event types, which are passed over.
EventPreparationController& PreparationJourney::Controller() {
  const auto& types = *dynamic_cast<shell::EventsCoreFacade&>(Service<shell::IEventsCoreFacade>())
                           .EventsController()
                           ->Managers()
                           ->EventTypeControllers;
  for (const auto& type : types) {
    if (auto* controller = dynamic_cast<EventPreparationController*>(type.get())) return *controller;
  }
  throw std::runtime_error("no preparation event type");
}

// Takes the first event alone, and gives null while the controller has none, so that a wait can
// poll it.
std::shared_ptr<PreparationEvent> PreparationJourney::Event() {
  const auto& events = Controller().Processor().Events();
  return events.empty() ? nullptr : events.front();
}

void PreparationJourney::BootWithBalance() {
  BootToMenu();
  RunUntil([] { return Event() && Event()->Packages().Data().IsBalanceReady(); }, 60);
}

// Null when the top window is of another kind, as when the tutorial lies over the screen.
base::Ref<EventPreparationScreenController> PreparationJourney::Screen() {
  return Windows().GetTop().As<EventPreparationScreenController>();
}

bool PreparationJourney::IsScreenLive() {
  return Screen() && Screen()->IsSubscribed();
}

bool PreparationJourney::IsTutorialLive() {
  const auto top = Windows().GetTop();
  return top && top.As<events::CommonTutorialPopupVc>() && top->IsSubscribed();
}

void PreparationJourney::OpenScreen() {
  Controller().Ui().TryOpenEventScreenFromBanner(events::PackageCallbackReason::Success, Event()->EventId());
  // The tutorial may open over the screen, and the screen then takes no input until it is closed.
  // Either window ends the wait, so this works with the tutorial and without it.
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); });
  if (IsTutorialLive()) CloseTutorial();
  RunFrames(2);
}

// For a tutorial that has been seen: this waits for the screen alone, and a tutorial on top would
// keep it waiting.
void PreparationJourney::OpenScreenAgain() {
  Controller().Ui().OpenEventScreen(Event()->EventId(), "banner");
  RunUntil([] { return IsScreenLive(); });
  RunFrames(2);
}

void PreparationJourney::CloseTutorial() {
  Windows().Back();
  RunUntil([] { return IsScreenLive(); });
}

void PreparationJourney::LeaveScreen() {
  Controller().Ui().OpenStartScreen();
  AwaitScreen("main_screen");
}

void PreparationJourney::FinishPresentation() {
  auto* animation = dynamic_cast<EventPreparationScreenAnimationNewItems*>(Screen()->Strategy()->Animation());
  if (!animation) throw std::runtime_error("no presentation of rewards runs");
  // Runs half a second past the end of the animation: one of 2 seconds gets 2.5.
  RunSeconds(animation->Animation().Length() + 0.5);
}

// The first visit gets the tutorial out of the way, as `OpenScreenAgain` does not close one. The
// levels are won while the screen is closed, so that opening it again has new rewards to present.
void PreparationJourney::PresentTheLastGift() {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(Event()->SegmentBalance()->LevelsCount());
  OpenScreenAgain();
  FinishPresentation();
}

void PreparationJourney::OpenFinishedSquare() {
  PresentTheLastGift();
  Windows().Back();
  RunUntil([] { return IsScreenLive(); });
}

void PreparationJourney::WinLevels(int count) {
  for (int i = 0; i < count; ++i) Event()->LevelsStrategy().EventLevelCompleted();
}

// `n` counts from zero among the levels with a reward. With rewards at indexes 2 and 5 and `n` at
// 1, index 2 lowers `n` to 0 and index 5 is returned. Levels without a reward leave `n` alone,
// because the decrement stands behind the `&&`.
int PreparationJourney::RewardLevel(int n) {
  const SegmentBalance& segment = *Event()->SegmentBalance();
  for (int index = 0; index < segment.LevelsCount(); ++index) {
    if (segment.LevelAt(index)->HasReward() && n-- == 0) return index;
  }
  throw std::runtime_error("the balance has fewer rewards");
}

std::vector<std::string> PreparationJourney::ShownItems(const EventPreparationScreenView& view) {
  std::vector<std::string> ids;
  for (const auto& item : view.ItemsContainer().Items()) {
    if (item->GetNode().IsActive()) ids.push_back(item->Settings().Id());
  }
  std::ranges::sort(ids);
  return ids;
}

// Sorted like `ShownItems`, so that the two lists can be compared. Lights are left out and repeats
// dropped: opened ids "b", "lamp", "a", "b", with "lamp" among the lights, give "a" and "b".
// Without lighting settings no id is left out as a light.
std::vector<std::string> PreparationJourney::OpenedItems() {
  const auto& lighting = Event()->Packages().GetResourcesData()->FieldSettings()->ItemsSettings()->Lighting();
  std::vector<std::string> items;
  for (const std::string& id : EventPreparationScreenHelper::GetOpenedItemsIds(ProgressOf(*Event()))) {
    const bool isLighting =
        lighting && std::ranges::any_of(*lighting, [&](const auto& light) { return light->Id() == id; });
    if (!isLighting && std::ranges::find(items, id) == items.end()) items.push_back(id);
  }
  std::ranges::sort(items);
  return items;
}

base::Ref<preparation_event::EventPreparationBanner> PreparationJourney::Banner() {
  const auto viewport = TryFindNode("body/banners/viewport");
  return viewport ? viewport->GetComponentInChildren<preparation_event::EventPreparationBanner>() : nullptr;
}

void PreparationJourney::AwaitBanner() {
  RunUntil([] { return Banner() && Banner()->GetNode().IsActiveInHierarchy(); }, 30);
  RunSeconds(1);
}

// The banner has to exist already, which `AwaitBanner` sees to. On a screen 800 wide a swipe moves
// the row by 200, to the left when the banner lies beyond the right edge; six swipes are the most.
void PreparationJourney::BringBannerIntoView() {
  const auto inView = [] {
    const float x = ScreenCenter(Banner()->GetNode()).x;
    return x > 0 && x < float(engine::Device::ScreenWidth());
  };
  // Short swipes, each a page, towards the banner: the carousel may stand on either side of it.
  for (int swipe = 0; swipe < 6 && !inView(); ++swipe) {
    const float towards = ScreenCenter(Banner()->GetNode()).x > 0 ? -1.0f : 1.0f;
    DragBy(FindNode("banners/viewport"), {towards * 0.25f * float(engine::Device::ScreenWidth()), 0});
    RunSeconds(1);
  }
}

void PreparationJourney::StartEventLevel() {
  // Each game mode keeps a match of its own.
  Service<game::MatchProfileManager>().UpdateGameMode(game::GameMode::EventsCoreBase);
  // Stored after the change of mode, so that the staged match belongs to the event's mode and not
  // to the one that was current before.
  StageLastMove(game_screen::WinStatus::Win);
  // The event screen's play button asks the same.
  Event()->LevelsStrategy().RequestLevel(std::nullopt);
  AwaitScreen("game_screen");
  WaitForPlayerTurn();
}

void PreparationJourney::WinEventLevel() {
  StartEventLevel();
  PlayWord(kLastWord);
  RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; });
}

// With ten levels in the segment, nine are only reported and the tenth is played, so the end of
// the event is reached from a real match.
void PreparationJourney::WinTheLastLevel() {
  WinLevels(Event()->SegmentBalance()->LevelsCount() - 1);
  WinEventLevel();
  // Other windows may open ahead of the result screen. Up to four are closed with Back, with a
  // second after each for the next to appear; none is closed when the result is already on top.
  for (int popup = 0; popup < 4 && ActiveScreen() != "win_screen"; ++popup) {
    Windows().Back();
    RunSeconds(1);
  }
}

}  // namespace tessaly::test
