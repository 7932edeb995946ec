#pragma once

#include <memory>
#include <string>

#include "base/ordered_map.h"
#include "base/value.h"

namespace tessaly::platform {

class IZorStaticUtils {
 public:
  virtual ~IZorStaticUtils() = default;

  virtual bool IsDarkMode() const = 0;
  virtual float GetDeviceScale() const = 0;
  virtual std::string GetLaunchParametersJson() const = 0;
  virtual std::string GetDeeplink() const = 0;
  virtual void ResetDeeplink() = 0;
  virtual bool IsDebugBuild() const = 0;
  virtual bool IsDebugModuleApi() const = 0;
};

/// The device facts that can be asked before any service has started.
class ZorStaticUtils {
 public:
  static IZorStaticUtils& Implementation();
  static void SetImplementation(std::shared_ptr<IZorStaticUtils> implementation);

  static bool IsDarkMode() { return Implementation().IsDarkMode(); }
  /// Pixels to a point.
  static float GetDeviceScale() { return Implementation().GetDeviceScale(); }
  static std::string GetLaunchParametersJson() { return Implementation().GetLaunchParametersJson(); }
  static base::OrderedMap<std::string, base::Value> GetLaunchParametersDictionary();
  /// The link that the application was opened with; empty without one, and after `ResetDeeplink`.
  static std::string GetDeeplink() { return Implementation().GetDeeplink(); }
  static void ResetDeeplink() { Implementation().ResetDeeplink(); }
  static bool IsDebugBuild() { return Implementation().IsDebugBuild(); }
  static bool IsDebugModuleApi() { return Implementation().IsDebugModuleApi(); }
};

}  // namespace tessaly::platform
