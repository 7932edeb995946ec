#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/event.h"
#include "base/fields.h"

namespace tessaly::platform {

/// The remote configuration: values by key, which override the defaults of the assets. Reading before the service is
/// initialised throws `ZorInitializationException`.
class IConfigController {
 public:
  static constexpr std::string_view Tag = "[config]";

  /// Raised each time a configuration is ready.
  base::Event<> ConfigUpdated;

  virtual ~IConfigController() = default;

  /// `defaultValue` when the key is missing, and (with a report) when its value is no `T`. Numbers, booleans and texts
  /// convert into one another where that makes sense; a JSON object fills a record with `Describe`.
  template <class T>
  T GetConfigValue(std::string_view configParamName, T defaultValue) const {
    T value{};
    return TryGetValue(configParamName, value) ? value : defaultValue;
  }
  std::string GetConfigValue(std::string_view configParamName, const char* defaultValue) const {
    return GetConfigValue(configParamName, std::string(defaultValue));
  }

  /// On false, `value` is a default `T`.
  template <class T>
  bool TryGetValue(std::string_view key, T& value) const {
    return Convert(key, FindValue(key), value);
  }

  virtual bool IsConfigLoaded() const = 0;
  /// The text of the configuration; none while no valid one is held.
  virtual std::optional<std::string> GetParamDictionaryJson() const = 0;

 protected:
  virtual std::optional<base::Value> FindValue(std::string_view key) const = 0;

  template <class T>
  static bool Convert(std::string_view key, const std::optional<base::Value>& found, T& value) {
    value = T{};
    if (!found) return false;
    try {
      value = base::FromValue<T>(Coerce(*found, KindOf<T>()));
      return true;
    } catch (const base::FormatError& error) {
      ReportBadValue(key, error);
      return false;
    }
  }

 private:
  using Kind = base::Value::Kind;

  template <class T>
  static constexpr Kind KindOf() {
    if (std::is_same_v<T, bool>) return Kind::Bool;
    if (std::is_integral_v<T>) return Kind::Integer;
    return std::is_floating_point_v<T> ? Kind::Real : Kind::Map;
  }

  /// Turns a scalar of another kind into a boolean or a number, if that is `wanted` and it reads as one.
  static base::Value Coerce(const base::Value& value, Kind wanted);
  static void ReportBadValue(std::string_view key, const std::exception& error);
};

}  // namespace tessaly::platform
