/*
 * Binds a kit countdown formatter to one event's texts through two callbacks that share ownership
 * of the translations.
 */
#include "events/toolkit/localization/timer_formatter.h"

#include "events/toolkit/localization/event_translations.h"

namespace tessaly::events {

ui::CountdownTexts EventCountdownTexts(std::shared_ptr<const IEventTranslations> translations, std::uint32_t eventType,
                                       std::uint32_t eventId) {
  return {[translations, eventType, eventId](const std::string& key) {
            // A missing key becomes an empty label, so the countdown still has its numbers.
            return translations->GetTranslation(key, eventType, eventId, true, true).value_or(std::string());
          },
          [translations] {
            // `UseHindu` counts only together with Arabic.
            return ui::TimeLeftScript{translations->IsArabic(), translations->IsArabic() && translations->UseHindu()};
          }};
}

TimerFormatter::TimerFormatter(std::shared_ptr<const IEventTranslations> translations)
    : _localization(translations ? std::move(translations) : IEventTranslations::Main({})) {}

void TimerFormatter::Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays,
                                std::string keyHours, std::string keyMinutes, std::string keySeconds) {
  // A second call replaces the formatter, along with whatever it remembered.
  _formatter.emplace(
      ui::CountdownUnitKeys{std::move(keyDays), std::move(keyHours), std::move(keyMinutes), std::move(keySeconds)},
      EventCountdownTexts(_localization, eventType, eventId));
}

}  // namespace tessaly::events
