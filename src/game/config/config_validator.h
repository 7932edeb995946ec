#pragma once

#include <functional>
#include <string>

#include "core/di/z_initialize_base.h"

namespace tessaly::platform {
class IConfigController;
}

namespace tessaly::game {

/// Reads remote values, and puts the default in place of one that makes no sense.
class ConfigValidator final : public core::ZInitializeBase {
 public:
  ConfigValidator();

  platform::IConfigController& ConfigController() const { return *_configController; }

  /// Reports a value that fails the check. Throws before the first configuration has arrived.
  int GetConfigValue(const std::string& key, int defaultValue, const std::function<bool(int)>& validityCheck) const;

  static void ReportInvalidValue(const std::string& key);

 private:
  void OnInitialize() override;

  std::shared_ptr<platform::IConfigController> _configController;
};

}  // namespace tessaly::game
