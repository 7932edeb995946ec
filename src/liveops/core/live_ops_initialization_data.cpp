#include "liveops/core/live_ops_initialization_data.h"

#include "base/errors.h"

namespace tessaly::liveops {

void LiveOpsInitializationData::Check() const {
  const std::pair<const char*, bool> services[] = {
      {"zorAbProvider", AbProvider != nullptr},
      {"appStateSender", AppStateSender != nullptr},
      {"dataProvider", DataProvider != nullptr},
      {"zorUtils", ZorUtils != nullptr},
      {"jsonProvider", JsonProvider != nullptr},
      {"localizationListener", LocalizationListener != nullptr},
      {"progressCollection", ProgressCollection != nullptr},
      {"uiAdapter", UiAdapter != nullptr},
      {"webRequestProvider", WebRequestProvider != nullptr},
      {"windowsManager", WindowsManager != nullptr},
  };
  for (const auto& [name, present] : services) {
    if (!present) throw base::ArgumentError(std::string("Value cannot be null: ") + name);
  }
}

}  // namespace tessaly::liveops
