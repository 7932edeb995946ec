#pragma once

#include "base/date_time.h"

namespace tessaly::core {

class IDataProvider;

/// The one place where the game reads the wall clock.
class ZTime {
 public:
  static base::DateTime Now();
  static base::DateTime UtcNow();

  /// The clock is the device's own, so there is no offset to load.
  static void Initialize(IDataProvider&) {}
};

}  // namespace tessaly::core
