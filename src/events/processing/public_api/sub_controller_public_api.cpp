/*
 * Carries the host's calls to the event types and the types' own events back to the host. Calls go
 * through Usable, for all types, or UsableSub, for one id; both treat a type that is switched off
 * as absent, so the host gets false, null or an empty result. The Initialize methods use
 * Registered instead, so that a type enabled later is already connected. Notices about ordinary
 * levels reach each usable type that has the feature, while the Try calls stop at the first type
 * that accepts, which makes array order the priority.
 */
#include "events/processing/public_api/sub_controller_public_api.h"

#include "base/bytes.h"
#include "events/framework/adapters/events_adapters.h"
#include "events/framework/events_controller.h"
#include "events/framework/types/i_event_type_controller.h"
#include "events/processing/processor/sub_controller_events_processor.h"
#include "events/toolkit/event_deeplink.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::events {

namespace {

using Sub = std::shared_ptr<IEventTypeController>;

/// The registered types, in array order, empty entries left out; none while the framework is off.
std::vector<Sub> Registered(const EventsController& controller) {
  std::vector<Sub> subs;
  const auto& processor = controller.EventsProcessor();
  // Two separate cases: there may be no processor at all, or a processor that was initialized
  // without an array of types.
  if (!processor || !processor->GetSubs()) return subs;
  for (const auto& sub : *processor->GetSubs()) {
    // The shared pointers are copied, so a caller walks its own list and keeps the types alive
    // while it calls them.
    if (sub) subs.push_back(sub);
  }
  return subs;
}

/// The registered types whose own switch is on, while the framework's is on.
std::vector<Sub> Usable(const EventsController& controller) {
  if (!EventsController::IsEnabled()) return {};
  std::vector<Sub> subs = Registered(controller);
  // The switches are read on each call and not remembered, so a type turned on or off is counted
  // correctly from the next call on.
  std::erase_if(subs, [](const Sub& sub) { return !sub->IsEnabled(); });
  return subs;
}

/// The usable type of that id, or null.
Sub UsableSub(const EventsController& controller, std::uint32_t eventType) {
  // The processor is checked as well as the framework's switch, because it is dereferenced on the
  // next line.
  if (!EventsController::IsEnabled() || !controller.EventsProcessor()) return nullptr;
  Sub sub = controller.EventsProcessor()->GetSub(eventType);
  return sub && sub->IsEnabled() ? sub : nullptr;
}

// True even when all the registered types are switched off. The collecting calls rely on this:
// they return nullopt when there are no types to ask, and an empty list when there are types but
// none has anything to give.
bool HasTypes(const EventsController& controller) {
  return EventsController::IsEnabled() && controller.EventsProcessor() && !controller.EventsProcessor()->AreSubsEmpty();
}

// Null both when the host gave no data and when it gave none for this type, so a type cannot tell
// the two apart.
EventAdditionalData EntryFor(const std::optional<AdditionalSubsData>& data, std::uint32_t eventType) {
  if (!data) return nullptr;
  const auto found = data->find(eventType);
  return found == data->end() ? nullptr : found->second;
}

// Missing bytes become the empty text and not nullopt, so a missing file and an empty one look the
// same to the caller.
std::optional<std::string> AsText(const std::shared_ptr<const base::Bytes>& bytes) {
  return bytes ? std::string(base::AsText(*bytes)) : std::string();
}

}  // namespace

// The processor must already have its types, because the list is read once, here; types it gets
// later are not connected. Without an adapter nothing is subscribed, and level requests raised by
// the types are not passed on.
void EventsPublicApiLevels::Initialize(std::shared_ptr<IEventsAdapterLevels> adapter) {
  _adapter = std::move(adapter);
  if (!_adapter) return;
  for (const Sub& sub : Registered(_controller)) {
    // The lambda holds its own shared pointer, so the adapter lives as long as the subscription
    // does, and a later change of `_adapter` does not redirect it.
    sub->ProviderLevels().RequestLevelStart.Subscribe(
        this, [adapter = _adapter](EventPlayRequestPtr request) { adapter->RequestLevelStart(std::move(request)); });
  }
}

