/*
 * Maintains the record that all preparation events share: the tutorial and play-button marks, the
 * data version and a list of event ids with their last state. The setters of single values return
 * early when nothing changes, which spares a write, whereas updating a cached event saves each
 * time. Lookups walk the list from the front, so the first entry of an id is the one that counts.
 */
#include "preparation_event/data/events_data_controller.h"

namespace tessaly::preparation_event {

void EventsDataController::SetIsTutorialPopUpShown(bool value) {
  if (Data()->isTutorialPopUpShown == value) return;
  Data()->isTutorialPopUpShown = value;
  SaveAsync();
}

void EventsDataController::SetIsPlayButtonPressed(bool value) {
  if (Data()->isPlayButtonPressed == value) return;
  Data()->isPlayButtonPressed = value;
  SaveAsync();
}

std::string EventsDataController::Version() {
  // Reading can therefore write: the first call on data without a version stores the default.
  if (!Data()->version || Data()->version->empty()) {
    Data()->version = std::string(kFirstVersion);
    SaveAsync();
  }
  return *Data()->version;
}

void EventsDataController::SetVersion(const std::string& version) {
  // An absent version compares equal to an empty one, so setting "" on it saves nothing.
  if (Data()->version.value_or("") == version) return;
  Data()->version = version;
  SaveAsync();
}

void EventsDataController::CreateOrUpdateCachedEvent(std::uint32_t eventId, PreparationEventState state) {
  if (const CachedEventPersistantDataPtr cached = GetEvent(eventId)) {
    // The pointer is shared with the list, so this changes the record itself.
    cached->state = state;
  } else {
    CachedEvents().push_back(std::make_shared<CachedEventPersistantData>(CachedEventPersistantData{eventId, state}));
  }
  SaveAsync();
}

CachedEventPersistantDataPtr EventsDataController::GetEvent(std::uint32_t eventId) {
  for (const CachedEventPersistantDataPtr& cached : CachedEvents()) {
    if (cached && cached->eventId == eventId) return cached;
  }
  return nullptr;
}

bool EventsDataController::IsEventDisappeared(std::uint32_t eventId) {
  const CachedEventPersistantDataPtr cached = GetEvent(eventId);
  return cached && cached->state == PreparationEventState::Disappeared;
}

void EventsDataController::ValidateData(EventsPersistantData& data) {
  if (!data.cachedEvents) data.cachedEvents.emplace();
}

}  // namespace tessaly::preparation_event
