#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"

// Dates as they are stored: file-time texts, packed decimal digits and Unix timestamps.

namespace tessaly::core {

/// The 100 ns intervals since 1601 in UTC, as decimal text; earlier dates throw. A date of unspecified kind counts as
/// UTC in the first form and as local time in the second.
std::string ToFileTimeUtcString(base::DateTime dateTime);
std::string ToFileTimeString(base::DateTime dateTime);

/// `defaultValue` for an empty text and, with a logged error, for a number that is no file time. A text that is no
/// number reads as 0, the start of 1601. The first form gives UTC, the second local time.
base::DateTime GetDateTimeFromFileUtc(std::string_view text, base::DateTime defaultValue = {});
base::DateTime FromFileTimeString(std::string_view text, base::DateTime defaultValue);

/// The number whose decimal digits are YYYYMMDDhhmmss, without any change of time zone.
std::int64_t ToSecondsPrecision(base::DateTime dateTime);
/// `defaultTime` when the digits make no date.
base::DateTime FromSecondsPrecision(std::int64_t id, base::DateTime defaultTime);

/// Whole seconds since 1970, without any change of time zone. Too late a date gives the largest value; one before 1970
/// wraps around.
std::uint32_t ToUnixTimestamp(base::DateTime dateTime);
base::DateTime FromUnixTimestamp(std::uint32_t seconds);

}  // namespace tessaly::core
