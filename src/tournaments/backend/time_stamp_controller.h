#pragma once

#include <cstdint>

#include "base/event.h"
#include "net/server_time/server_clock.h"

namespace tessaly::tournaments {

/// The module's server clock: the kit's `ServerClock` read against the device's UTC clock. One a module start.
class TimeStampController {
 public:
  /// Raised after every server time received.
  base::Event<> OnTimestamp;

  /// The server's Unix seconds now, as well as the device can tell.
  std::int64_t ServerTimeStamp() const;
  bool HasServerTimeStamp() const { return _clock.HasServerTime(); }
  /// Clearing asks for a fresh measure; the offset is kept meanwhile.
  void ResetTimeStamp() { _clock.Forget(); }

  void UpdateTimeStamp(std::int64_t serverTime);
  /// The wait until `nextTime` is measured now, not when the scheduler starts waiting.
  void UpdateNextUpdateTimeStamp(std::int64_t nextTime);
  std::int64_t GetNextRequestDelay() const { return _clock.NextUpdateDelay(); }

  /// What a game finished at `deviceUnixSeconds` stores: server time when known, else the device's own time,
  /// shifted once later.
  net::SavedMoment SaveMoment(std::int64_t deviceUnixSeconds) const;
  /// The stored moment in server time, never later than the server's time now; none while still unknown.
  std::optional<std::int64_t> ApplyServerTimeStamp(net::SavedMoment moment) const;

  /// The device's UTC Unix seconds; tests move it with the manual clock.
  static std::int64_t DeviceNow();

 private:
  net::ServerClock _clock;
};

}  // namespace tessaly::tournaments
