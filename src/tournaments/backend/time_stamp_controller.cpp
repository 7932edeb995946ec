/*
 * Reads the device's UTC time and hands it to the server clock with each call that depends on the
 * present, so that callers need not pass it.
 */
#include "tournaments/backend/time_stamp_controller.h"

#include "core/utils/z_time.h"

namespace tessaly::tournaments {

std::int64_t TimeStampController::DeviceNow() {
  return core::ZTime::UtcNow().ToUnixSeconds();
}

std::int64_t TimeStampController::ServerTimeStamp() const {
  return _clock.ServerNow(DeviceNow());
}

void TimeStampController::UpdateTimeStamp(std::int64_t serverTime) {
  _clock.Receive(serverTime, DeviceNow());
  // Raised after the clock has taken the new time, so that handlers already convert with it.
  OnTimestamp.Raise();
}

void TimeStampController::UpdateNextUpdateTimeStamp(std::int64_t nextTime) {
  _clock.SetNextUpdate(nextTime, DeviceNow());
}

net::SavedMoment TimeStampController::SaveMoment(std::int64_t deviceUnixSeconds) const {
  return _clock.Save(deviceUnixSeconds);
}

std::optional<std::int64_t> TimeStampController::ApplyServerTimeStamp(net::SavedMoment moment) const {
  return _clock.Convert(moment, DeviceNow());
}

}  // namespace tessaly::tournaments
