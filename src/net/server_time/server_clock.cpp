/*
 * Estimates a server's time from the device's clock through one stored offset.
 * `ReadUnixSecondsHeader` yields checked seconds fit for `Receive`, which measures the offset that
 * `ServerNow`, `Convert` and `SetNextUpdate` then apply. A moment that `Save` kept in device time
 * needs a later `Receive` before `Convert` can place it.
 */
#include "net/server_time/server_clock.h"

#include <algorithm>
#include <limits>

#include "base/date_time.h"
#include "base/numbers.h"

namespace tessaly::net {
namespace {

// Stored moments come from files and may be anything, so differences saturate rather than wrap.
std::int64_t SaturatingSubtract(std::int64_t left, std::int64_t right) {
  std::int64_t result = 0;
  if (!__builtin_sub_overflow(left, right, &result)) return result;
  // Overflow needs operands of opposite sign, so a positive `right` means the true result lies
  // below the range, and otherwise it lies above.
  return right > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

bool IsInDateTimeRange(std::int64_t unixSeconds) {
  static const std::int64_t first = base::DateTime::MinValue().ToUnixSeconds();
  static const std::int64_t last = base::DateTime::MaxValue().ToUnixSeconds();
  return unixSeconds >= first && unixSeconds <= last;
}

}  // namespace

std::optional<std::int64_t> ReadUnixSecondsHeader(const HeaderMap* headers,
                                                  std::initializer_list<std::string_view> names) {
  if (!headers) return std::nullopt;
  for (const std::string_view name : names) {
    const auto found = headers->find(std::string(name));
    if (found == headers->end()) continue;
    const auto seconds = base::ParseInt64(found->second);
    // A value that does not parse or is out of range falls through to the next name instead of
    // ending the search.
    if (seconds && IsInDateTimeRange(*seconds)) return seconds;
  }
  return std::nullopt;
}

void ServerClock::Receive(std::int64_t serverUnixSeconds, std::int64_t deviceNow) {
  // With the device at 1000 and the server at 940 the offset is 60, so at device time 1010
  // `ServerNow` gives 950.
  _offset = SaturatingSubtract(deviceNow, serverUnixSeconds);
  _hasServerTime = true;
}

std::int64_t ServerClock::ServerNow(std::int64_t deviceNow) const {
  return SaturatingSubtract(deviceNow, _offset);
}

SavedMoment ServerClock::Save(std::int64_t deviceNow) const {
  if (!_hasServerTime) return {.unixSeconds = deviceNow, .isServerTime = false};
  return {.unixSeconds = ServerNow(deviceNow), .isServerTime = true};
}

std::optional<std::int64_t> ServerClock::Convert(SavedMoment moment, std::int64_t deviceNow) const {
  if (moment.isServerTime) return moment.unixSeconds;
  // With offset 60, device moment 1000 becomes 940; if the device now reads 990, the server's
  // present is 930 and that is returned.
  if (!_hasServerTime) return std::nullopt;
  // A moment cannot lie ahead of the server's present: the device clock was moved back since it was saved.
  return std::min(SaturatingSubtract(moment.unixSeconds, _offset), ServerNow(deviceNow));
}

void ServerClock::SetNextUpdate(std::int64_t serverUnixSeconds, std::int64_t deviceNow) {
  // Negative when the moment has already passed. The stored wait does not shrink as time goes on.
  _nextUpdateDelay = SaturatingSubtract(serverUnixSeconds, ServerNow(deviceNow));
}

}  // namespace tessaly::net
