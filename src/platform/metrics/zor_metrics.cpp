/*
 * Carries metric operations to the Android plug-in through an implementation that Initialize
 * creates and Platform hands to the forwarding methods.
 */
#include "platform/metrics/zor_metrics.h"

#include "platform/bridge/android_invoker.h"
#include "platform/bridge/require_started.h"

namespace tessaly::platform {

namespace {

class ZorMetricsAndroid final : public IZorMetricsImplementation {
 public:
  void RegisterMetrics(std::string_view jsonPayload) override { Call("RegisterMetrics", jsonPayload); }
  void UnregisterMetric(std::string_view key) override { Call("UnregisterMetric", key); }
  void IncrementMetric(std::string_view key, std::string_view increment) override { Call("IncMetric", key, increment); }
  void SetMetric(std::string_view key, std::string_view value) override { Call("SetMetric", key, value); }
  void ResetMetrics() override { Call("ResetMetrics"); }

 private:
  template <class... Texts>
  static void Call(std::string_view method, Texts... texts) {
    // The tag comes before the method's own texts, so "IncMetric" receives tag, key and increment
    // in that order.
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, method, ZorMetrics::Tag, texts...);
  }
};

}  // namespace

void ZorMetrics::Initialize() {
  // Set before the event, so that a subscriber can use the metrics at once. A repeated call
  // replaces the object, which loses nothing as it has no state.
  _implementation = std::make_shared<ZorMetricsAndroid>();
  Initialized.Raise(*this);
}

IZorMetricsImplementation& ZorMetrics::Platform() const {
  return RequireStarted(_implementation, *this);
}

}  // namespace tessaly::platform
