#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/numbers.h"

namespace tessaly::platform {

/// How long the plug-in keeps a metric.
enum class MetricType : std::uint8_t { Session, SessionNs, Lifetime };

enum class MetricValueType { Int, Float, String };

/// The text form of a metric's value. Numbers use a point in every language.
template <class T>
std::string MetricText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return base::NumberText(value);
  } else {
    return std::string(value);
  }
}

/// A named counter or value, with what it starts from.
struct Metric {
  std::string Key;
  std::string Value;
  MetricValueType ValueType = MetricValueType::String;
  platform::MetricType MetricType = platform::MetricType::Session;

  /// A boolean becomes 1 or 0.
  template <class T>
  static Metric Create(std::string key, const T& value, platform::MetricType metricType) {
    if constexpr (std::is_same_v<T, bool>) {
      return Create(std::move(key), int{value}, metricType);
    } else {
      using enum MetricValueType;
      const MetricValueType type = std::is_integral_v<T> ? Int : (std::is_floating_point_v<T> ? Float : String);
      return {std::move(key), MetricText(value), type, metricType};
    }
  }
};

/// The form that the plug-in reads: `{"key": "coins","value": 12,"ttl": "lifetime","type": "Int"}`.
std::string ConvertMetricToJson(const Metric& metric);
std::string ConvertMetricsToJson(std::span<const Metric> metrics);

}  // namespace tessaly::platform
