/*
 * Builds condition objects from a map of kind numbers to values. Both `GetConditions` overloads go
 * through `Make`, which picks a class for each entry and passes it the value together with the
 * services stored by `Initialize`. Entries whose kind has no class are returned separately, so the
 * caller can tell them apart from conditions that are merely unmet. `Initialize` has to come
 * first, since each condition takes its services when it is built and does not see a later change.
 */
#include "events/conditions/sub_controller_start_conditions.h"

#include "events/conditions/event_start_conditions.h"

namespace tessaly::events {

namespace {

/// A condition of kind `T` from its own arguments, stamped with the event when there is one.
template <class T, class... Args>
EventStartConditionPtr MakeCondition(const std::optional<std::pair<std::uint32_t, std::uint32_t>>& event,
                                     Args... args) {
  // The event's type and id go last, which is where the stamped constructor of each kind expects
  // them.
  if (event) return std::make_shared<T>(args..., event->first, event->second);
  return std::make_shared<T>(args...);
}

}  // namespace

void SubControllerStartConditions::Initialize(platform::IZorAppController* appController,
                                              IEventsAdapterTutorial* adapterTutorial,
                                              IEventsAdapterLevels* adapterLevels, TimersSource timers) {
  _timers = std::move(timers);
  _appController = appController;
  _adapterTutorial = adapterTutorial;
  _adapterLevels = adapterLevels;
}

std::optional<std::vector<EventStartConditionPtr>> SubControllerStartConditions::GetConditions(
    const StartConditionsMap& conditions, std::optional<StartConditionsMap>& unknown) const {
  return Make(conditions, unknown, std::nullopt);
}

std::optional<std::vector<EventStartConditionPtr>> SubControllerStartConditions::GetConditions(
    const StartConditionsMap& conditions, std::optional<StartConditionsMap>& unknown, std::uint32_t eventType,
    std::uint32_t eventId) const {
  return Make(conditions, unknown, std::pair(eventType, eventId));
}

std::optional<std::vector<EventStartConditionPtr>> SubControllerStartConditions::Make(
    const StartConditionsMap& conditions, std::optional<StartConditionsMap>& unknown,
    std::optional<std::pair<std::uint32_t, std::uint32_t>> event) const {
  // Clears whatever the caller's variable held, so an empty map cannot leave the result of an
  // earlier call behind.
  unknown.reset();
  if (conditions.empty()) return std::nullopt;
  std::vector<EventStartConditionPtr> result;
  result.reserve(conditions.size());
  // From here on `unknown` holds a map even if each kind is recognised; an empty map then means
  // that nothing was left over.
  unknown.emplace();
  for (const auto& [type, value] : conditions) {
    // The key is a raw number from the data, so it may match no enumerator; such a value lands in
    // `default`.
    switch (static_cast<EventConditionType>(type)) {
      case EventConditionType::DateLocal:
        result.push_back(MakeCondition<EventStartConditionDateLocal>(event, value, _timers));
        break;
      case EventConditionType::DateUtc:
        result.push_back(MakeCondition<EventStartConditionDateUtc>(event, value, _timers));
        break;
      case EventConditionType::Levels:
        result.push_back(MakeCondition<EventStartConditionLevels>(event, value, _adapterLevels));
        break;
      case EventConditionType::Sessions:
        result.push_back(MakeCondition<EventStartConditionSessions>(event, value, _appController));
        break;
      case EventConditionType::Tutorial:
        // This kind has no threshold, so the entry's value is ignored.
        result.push_back(MakeCondition<EventStartConditionTutorial>(event, _adapterTutorial));
        break;
      case EventConditionType::Days:
        result.push_back(MakeCondition<EventStartConditionDays>(
            event, value, static_cast<const platform::IZorAppController*>(_appController), _timers));
        break;
      case EventConditionType::ImpossibleToLaunch:
        result.push_back(MakeCondition<EventStartConditionImpossibleToLaunch>(event));
        break;
      // One levels entry and one entry of an unlisted kind give a result of one condition and an
      // `unknown` of one entry, with its value kept.
      default:
        (*unknown)[type] = value;
        break;
    }
  }
  return result;
}

}  // namespace tessaly::events
