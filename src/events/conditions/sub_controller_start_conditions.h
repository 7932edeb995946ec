#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "events/conditions/event_start_condition.h"
#include "events/framework/records/master_config.h"
#include "events/processing/timers/events_timer_behaviour.h"

namespace tessaly::platform {
class IZorAppController;
}

namespace tessaly::events {

class IEventsAdapterLevels;
class IEventsAdapterTutorial;

using EventStartConditionPtr = std::shared_ptr<EventStartConditionBase>;

/// Turns an event's start-condition map into condition objects, which belong to the caller. The services it hands
/// them must outlive them; they are the host's, which live for the whole run.
class SubControllerStartConditions {
 public:
  /// The date kinds wait on the timers of `timers`.
  void Initialize(platform::IZorAppController* appController, IEventsAdapterTutorial* adapterTutorial,
                  IEventsAdapterLevels* adapterLevels, TimersSource timers);

  /// New, unstarted conditions in the map's order; the entries of kinds it does not know go to `unknown`. An absent
  /// or empty map gives none and no `unknown`.
  std::optional<std::vector<EventStartConditionPtr>> GetConditions(const StartConditionsMap& conditions,
                                                                   std::optional<StartConditionsMap>& unknown) const;
  /// The same, each condition stamped with the event.
  std::optional<std::vector<EventStartConditionPtr>> GetConditions(const StartConditionsMap& conditions,
                                                                   std::optional<StartConditionsMap>& unknown,
                                                                   std::uint32_t eventType,
                                                                   std::uint32_t eventId) const;

 private:
  std::optional<std::vector<EventStartConditionPtr>> Make(
      const StartConditionsMap& conditions, std::optional<StartConditionsMap>& unknown,
      std::optional<std::pair<std::uint32_t, std::uint32_t>> event) const;

  platform::IZorAppController* _appController = nullptr;
  IEventsAdapterTutorial* _adapterTutorial = nullptr;
  IEventsAdapterLevels* _adapterLevels = nullptr;
  TimersSource _timers;
};

}  // namespace tessaly::events
