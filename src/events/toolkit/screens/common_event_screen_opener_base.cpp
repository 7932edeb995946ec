/*
 * Asks the device anew at each call and remembers no answer.
 */
#include "events/toolkit/screens/common_event_screen_opener_base.h"

#include "engine/device/device.h"

namespace tessaly::events {

bool IsNetworkReachable() {
  return engine::Device::IsOnline();
}

}  // namespace tessaly::events
