// Metrics: nobody reads them here.

#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {

// The new class goes straight to IgnoreCalls, so another metrics call to be ignored needs only its
// name in the list.
void InstallMetricsPlugin() {
  IgnoreCalls(*engine::RegisterNativeClass("com.zorvane.metrics.engine.MetricsPlugin"),
              {"RegisterMetrics", "IncMetric", "UnregisterMetric", "SetMetric", "ResetMetrics"});
}

}  // namespace tessaly::desktop
