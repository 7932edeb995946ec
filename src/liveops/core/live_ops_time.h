#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/date_time.h"

namespace tessaly::liveops {

/// The live-ops clock and its stored form: a local date-time written as the digits yyyyMMddHHmmss, 0 for unset.
class LiveOpsTimeManager {
 public:
  /// The device's local time, which every live-ops decision uses.
  static base::DateTime Now();

  static std::int64_t ToLiveOpsLong(base::DateTime dateTime);
  /// `Now()` when the digits make no date, 0 included.
  static base::DateTime FromLiveopsLong(std::int64_t value);
  /// False, with `Now()`, when the digits make no date.
  static bool TryFromLiveopsLong(std::int64_t value, base::DateTime& dateTime);
  /// Whether a stored value is 0 or the digits of a date.
  static bool IsLiveOpsLong(std::int64_t value);
  /// Whole seconds from `start` to now, truncated toward zero.
  static int GetTime1s(base::DateTime start);
};

/// The form in which the server stamps packs: "yyyy-MM-ddTHH:mm:ssZ".
inline constexpr std::string_view kDateTimeServerFormat = "yyyy-MM-ddTHH:mm:ssZ";

/// A pack stamp read exactly in `kDateTimeServerFormat`, as UTC; nothing for any other text.
std::optional<base::DateTime> ParseServerStamp(std::string_view text);

/// A start date as local time: first the server form, whose UTC is converted; then ISO 8601, where a zone is converted
/// and a value without one is already local, and "yyyy-MM-dd HH:mm:ss".
std::optional<base::DateTime> ParseEventDate(std::string_view text);

/// 1 when `versionNew` is the later stamp, -1 when the earlier, 0 when equal. An empty old stamp is older than any
/// other and an empty new one is older than any other. Throws `ArgumentError` for a stamp that does not read in
/// `format`.
int TimeVersionCompare(std::string_view versionOld, std::string_view versionNew,
                       std::string_view format = kDateTimeServerFormat);

}  // namespace tessaly::liveops
