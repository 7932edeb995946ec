#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "net/http/header_map.h"

namespace tessaly::net {

/// Nothing unless the header is there, reads as a whole number of Unix seconds and names a moment that a
/// `base::DateTime` can hold. The first name that gives a value wins, so a fallback header goes last.
std::optional<std::int64_t> ReadUnixSecondsHeader(const HeaderMap* headers,
                                                  std::initializer_list<std::string_view> names);

/// A moment saved on the device before it could be sent: in server time when the server's clock was known at saving,
/// else the device's own Unix time, waiting for `ServerClock::Convert`.
struct SavedMoment {
  std::int64_t unixSeconds = 0;
  bool isServerTime = false;
};

/// A server's clock as seen from the device: the offset measured at the last server time that arrived. Until the first
/// one it reads the device's time. It never reads a clock itself: every call is given the device's Unix seconds now.
class ServerClock {
 public:
  /// Whether a server time arrived since the last `Forget`. The offset outlives `Forget`.
  bool HasServerTime() const { return _hasServerTime; }
  /// Device minus server, in seconds; 0 before any server time.
  std::int64_t Offset() const { return _offset; }

  void Receive(std::int64_t serverUnixSeconds, std::int64_t deviceNow);
  /// Asks for a fresh measure, as after a return to the foreground, and keeps the offset meanwhile.
  void Forget() { _hasServerTime = false; }

  /// The server's time now, as well as the device can tell.
  std::int64_t ServerNow(std::int64_t deviceNow) const;

  /// What to save for a moment happening now. While no fresh server time is known, the device's own time is kept
  /// rather than an estimate through an old offset, so that `Convert` shifts it exactly once.
  SavedMoment Save(std::int64_t deviceNow) const;
  /// The saved moment in server time, never later than the server's time now; nothing while no fresh server time is
  /// known for a moment still in device time.
  std::optional<std::int64_t> Convert(SavedMoment moment, std::int64_t deviceNow) const;

  /// The wait until a moment in server time, measured now, for a scheduler that starts waiting later.
  void SetNextUpdate(std::int64_t serverUnixSeconds, std::int64_t deviceNow);
  std::int64_t NextUpdateDelay() const { return _nextUpdateDelay; }

 private:
  std::int64_t _offset = 0;
  std::int64_t _nextUpdateDelay = 0;
  bool _hasServerTime = false;
};

}  // namespace tessaly::net
