/*
 * Builds by hand the JSON that the metrics plug-in reads, one object for each metric, joined into
 * an array for a list.
 */
#include "platform/metrics/metric.h"

#include <array>

#include "base/errors.h"
#include "base/strings.h"
#include "platform/analytics/analytics_value.h"

namespace tessaly::platform {

namespace {

std::string_view GetTtlName(MetricType type) {
  constexpr std::array kNames = {"session", "sessionNs", "lifetime"};
  // The names are indexed by the enum's value, so they must keep its order. The check stops a
  // value cast from outside the enum before it reads past the array.
  if (type > MetricType::Lifetime) throw base::ArgumentOutOfRangeError("type");
  return kNames[static_cast<std::size_t>(type)];
}

std::string_view GetTypeName(MetricValueType type) {
  if (type == MetricValueType::Int) return "Int";
  return type == MetricValueType::Float ? "Float" : "String";
}

}  // namespace

std::string ConvertMetricToJson(const Metric& metric) {
  std::string json = R"({"key": )";
  AppendQuoted(json, metric.Key);
  json += R"(,"value": )";
  // A number that is not finite has no bare form in JSON.
  if (metric.ValueType != MetricValueType::String && base::ParseDouble(metric.Value)) {
    // Written bare: an Int "12" becomes 12, whereas a String "12" keeps its quotes.
    json += metric.Value;
  } else {
    AppendQuoted(json, metric.Value);
  }
  json += R"(,"ttl": )";
  AppendQuoted(json, GetTtlName(metric.MetricType));
  json += R"(,"type": )";
  AppendQuoted(json, GetTypeName(metric.ValueType));
  return json + '}';
}

std::string ConvertMetricsToJson(std::span<const Metric> metrics) {
  return '[' + base::Join(metrics, ",", &ConvertMetricToJson) + ']';
}

}  // namespace tessaly::platform
