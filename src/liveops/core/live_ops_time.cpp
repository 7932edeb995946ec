/*
 * Reads the live-ops clock, converts local times to and from their stored digits, and parses and
 * compares text stamps. Both FromLiveopsLong and IsLiveOpsLong go through TryFromLiveopsLong, so
 * what counts as a date is decided in one place. The text parsers return nothing for unreadable
 * text, while TimeVersionCompare throws.
 */
#include "liveops/core/live_ops_time.h"

#include <cmath>

#include "base/errors.h"
#include "core/extensions/date_times.h"
#include "core/utils/z_time.h"

namespace tessaly::liveops {

base::DateTime LiveOpsTimeManager::Now() {
  return core::ZTime::Now();
}

std::int64_t LiveOpsTimeManager::ToLiveOpsLong(base::DateTime dateTime) {
  return core::ToSecondsPrecision(dateTime);
}

base::DateTime LiveOpsTimeManager::FromLiveopsLong(std::int64_t value) {
  base::DateTime dateTime;
  TryFromLiveopsLong(value, dateTime);
  return dateTime;
}

bool LiveOpsTimeManager::TryFromLiveopsLong(std::int64_t value, base::DateTime& dateTime) {
  // A sentinel that no stored value can take tells a valid date from the fallback.
  const base::DateTime unset = base::DateTime::MinValue();
  // Zero and negative values skip the conversion and take the same fallback as digits that make no
  // date.
  const base::DateTime read = value > 0 ? core::FromSecondsPrecision(value, unset) : unset;
  if (read == unset) {
    dateTime = Now();
    return false;
  }
  // The digits carry no zone, so the value is marked as local without shifting the hour.
  dateTime = read.WithKind(base::DateTimeKind::Local);
  return true;
}

bool LiveOpsTimeManager::IsLiveOpsLong(std::int64_t value) {
  base::DateTime unused;
  // Zero needs its own test, because TryFromLiveopsLong returns false for it.
  return value == 0 || TryFromLiveopsLong(value, unused);
}

int LiveOpsTimeManager::GetTime1s(base::DateTime start) {
  return static_cast<int>(std::trunc((Now() - start).TotalSeconds()));
}

std::optional<base::DateTime> ParseServerStamp(std::string_view text) {
  return base::DateTime::ParseExact(text, kDateTimeServerFormat);
}

std::optional<base::DateTime> ParseEventDate(std::string_view text) {
  if (auto stamp = ParseServerStamp(text)) return stamp->ToLocalTime();
  auto read = base::DateTime::Parse(text);
  if (!read) return std::nullopt;
  // A UTC value is shifted: two hours ahead of UTC, 10:00 becomes 12:00. A value without a zone is
  // just marked local and stays 10:00.
  if (read->Kind() == base::DateTimeKind::Utc) return read->ToLocalTime();
  return read->WithKind(base::DateTimeKind::Local);
}

int TimeVersionCompare(std::string_view versionOld, std::string_view versionNew, std::string_view format) {
  // Empty stamps are settled before any parsing, so the stamp opposite an empty one is not checked
  // against the format.
  if (versionOld.empty()) return versionNew.empty() ? 0 : 1;
  if (versionNew.empty()) return -1;
  const auto parse = [format](std::string_view name, std::string_view value) {
    auto read = base::DateTime::ParseExact(value, format);
    if (!read) {
      throw base::ArgumentError(std::string(name) + " (" + std::string(value) + ") can't be parsed by format " +
                                std::string(format));
    }
    return *read;
  };
  const base::DateTime oldTime = parse("versionOld", versionOld);
  const base::DateTime newTime = parse("versionNew", versionNew);
  return newTime > oldTime ? 1 : newTime < oldTime ? -1 : 0;
}

}  // namespace tessaly::liveops
