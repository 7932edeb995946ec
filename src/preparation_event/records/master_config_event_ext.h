#pragma once

#include <memory>

#include "events/framework/records/master_config.h"
#include "preparation_event/records/event_packages_persistant_data.h"

namespace tessaly::preparation_event {

/// Whether a master-config event can run as a preparation event, and its type's own settings. Each refusal is
/// reported.
class MasterConfigEventExt {
 public:
  /// Its own settings, packages and awards are there, and a banner, a resources and a levels package.
  static bool IsValid(const events::MasterConfigEvent* config);
  static bool IsPackageValid(const events::MasterConfigEvent& config, events::EventPackageType packageType);
  /// Null when the bytes are missing or do not decode.
  static std::shared_ptr<PreparationEventSpecificConfig> GetSpecificConfig(const events::MasterConfigEvent& config);
};

}  // namespace tessaly::preparation_event
