#include <gmock/gmock.h>

#include <limits>

#include "base/json.h"
#include "platform/bridge/android_invoker.h"
#include "platform/metrics/in_app_update.h"
#include "platform/metrics/zor_metrics.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using MetricsTest = test::PluginsTest;
using enum MetricType;

TEST_F(MetricsTest, RegisteredMetricsArriveAsValidJsonInTheExactSpacing) {
  const auto calls =
      test::ReplaceNativeMethod(AndroidInvoker::GetNativeClassName(AndroidModule::MetricsPlugin), "RegisterMetrics");
  ZorMetrics metrics;
  metrics.Initialize();
  // The quotation mark and the backslash must be escaped. A bool has no type of its own and is
  // sent as the Int 1.
  metrics.RegisterMetrics({Metric::Create("a\"b", "1\\2", Lifetime), Metric::Create("on", true, Session),
                           Metric::Create("half", 0.5f, SessionNs)});
  // JSON has no infinity, so this text is only required to stay parseable.
  metrics.RegisterMetrics({Metric::Create("far", std::numeric_limits<double>::infinity(), Session)});

  // The text is compared exactly, with a space after each colon and none after a comma.
  EXPECT_EQ(calls->at(0).at(0).As<std::string>(),
            R"([{"key": "a\"b","value": "1\\2","ttl": "lifetime","type": "String"},)"
            R"({"key": "on","value": 1,"ttl": "session","type": "Int"},)"
            R"({"key": "half","value": 0.5,"ttl": "sessionNs","type": "Float"}])");
  for (const auto& args : *calls) EXPECT_TRUE(base::TryParseJson(args.at(0).As<std::string>()));
}

TEST_F(MetricsTest, TheStandInsTakeEveryCallAndHaveNoUpdate) {
  ZorMetrics metrics;
  // The same call throws before Initialize() and is accepted at the end.
  EXPECT_THROW(metrics.ResetMetrics(), base::Error);
  metrics.Initialize();
  // An empty list is allowed.
  metrics.RegisterMetrics({});
  metrics.IncrementMetric("coins", 2);
  metrics.SetMetric("coins", 1.5);
  metrics.UnregisterMetric("coins");
  metrics.ResetMetrics();

  EXPECT_FALSE(InAppUpdate::IsUpdateReadyToInstall());
  // With no update ready, the attempt gives false rather than an error.
  EXPECT_FALSE(InAppUpdate::TryToInstallUpdate());
}

}  // namespace
}  // namespace tessaly::platform
