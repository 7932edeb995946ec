/*
 * Hands reports over to the main thread, where they are built and sent. Exception reports are
 * posted unconditionally, while resource states pass only when a flag is on; Init sets that flag
 * from the remote configuration and refreshes it at each update.
 */
#include "net/asset_server/analytics.h"

#include <atomic>

#include "core/di/lifecycle.h"
#include "engine/device/device.h"
#include "engine/scene/main_thread.h"
#include "net/handled_exception.h"
#include "platform/analytics/zorvane_analytics.h"
#include "platform/config/config_controller.h"

namespace tessaly::net::zgas {
namespace {

constexpr std::string_view kModuleShortName = "ZGAS";
constexpr std::string_view kPackageVersion = "1.5.0";
constexpr std::string_view kResourceStateAnalyticsEnabledKey = "zgas_dev_analytics_enabled";

// Written by configuration updates and read by whichever thread reports, hence atomic.
std::atomic<bool> sendingResourceState = false;

void UpdateResourceStateAnalyticsEnabledParam(const platform::IConfigController& config) {
  const auto* service = dynamic_cast<const core::IZInitialize*>(&config);
  // Until the controller is initialized the flag keeps its value; the ConfigUpdated handler runs
  // this check again.
  if (service && !service->IsInitialized()) return;
  sendingResourceState = config.GetConfigValue(kResourceStateAnalyticsEnabledKey, 0) == 1;
}

}  // namespace

void Analytics::Init(platform::IConfigController& configController) {
  // The event is the controller's own, so the handler cannot outlive it.
  configController.ConfigUpdated.Subscribe([&] { UpdateResourceStateAnalyticsEnabledParam(configController); });
  // Covers a configuration that was ready before the subscription.
  UpdateResourceStateAnalyticsEnabledParam(configController);
}

void Analytics::SendGameHandledExceptionMainTread(GameHandledException reason, std::string obj, std::string message) {
  engine::MainThread::Post([reason, obj = std::move(obj), message = std::move(message)] {
    SendHandledException(kModuleShortName, kPackageVersion, kModuleShortName, base::EnumName(reason), obj, message);
  });
}

void Analytics::SendResourceStateChanged(std::string obj, ResourceState state) {
  // Tested when the report is made, so a later change of the flag does not affect what is already
  // posted.
  if (!sendingResourceState) return;
  engine::MainThread::Post([obj = std::move(obj), state] {
    platform::ZorvaneAnalytics::Create("zgas_resource_state")
        .AddParam("module_ver", kPackageVersion)
        .AddParam("version", engine::Device::Version())
        .AddParam("object", obj)
        .AddParam("state", state)
        .Send(false, "SendResourceStateChanged");
  });
}

}  // namespace tessaly::net::zgas
