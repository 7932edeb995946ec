/*
 * Joins typed metric calls to a platform side that takes only text. The templates of IZorMetrics
 * turn a value into text, and ZorMetrics forwards it, or a list of metrics as JSON, through
 * Platform(). No metric is cached here, and Initialize has to come before the first call.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/di/lifecycle.h"
#include "platform/metrics/metric.h"

namespace tessaly::platform {

/// Counters and values that the native metrics plug-in keeps, for a session or for good.
class IZorMetrics {
 public:
  virtual ~IZorMetrics() = default;

  virtual void RegisterMetrics(const std::vector<Metric>& metrics) = 0;
  virtual void UnregisterMetric(std::string_view key) = 0;
  virtual void ResetMetrics() = 0;

  // A template cannot be virtual, so the value becomes text here and the virtual
  // IncrementMetricText takes it on: an increment of 5 arrives as "5".
  template <class T>
  void IncrementMetric(std::string_view key, const T& increment) {
    IncrementMetricText(key, MetricText(increment));
  }
  template <class T>
  void SetMetric(std::string_view key, const T& value) {
    SetMetricText(key, MetricText(value));
  }

 protected:
  // Protected, so that callers go through the templates and the text form of a value is decided in
  // one place, MetricText.
  virtual void IncrementMetricText(std::string_view key, std::string_view increment) = 0;
  virtual void SetMetricText(std::string_view key, std::string_view value) = 0;
};

/// The platform's side of `ZorMetrics`.
class IZorMetricsImplementation {
 public:
  virtual ~IZorMetricsImplementation() = default;

  // Expects the array that ConvertMetricsToJson makes, even for a single metric.
  virtual void RegisterMetrics(std::string_view jsonPayload) = 0;
  virtual void UnregisterMetric(std::string_view key) = 0;
  virtual void IncrementMetric(std::string_view key, std::string_view increment) = 0;
  virtual void SetMetric(std::string_view key, std::string_view value) = 0;
  virtual void ResetMetrics() = 0;
};

/// Bound nowhere by itself: whoever wants it makes and keeps it. Used before `Initialize`, it throws.
class ZorMetrics final : public base::Object, public IZorMetrics, public virtual core::IZInitialize {
 public:
  // Also the first argument of the calls to the Android plug-in.
  static constexpr std::string_view Tag = "[metrics]";

  // The pointer doubles as the flag, so there is no second state to keep in step.
  bool IsInitialized() const override { return _implementation != nullptr; }
  /// Every call raises `Initialized`.
  void Initialize() override;

  // An empty list is not filtered out; it is sent as an empty array.
  void RegisterMetrics(const std::vector<Metric>& metrics) override {
    Platform().RegisterMetrics(ConvertMetricsToJson(metrics));
  }
  void UnregisterMetric(std::string_view key) override { Platform().UnregisterMetric(key); }
  void ResetMetrics() override { Platform().ResetMetrics(); }

 private:
  void IncrementMetricText(std::string_view key, std::string_view increment) override {
    Platform().IncrementMetric(key, increment);
  }
  void SetMetricText(std::string_view key, std::string_view value) override { Platform().SetMetric(key, value); }
  // Throws while there is no implementation, which spares the forwarding methods a check of their
  // own.
  IZorMetricsImplementation& Platform() const;

  std::shared_ptr<IZorMetricsImplementation> _implementation;
};

}  // namespace tessaly::platform
