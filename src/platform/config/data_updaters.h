#pragma once

#include <memory>

#include "platform/bridge/data_updater.h"

namespace tessaly::platform {

struct ConfigDataUpdaterFactory {
  /// The source of the configuration's JSON text, which is empty when the plug-in has none.
  static std::shared_ptr<DataUpdater> GetImplementation() { return GetOriginalImplementation(); }
  static std::shared_ptr<DataUpdater> GetOriginalImplementation();
};

struct AbDataUpdaterFactory {
  /// The source of the assignment, a JSON object from test to group.
  static std::shared_ptr<DataUpdater> GetImplementation();
};

}  // namespace tessaly::platform