void EventsPublicApiLevels::AnyLevelStarted(std::string_view id, int mode, int difficulty) {
  // Only types that offer the any-levels feature are told; the others are skipped without an
  // error.
  for (const Sub& sub : Usable(_controller)) {
    if (const auto feature = sub->GetFeature<IEventTypeFeatureAnyLevels>()) {
      feature->AnyLevelStarted(id, mode, difficulty);
    }
  }
}

void EventsPublicApiLevels::AnyLevelCompleted(std::string_view id, int mode, int difficulty,
                                              const std::optional<AdditionalSubsData>& additionalSubsData) {
  for (const Sub& sub : Usable(_controller)) {
    if (const auto feature = sub->GetFeature<IEventTypeFeatureAnyLevels>()) {
      // Each type receives only its own entry. With data for type 3 alone, type 3 gets that entry
      // and type 5 gets null.
      feature->AnyLevelCompleted(id, mode, difficulty, EntryFor(additionalSubsData, sub->EventTypeId()));
    }
  }
}

void EventsPublicApiLevels::AnyLevelLose(std::string_view id, int mode, int difficulty,
                                         const std::optional<AdditionalSubsData>& additionalSubsData) {
  for (const Sub& sub : Usable(_controller)) {
    if (const auto feature = sub->GetFeature<IEventTypeFeatureAnyLevels>()) {
      feature->AnyLevelLose(id, mode, difficulty, EntryFor(additionalSubsData, sub->EventTypeId()));
    }
  }
}

bool EventsPublicApiLevels::RequestCurrentLevel(std::uint32_t eventType, std::uint32_t eventId,
                                                std::uint32_t levelNum) {
  // False has two meanings here: no usable type has this id, or the type itself turned the request
  // down.
  const Sub sub = UsableSub(_controller, eventType);
  return sub && sub->ProviderLevels().RequestCurrentLevel(eventId, levelNum);
}

void EventsPublicApiLevels::EventLevelStarted(const EventPlayRequestPtr& request) {
  // The request names the type it belongs to, so null has to be dropped before EventType is read.
  // The other notices about event levels begin the same way.
  if (!request) return;
  if (const Sub sub = UsableSub(_controller, request->EventType)) sub->ProviderLevels().EventLevelStarted(request);
}

void EventsPublicApiLevels::EventLevelCompleted(const EventPlayRequestPtr& request, std::uint32_t timeSec,
                                                const EventBoosters& boosters,
                                                const EventAdditionalData& additionalSubData) {
  if (!request) return;
  // The type may have been switched off while its level was being played; the result is then
  // dropped, as UsableSub returns null.
  if (const Sub sub = UsableSub(_controller, request->EventType)) {
    sub->ProviderLevels().EventLevelCompleted(request, timeSec, boosters, additionalSubData);
  }
}

void EventsPublicApiLevels::EventLevelLose(const EventPlayRequestPtr& request, std::uint32_t timeSec,
                                           const EventAdditionalData& additionalSubData) {
  if (!request) return;
  if (const Sub sub = UsableSub(_controller, request->EventType)) {
    sub->ProviderLevels().EventLevelLose(request, timeSec, additionalSubData);
  }
}

void EventsPublicApiLevels::EventsLevelProgressChanged(const EventPlayRequestPtr& request, float progress) {
  if (!request) return;
  if (const Sub sub = UsableSub(_controller, request->EventType)) {
    sub->ProviderLevels().EventLevelProgressChanged(request, progress);
  }
}

std::shared_ptr<const base::Bytes> EventsPublicApiLevels::GetBytesFromLevelPack(std::uint32_t eventType,
                                                                                std::uint32_t eventId,
                                                                                std::uint32_t fileHash) {
  const Sub sub = UsableSub(_controller, eventType);
  return sub ? sub->ProviderLevels().GetBytesFromLevelPack(eventId, fileHash) : nullptr;
}

std::shared_ptr<const base::Bytes> EventsPublicApiLevels::GetBytesFromLevelPack(std::uint32_t eventType,
                                                                                std::uint32_t eventId,
                                                                                std::string_view fileName) {
  // Files are looked up by hash, so a name is hashed first and then takes the same path as a ready
  // hash. Both forms give the same result for the same file.
  return GetBytesFromLevelPack(eventType, eventId, storage::HashValue::Hash(fileName));
}

