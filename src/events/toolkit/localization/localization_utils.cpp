/*
 * Builds the names under which event texts are kept and turns amounts into short counter texts,
 * without any state of its own. The counter overload that takes translations only finds the
 * decimal separator and calls the other one, so both write numbers alike.
 */
#include "events/toolkit/localization/localization_utils.h"

#include "base/format.h"
#include "events/toolkit/localization/event_translations.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/counter_text.h"

namespace tessaly::events {

std::string LocalizationUtils::GetProviderName(std::uint32_t eventType, std::uint32_t eventId) {
  return base::Format("{0}_{1}_{2}", "um_events", eventType, eventId);
}

// The flag marks a defaulted part, not the name itself: asking for "main" outright gives ("main",
// false).
std::pair<std::string, bool> LocalizationUtils::GetProviderPart(std::string_view part) {
  if (part.empty()) return {"main", true};
  return {std::string(part), false};
}

std::string LocalizationUtils::GetCounterFormatted(int amount, std::string_view mask, std::string_view symbolK,
                                                   std::string_view symbolM, bool withPlus,
                                                   std::string_view decimalSeparator) {
  const presentation::CounterTexts texts{std::string(mask), std::string(symbolK), std::string(symbolM)};
  return presentation::WriteCounter(amount, withPlus, texts, decimalSeparator);
}

std::string LocalizationUtils::GetCounterFormatted(int amount, std::string_view mask, std::string_view symbolK,
                                                   std::string_view symbolM, bool withPlus,
                                                   const IEventTranslations& translations) {
  const auto language = translations.ApplicationTexts();
  // Held as a string of its own, so the view passed on stays valid through the call.
  const std::string separator = language ? language->NumberFormatter().DecimalSeparator() : ".";
  return GetCounterFormatted(amount, mask, symbolK, symbolM, withPlus, separator);
}

}  // namespace tessaly::events
