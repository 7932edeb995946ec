/*
 * Wraps the config controller so that a number is checked before the game uses it, with a report
 * when it fails.
 */
#include "game/config/config_validator.h"

#include "core/di/project_context.h"
#include "platform/analytics/zorvane_analytics.h"
#include "platform/config/config_controller.h"

namespace tessaly::game {

ConfigValidator::ConfigValidator() {
  DependsOn<platform::IConfigController>();
}

void ConfigValidator::OnInitialize() {
  // Set before SetInitialized, so the controller is there once this object counts as ready.
  _configController = core::ProjectContext::GetInstance<platform::IConfigController>();
  SetInitialized();
}

int ConfigValidator::GetConfigValue(const std::string& key, int defaultValue,
                                    const std::function<bool(int)>& validityCheck) const {
  const int value = _configController->GetConfigValue(key, defaultValue);
  if (validityCheck(value)) return value;
  ReportInvalidValue(key);
  // The default is returned unchecked, so callers must pass one that meets their own rule.
  return defaultValue;
}

void ConfigValidator::ReportInvalidValue(const std::string& key) {
  platform::ZorvaneAnalytics::GameHandledException("config", platform::HandledExceptionReason::invalid_value, key);
}

}  // namespace tessaly::game
