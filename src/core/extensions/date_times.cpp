/*
 * Converts dates to and from three stored forms. Both file-time readers share ReadFileTime, which
 * returns nothing on failure so that each can fall back to its default. The packed and Unix forms
 * take the date's fields as they stand.
 */
#include "core/extensions/date_times.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/scene/log.h"

namespace tessaly::core {

namespace {

std::optional<base::DateTime> ReadFileTime(std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    // Text that is no number becomes 0 here, so it reaches neither the catch below nor the
    // caller's default.
    return base::DateTime::FromFileTimeUtc(base::ParseInt64(text).value_or(0));
  } catch (const base::ArgumentError& error) {
    engine::Log::Error(base::Format("DateTime parsing error! Value: {0} Error: {1}", text, error.what()));
    return std::nullopt;
  }
}

}  // namespace

std::string ToFileTimeUtcString(base::DateTime dateTime) {
  return std::to_string(dateTime.ToFileTimeUtc());
}

std::string ToFileTimeString(base::DateTime dateTime) {
  return ToFileTimeUtcString(dateTime.ToUniversalTime());
}

base::DateTime GetDateTimeFromFileUtc(std::string_view text, base::DateTime defaultValue) {
  return ReadFileTime(text).value_or(defaultValue);
}

base::DateTime FromFileTimeString(std::string_view text, base::DateTime defaultValue) {
  const std::optional<base::DateTime> utc = ReadFileTime(text);
  // Only a time that was read is converted; the default comes back untouched.
  return utc ? utc->ToLocalTime() : defaultValue;
}

std::int64_t ToSecondsPrecision(base::DateTime dateTime) {
  std::int64_t packed = dateTime.Year();
  for (const int part : {dateTime.Month(), dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second()}) {
    // Each step shifts two decimal digits: 2024-03-05 07:08:09 gives 20240305070809.
    packed = packed * 100 + part;
  }
  return packed;
}

base::DateTime FromSecondsPrecision(std::int64_t id, base::DateTime defaultTime) {
  // For the hour of 20240305070809, dividing by 10,000 leaves 2024030507, and the remainder by 100
  // is 7.
  const auto twoDigits = [id](std::int64_t unit) { return static_cast<int>(id / unit % 100); };
  try {
    return {static_cast<int>(id / 10'000'000'000),
            twoDigits(100'000'000),
            twoDigits(1'000'000),
            twoDigits(10'000),
            twoDigits(100),
            twoDigits(1)};
  } catch (const base::ArgumentError& error) {
    engine::Log::Info(base::Format("[GE] Can't create DateTime from {0}: {1}", id, base::DescribeError(error)));
    return defaultTime;
  }
}

std::uint32_t ToUnixTimestamp(base::DateTime dateTime) {
  const double seconds = (dateTime - base::DateTime::UnixEpoch()).TotalSeconds();
  // Going through the signed type makes one second before 1970 come out as 4294967295; a direct
  // saturating cast would give 0.
  if (seconds < 0) return static_cast<std::uint32_t>(base::SaturatingCast<std::int32_t>(seconds));
  return base::SaturatingCast<std::uint32_t>(seconds);
}

base::DateTime FromUnixTimestamp(std::uint32_t seconds) {
  // With the kind unspecified, ToFileTimeString takes the result as local time.
  return base::DateTime::FromUnixSeconds(seconds).WithKind(base::DateTimeKind::Unspecified);
}

}  // namespace tessaly::core
