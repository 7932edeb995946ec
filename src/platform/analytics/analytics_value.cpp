/*
 * Writes parameter values as JSON at the end of a string that the caller owns. `AppendJson` visits
 * the stored alternative, overload resolution picks the `Append` for its type, and whatever needs
 * quotes ends in `AppendQuoted`.
 */
#include "platform/analytics/analytics_value.h"

#include <cmath>
#include <cstdio>

#include "base/date_time.h"
#include "base/numbers.h"

namespace tessaly::platform {

namespace {

void Append(std::string& json, const std::string& text) {
  AppendQuoted(json, text);
}

void Append(std::string& json, bool flag) {
  json += flag ? "true" : "false";
}

template <class Number>
void Append(std::string& json, Number number) {
  if (std::isfinite(number)) {
    json += base::NumberText(number);
  } else {
    // JSON has no literal for these. NaN is tested first because it fails `number > 0` and would
    // otherwise come out as "-Infinity".
    AppendQuoted(json, std::isnan(number) ? "NaN" : (number > 0 ? "Infinity" : "-Infinity"));
  }
}

}  // namespace

AnalyticsValue::AnalyticsValue(const base::DateTime& dateTime) : _value(dateTime.ToString("MM/dd/yyyy HH:mm:ss")) {}

void AnalyticsValue::AppendJson(std::string& json) const {
  std::visit([&](const auto& value) { Append(json, value); }, _value);
}

void AppendQuoted(std::string& json, std::string_view text) {
  // The two strings run in parallel: a line feed is at index 1 here, and index 1 below gives its
  // n.
  constexpr std::string_view kEscaped = "\t\n\r\"\\";
  constexpr std::string_view kEscapes = "tnr\"\\";
  json += '"';
  for (const char character : text) {
    if (const std::size_t index = kEscaped.find(character); index != std::string_view::npos) {
      json += {'\\', kEscapes[index]};
    } else if (static_cast<unsigned char>(character) < ' ') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(character));
      json += escape;
    } else {
      // Bytes from 0x80 up, as in UTF-8 sequences, also land here; without the cast in the test
      // above they would be negative where `char` is signed, and be escaped.
      json += character;
    }
  }
  json += '"';
}

}  // namespace tessaly::platform
