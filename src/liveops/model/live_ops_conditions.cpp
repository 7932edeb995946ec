/*
 * Reads an event's condition pairs from text and tells whether each value fits its key. Parse
 * never rejects a pair: it classifies the key, keeps the raw text and marks whether the condition
 * asks for anything. HasValueOfItsType is the separate check of the value, using the same two
 * parsers that callers use to read it.
 */
#include "liveops/model/live_ops_conditions.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "core/logging/loggers.h"
#include "liveops/core/live_ops_time.h"

namespace tessaly::liveops {

LiveOpsCondition LiveOpsCondition::Parse(std::string_view key, std::string_view value) {
  const auto type = base::ParseEnum<LiveOpsConditionType>(key);
  if (!type) {
    core::EngineLog().LogWarning("Can't parse condition: " + std::string(key));
    return {};
  }
  // The key "None" is a known name, so it has to be excluded by type. The zero test compares text:
  // "0" is not real, but "00" is.
  const bool isReal =
      *type != LiveOpsConditionType::None && !value.empty() && value != "0" && !base::EqualsIgnoreCase(value, "false");
  return {*type, std::string(value), isReal};
}

bool LiveOpsCondition::HasValueOfItsType() const {
  switch (ConditionType) {
    case LiveOpsConditionType::None:
    // Any text passes here; whether a date can be read is left to the date parser.
    case LiveOpsConditionType::start_date:
      return true;
    case LiveOpsConditionType::after_completing_tutorial:
      return ParseConditionBool(Value).has_value();
    default:
      // The remaining types are all numbers, so a new type with other values needs its own case.
      return ParseConditionInt(Value).has_value();
  }
}

std::optional<std::int32_t> ParseConditionInt(std::string_view text) {
  return base::ParseInt(text);
}

std::optional<bool> ParseConditionBool(std::string_view text) {
  if (base::EqualsIgnoreCase(text, "true")) return true;
  if (base::EqualsIgnoreCase(text, "false")) return false;
  // Numbers are not accepted, so "1" has no value here.
  return std::nullopt;
}

void LiveopsEventConditionsMeta::Describe(base::Fields& fields) {
  fields.Optional("start_date", start_date);
  fields.Optional("days_since_install", days_since_install);
  fields.Optional("max_days_after_install", max_days_after_install);
  fields.Optional("sessions_since_install", sessions_since_install);
  fields.Optional("max_sessions_after_install", max_sessions_after_install);
  fields.Optional("levels_need", levels_need);
  fields.Optional("after_completing_tutorial", after_completing_tutorial);
}

bool LiveopsEventConditionsMeta::GetStartDate(base::DateTime& dateTime) const {
  const auto read = start_date.empty() ? std::nullopt : ParseEventDate(start_date);
  dateTime = read.value_or(base::DateTime::MinValue());
  return read.has_value();
}

}  // namespace tessaly::liveops
