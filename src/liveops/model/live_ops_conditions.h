#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/fields.h"

namespace tessaly::liveops {

/// The keys of an event's "conditions"; the numbers rank events in the selection.
enum class LiveOpsConditionType {
  None = 0,
  max_days_after_install = 1,
  max_sessions_after_install = 2,
  start_date = 20,
  days_since_install = 30,
  sessions_since_install = 40,
  levels_need = 50,
  after_completing_tutorial = 60,
};
TESSALY_ENUM_NAMES(LiveOpsConditionType, None, max_days_after_install, max_sessions_after_install, start_date,
                   days_since_install, sessions_since_install, levels_need, after_completing_tutorial)

/// One pair of "conditions". `IsReal` when it asks for something: a known key whose value is not empty, "0" or "false".
struct LiveOpsCondition {
  LiveOpsConditionType ConditionType = LiveOpsConditionType::None;
  /// The raw text; empty for an unknown key.
  std::string Value;
  bool IsReal = false;

  /// Logs "Can't parse condition: " and the key for a key that names no condition.
  static LiveOpsCondition Parse(std::string_view key, std::string_view value);
  /// Whether `Value` reads as what its type needs: a decimal number, "true" or "false", or any text for a date.
  bool HasValueOfItsType() const;
};

/// A decimal int32 with an optional sign and blanks around it.
std::optional<std::int32_t> ParseConditionInt(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseConditionBool(std::string_view text);

/// The conditions as numbers: an event's targets, and, inside its progress, how far the player has come (completed
/// levels in `levels_need`, sessions in `sessions_since_install`).
struct LiveopsEventConditionsMeta {
  std::string start_date;
  std::int32_t days_since_install = 0;
  std::int32_t max_days_after_install = 0;
  std::int32_t sessions_since_install = 0;
  std::int32_t max_sessions_after_install = 0;
  std::int32_t levels_need = 0;
  bool after_completing_tutorial = false;

  void Describe(base::Fields& fields);
  bool operator==(const LiveopsEventConditionsMeta&) const = default;

  /// `start_date` as local time; false with the minimum date when empty or unreadable.
  bool GetStartDate(base::DateTime& dateTime) const;
};

}  // namespace tessaly::liveops
