#include "support/app/preparation_journey.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.h"
#include "events/core/events_controller.h"
#include "events/ui/common_paged_popup_vc.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/processor/sub_controller_processor.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "preparation_event/ui/screen/animations/event_preparation_new_items_animations.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_screen_helper.h"
#include "preparation_event/ui/screen/event_progress.h"
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"
#include "shell/features/events/events_core_facade.h"

namespace tessaly::test {

using namespace preparation_event;

EventPreparationController& PreparationJourney::Controller() {
  const auto& types = *Service<shell::IEventsCoreFacade>().EventsController()->Managers()->EventTypeControllers;
  for (const auto& type : types) {
    if (auto* controller = dynamic_cast<EventPreparationController*>(type.get())) return *controller;
  }
  throw std::runtime_error("no preparation event type");
}

std::shared_ptr<PreparationEvent> PreparationJourney::Event() {
  const auto& events = Controller().Processor().Events();
  return events.empty() ? nullptr : events.front();
}

void PreparationJourney::BootWithBalance() {
  BootToMenu();
  RunUntil([] { return Event() && Event()->Packages().Data().IsBalanceReady(); }, 60);
}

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
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); });
  if (IsTutorialLive()) CloseTutorial();
  RunFrames(2);
}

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
  RunSeconds(animation->Animation().Length() + 0.5);
}

void PreparationJourney::WinLevels(int count) {
  for (int i = 0; i < count; ++i) Event()->LevelsStrategy().EventLevelCompleted();
}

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

}  // namespace tessaly::test
