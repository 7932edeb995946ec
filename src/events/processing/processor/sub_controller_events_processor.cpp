/*
 * Sorts the events of a master config by type and hands each enabled type its list. Initialize
 * builds the lookup and subscribes; after that, OnMasterConfigReceived delivers for every type,
 * and SetSubDisabledNewEventsState delivers again for one type from the config currently held.
 * Both paths run events through Prepared, so the switch for new events acts the same in each.
 */
#include "events/processing/processor/sub_controller_events_processor.h"

#include <algorithm>

#include "events/framework/events_controller.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/records/master_config_ext.h"
#include "events/framework/types/i_event_type_controller.h"
#include "events/processing/analytics/events_core_analytics.h"

namespace tessaly::events {

void SubControllerEventsProcessor::Initialize(Subs subs,
                                              const std::optional<std::vector<std::uint32_t>>& disabledNewEventsSubs) {
  _subs = std::move(subs);
  _disabledNewEventsSubs = disabledNewEventsSubs.value_or(std::vector<std::uint32_t>{});
  _subsMap.clear();
  if (_subs) {
    for (const auto& sub : *_subs) {
      if (!sub) continue;
      const std::uint32_t id = sub->EventTypeId();
      const bool isKnown =
          std::any_of(_subsMap.begin(), _subsMap.end(), [id](const auto& entry) { return entry.first == id; });
      if (!isKnown) _subsMap.emplace_back(id, sub);
    }
  }
  _areSubsEmpty = _subsMap.empty();
  // Subscribed last, because the handler reads `_subsMap` and `_areSubsEmpty`, which must be
  // complete by then.
  _controller.MasterConfig()->MasterConfigReceived.Subscribe(this,
                                                             &SubControllerEventsProcessor::OnMasterConfigReceived);
}

std::shared_ptr<IEventTypeController> SubControllerEventsProcessor::GetSub(std::uint32_t eventType) const {
  for (const auto& [id, sub] : _subsMap) {
    if (id == eventType) return sub;
  }
  return nullptr;
}

bool SubControllerEventsProcessor::IsNewEventsDisabled(std::uint32_t eventTypeId) const {
  return std::find(_disabledNewEventsSubs.begin(), _disabledNewEventsSubs.end(), eventTypeId) !=
         _disabledNewEventsSubs.end();
}

MasterConfigEventPtr SubControllerEventsProcessor::Prepared(const MasterConfigEventPtr& event) const {
  if (!IsNewEventsDisabled(event->Meta->EventType)) return event;
  // The event is shared with the held config. Writing the condition into it directly would leave
  // it there after new events are allowed again.
  auto copy = MasterConfigEventExt::CreateCopy(event);
  copy->Meta->StartConditions[static_cast<std::uint32_t>(EventConditionType::ImpossibleToLaunch)] = 0;
  return copy;
}

void SubControllerEventsProcessor::OnMasterConfigReceived(const MasterConfigPtr& masterConfig, bool /*isFromCache*/,
                                                          bool /*isChanged*/) {
  if (_areSubsEmpty) return;
  if (!masterConfig || masterConfig->Content.empty()) {
    for (const auto& [id, sub] : _subsMap) {
      if (sub->IsEnabled()) sub->SetEvents(std::nullopt);
    }
    return;
  }
  std::vector<std::pair<std::uint32_t, std::vector<MasterConfigEventPtr>>> prepared;
  // Each type starts with a list, even an empty one, so a type whose events are gone from the
  // config is told so below.
  for (const auto& [id, sub] : _subsMap) prepared.emplace_back(id, std::vector<MasterConfigEventPtr>{});
  for (const auto& event : masterConfig->Content) {
    std::string error;
    if (!MasterConfigEventExt::IsValid(event, error)) {
      // One bad event is reported and skipped; the rest of the config is still delivered.
      EventsCoreAnalytics::GameHandledExceptionInternal(EventsCoreAnalytics::ConfigKey,
                                                        EventsCoreAnalytics::ExceptionReason::invalid_value, "", error);
      continue;
    }
    // An event whose type is not registered matches no entry and is dropped without a report.
    for (auto& [id, list] : prepared) {
      if (id == event->Meta->EventType) {
        list.push_back(Prepared(event));
        break;
      }
    }
  }
  for (auto& [id, list] : prepared) {
    // Needs no null check: the ids in `prepared` were taken from `_subsMap`, which GetSub
    // searches.
    const auto sub = GetSub(id);
    if (!sub->IsEnabled()) continue;
    if (list.empty()) {
      sub->SetEvents(std::nullopt);
    } else {
      sub->SetEvents(list);
    }
  }
}

void SubControllerEventsProcessor::SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled) {
  // Returns when nothing would change. Allowing a type that is not in the disabled list compares
  // true with false and stops here; stopping that same type compares false with false and goes on.
  if (isEnabled != IsNewEventsDisabled(eventTypeId)) return;
  if (isEnabled) {
    std::erase(_disabledNewEventsSubs, eventTypeId);
  } else {
    _disabledNewEventsSubs.push_back(eventTypeId);
  }
  const auto sub = GetSub(eventTypeId);
  // The switch is already stored at this point, even for an id with no registered type.
  if (!sub) return;
  EventsCoreAnalytics::AvailabilityChanged(*sub, isEnabled);
  if (!sub->IsEnabled()) return;
  const MasterConfigPtr& config = _controller.MasterConfig()->CurrentMasterConfig();
  if (!config || config->Content.empty()) return;
  std::vector<MasterConfigEventPtr> list;
  for (const auto& event : config->Content) {
    std::string error;
    // Validity is tested first, before `Meta` is read. Invalid events are not reported again here.
    if (MasterConfigEventExt::IsValid(event, error) && event->Meta->EventType == eventTypeId) {
      list.push_back(Prepared(event));
    }
  }
  // With no events of this type the switch alters nothing, so nothing is delivered.
  if (!list.empty()) sub->SetEvents(list);
}

void SubControllerEventsProcessor::SendAnalyticsInitialAvailability() {
  if (!_subs) return;
  for (const auto& sub : *_subs) {
    if (sub) EventsCoreAnalytics::AvailabilityChanged(*sub, !IsNewEventsDisabled(sub->EventTypeId()));
  }
}

}  // namespace tessaly::events