std::shared_ptr<const base::Bytes> EventsPublicApiLevels::GetBytesFromLevelPack(const EventPlayRequest& request,
                                                                                std::uint32_t fileHash) {
  // Only the type and event ids are taken from the request; its level fields play no part in
  // finding the file.
  return GetBytesFromLevelPack(request.EventType, request.EventId, fileHash);
}

std::shared_ptr<const base::Bytes> EventsPublicApiLevels::GetBytesFromLevelPack(const EventPlayRequest& request,
                                                                                std::string_view fileName) {
  return GetBytesFromLevelPack(request.EventType, request.EventId, fileName);
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                                         std::uint32_t fileHash) {
  // Gives the call three outcomes: nullopt while the framework is off, the empty text when no
  // usable type or no bytes are found, and otherwise the file's text. Without this check the first
  // two would be the same.
  if (!EventsController::IsEnabled()) return std::nullopt;
  return AsText(GetBytesFromLevelPack(eventType, eventId, fileHash));
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                                         std::string_view fileName) {
  // Goes through the hash overload, so the three outcomes are the same here.
  return GetStringFromLevelPack(eventType, eventId, storage::HashValue::Hash(fileName));
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(const EventPlayRequest& request,
                                                                         std::uint32_t fileHash) {
  return GetStringFromLevelPack(request.EventType, request.EventId, fileHash);
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(const EventPlayRequest& request,
                                                                         std::string_view fileName) {
  return GetStringFromLevelPack(request.EventType, request.EventId, fileName);
}

bool EventsPublicApiUi::TryShowPopup(base::Action onPopupClosed) {
  if (!HasTypes(_controller)) return false;
  for (const Sub& sub : Usable(_controller)) {
    // The callback is copied for each type and must not be moved: a type that declines would
    // otherwise leave an empty one for the next. At most one type accepts per call, since the loop
    // ends there.
    if (sub->ProviderUi().TryShowPopup(onPopupClosed)) return true;
  }
  return false;
}

bool EventsPublicApiUi::TryShowPopupOnWinScreen(base::Action onPopupClosed) {
  if (!HasTypes(_controller)) return false;
  for (const Sub& sub : Usable(_controller)) {
    if (sub->ProviderUi().TryShowPopupOnWinScreen(onPopupClosed)) return true;
  }
  return false;
}

bool EventsPublicApiUi::TryShowPreWinScreenAnimation(base::Action onAnimationDone) {
  if (!HasTypes(_controller)) return false;
  for (const Sub& sub : Usable(_controller)) {
    // This animation is an optional feature, unlike the popups, which are asked of each type's UI
    // provider. A type without it is passed over as if it had declined.
    const auto feature = sub->GetFeature<IEventTypeFeaturePreWinScreenAnimation>();
    if (feature && feature->TryShowPreWinScreenAnimation(onAnimationDone)) return true;
  }
  return false;
}

std::optional<presentation::OutsideText> EventsPublicApiUi::GetEventTitle(std::uint32_t eventType,
                                                                          std::uint32_t eventId) {
  const Sub sub = UsableSub(_controller, eventType);
  if (!sub) return std::nullopt;
  return sub->ProviderUi().GetEventTitle(eventId);
}

std::shared_ptr<EventWinScreenData> EventsPublicApiUi::GetWinScreenData(std::uint32_t eventType,
                                                                        std::uint32_t eventId) {
  const Sub sub = UsableSub(_controller, eventType);
  // Null when the type is unknown or off; otherwise the answer is the provider's own.
  return sub ? sub->ProviderUi().GetWinScreenData(eventId) : nullptr;
}

std::shared_ptr<EventActionSheetData> EventsPublicApiUi::GetActionSheetData(std::uint32_t eventType,
                                                                            std::uint32_t eventId) {
  const Sub sub = UsableSub(_controller, eventType);
  return sub ? sub->ProviderUi().GetActionSheetData(eventId) : nullptr;
}

std::optional<std::vector<WinScreenWidgetPair>> EventsPublicApiUi::GetWinScreenWidgets(int gameMode) {
  if (!HasTypes(_controller)) return std::nullopt;
  std::vector<WinScreenWidgetPair> widgets;
  for (const Sub& sub : Usable(_controller)) {
    const auto feature = sub->GetFeature<IEventTypeFeatureWinScreenWidgets>();
    if (!feature) continue;
    for (WinScreenWidgetPair& pair : feature->GetWidgets(gameMode)) {
      // The id is set here, so the host can tell whose widget it is whatever the type filled in.
      // It has to happen before the next line, which moves the pair away.
      pair.EventTypeId = sub->EventTypeId();
      widgets.push_back(std::move(pair));
    }
  }
  return widgets;
}

bool EventsPublicApiUi::OpenEventScreen(std::uint32_t eventType, std::uint32_t eventId, std::string_view placement) {
  const Sub sub = UsableSub(_controller, eventType);
  return sub && sub->ProviderUi().OpenEventScreen(eventId, placement);
}

// Passes three events of each type on as this object's own, so the host subscribes once and not to
// each type. The types must be registered by now, as for the levels. The lambdas capture this
// object, so it has to exist whenever a type raises one of them.
void EventsPublicApiEvents::Initialize() {
  for (const Sub& sub : Registered(_controller)) {
    auto& states = sub->ProviderEventsStates();
    states.EventLaunched.Subscribe(this, [this](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
      EventLaunched.Raise(type, id, segment);
    });
    states.EventFinished.Subscribe(this, [this](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
      EventFinished.Raise(type, id, segment);
    });
    states.EventLevelsValidated.Subscribe(this, [this](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
      EventLevelsValidated.Raise(type, id, segment);
    });
  }
}

bool EventsPublicApiEvents::IsEventLevelsValidated(std::uint32_t eventType, std::uint32_t eventId) {
  const Sub sub = UsableSub(_controller, eventType);
  return sub && sub->ProviderEventsStates().IsLevelsValidated(eventId);
}

std::optional<std::vector<EventPlayInfo>> EventsPublicApiEvents::GetAvailableLevelsCount() {
  if (!HasTypes(_controller)) return std::nullopt;
  std::vector<EventPlayInfo> infos;
  for (const Sub& sub : Usable(_controller)) {
    // The infos are joined in type order, so the events of one type stay next to each other.
    for (const EventPlayInfo& info : sub->ProviderEventsStates().GetEventsInfos()) infos.push_back(info);
  }
  return infos;
}

std::optional<std::vector<EventNotificationData>> EventsPublicApiEvents::GetNotifications() {
  if (!HasTypes(_controller)) return std::nullopt;
  std::vector<EventNotificationData> notifications;
  for (const Sub& sub : Usable(_controller)) {
    const auto feature = sub->GetFeature<IEventTypeFeatureNotifications>();
    if (!feature) continue;
    for (EventNotificationData& notification : feature->GetNotifications()) {
      // The order is the types' own; nothing is sorted by time or checked for a repeated
      // NotificationId.
      notifications.push_back(std::move(notification));
    }
  }
  return notifications;
}

bool EventsPublicApiEvents::TryOpenByDeeplink(std::string_view deeplink) {
  if (!HasTypes(_controller)) return false;
  // The text is parsed once, and each type gets the same parsed link. An invalid link is refused
  // before any type is asked.
  const EventDeeplink link(deeplink);
  if (!link.IsValid()) return false;
  for (const Sub& sub : Usable(_controller)) {
    const auto feature = sub->GetFeature<IEventTypeFeatureDeeplink>();
    if (feature && feature->TryOpenByDeeplink(link)) return true;
  }
  return false;
}

void EventsPublicApiEvents::SetSubsDisabledNewEventsState(const std::vector<std::uint32_t>& eventTypeIds,
                                                          bool isEnabled) {
  if (eventTypeIds.empty() || !EventsController::IsEnabled()) return;
  // Each id is handled by itself, so the types whose state really changes each get their events
  // again, one after another.
  for (const std::uint32_t id : eventTypeIds) SetSubDisabledNewEventsState(id, isEnabled);
}

void EventsPublicApiEvents::SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled) {
  if (!EventsController::IsEnabled() || !_controller.EventsProcessor()) return;
  // Goes straight to the processor and not through UsableSub, so the setting can also be changed
  // for a type that is switched off at the moment.
  _controller.EventsProcessor()->SetSubDisabledNewEventsState(eventTypeId, isEnabled);
}

}  // namespace tessaly::events
