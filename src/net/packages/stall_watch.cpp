/*
 * Adds up frame time while progress reaches no new high, a drop included, and reports when the sum
 * exceeds the limit.
 */
#include "net/packages/stall_watch.h"

namespace tessaly::net {

bool StallWatch::Observe(float progress, double frameSeconds) {
  if (progress > _lastProgress) {
    _lastProgress = progress;
    _stillSeconds = 0;
  } else {
    _stillSeconds += frameSeconds;
  }
  return _stillSeconds > _limitSeconds;
}

void StallWatch::Reset() {
  _stillSeconds = 0;
  _lastProgress = 0;
}

}  // namespace tessaly::net
