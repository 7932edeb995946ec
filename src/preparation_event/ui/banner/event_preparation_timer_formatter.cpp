/*
 * Prepares a one-unit countdown in two steps: the constructor keeps the mask and the translations,
 * and `Initialize` builds the formatter from them once the event and its unit keys are known.
 */
#include "preparation_event/ui/banner/event_preparation_timer_formatter.h"

#include "events/toolkit/localization/event_translations.h"

namespace tessaly::preparation_event {

EventPreparationTimerFormatter::EventPreparationTimerFormatter(
    const presentation::OutsideText& mask, std::shared_ptr<const events::IEventTranslations> translations)
    : _mask(mask.AsReceived({})),
      _localization(translations ? std::move(translations) : events::IEventTranslations::Main({})) {}

void EventPreparationTimerFormatter::Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string,
                                                std::string keyHours, std::string keyMinutes, std::string keySeconds) {
  // The empty first key stands in the days' place. A repeated call replaces the earlier formatter.
  _formatter.emplace(_mask,
                     ui::CountdownUnitKeys{{}, std::move(keyHours), std::move(keyMinutes), std::move(keySeconds)},
                     events::EventCountdownTexts(_localization, eventType, eventId), ui::ExactHour::InMinutes);
}

}  // namespace tessaly::preparation_event
