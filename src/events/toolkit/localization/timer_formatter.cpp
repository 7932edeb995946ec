#include "events/toolkit/localization/timer_formatter.h"

#include "events/toolkit/localization/event_translations.h"

namespace tessaly::events {

TimerFormatter::TimerFormatter(std::shared_ptr<const IEventTranslations> translations)
    : _localization(translations ? std::move(translations) : IEventTranslations::Framework()) {}

void TimerFormatter::Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays,
                                std::string keyHours, std::string keyMinutes, std::string keySeconds) {
  // The texts are looked up when `Reset` asks, so that a language switch reads them anew.
  const std::shared_ptr<const IEventTranslations> texts = _localization;
  ui::CountdownTexts source{[texts, eventType, eventId](const std::string& key) {
                              return texts->GetTranslation(key, eventType, eventId, true, true).value_or(std::string());
                            },
                            [texts] {
                              return ui::TimeLeftScript{texts->IsArabic(), texts->IsArabic() && texts->UseHindu()};
                            }};
  _formatter.emplace(
      ui::CountdownUnitKeys{std::move(keyDays), std::move(keyHours), std::move(keyMinutes), std::move(keySeconds)},
      std::move(source));
}

void TimerFormatter::Reset() {
  if (_formatter) _formatter->Reset();
}

bool TimerFormatter::Format(base::TimeSpan left, std::string& result) {
  result.clear();
  return _formatter && _formatter->Format(left, result);
}

}  // namespace tessaly::events
