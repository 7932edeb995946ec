#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessaly::events {

class IEventTranslations;

/// Names and small formats that the framework's texts share.
struct LocalizationUtils {
  /// The name under which an event's texts are registered: "um_events_101_7" for type 101, event 7.
  static std::string GetProviderName(std::uint32_t eventType, std::uint32_t eventId);
  /// ("main", true) for an empty part, (part, false) for any other.
  static std::pair<std::string, bool> GetProviderPart(std::string_view part);
  /// `mask` with {0} the sign ("+" with `withPlus`), {1} the amount in the short form (1.2K, 3M, cut, never
  /// rounded) with `decimalSeparator`, and {2} the unit symbol, empty below 1,000.
  static std::string GetCounterFormatted(int amount, std::string_view mask, std::string_view symbolK,
                                         std::string_view symbolM, bool withPlus, std::string_view decimalSeparator);
  /// The same with the decimal separator of the current language of the application's texts behind `translations`
  /// ("." without them).
  static std::string GetCounterFormatted(int amount, std::string_view mask, std::string_view symbolK,
                                         std::string_view symbolM, bool withPlus,
                                         const IEventTranslations& translations);
};

/// True for a missing or empty text.
inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

}  // namespace tessaly::events
