#pragma once

#include <cstdint>
#include <string>

#include "base/ref.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::liveops {

class LiveOpsBundleData;
class LiveOpsController;
struct LiveOpsConfig;
struct LiveOpsEventConfig;

/// What the controller tells of the current event and of the config it came from; none, -1 or empty without them.
class LiveOpsProperties {
 public:
  explicit LiveOpsProperties(const LiveOpsController& controller) : _controller(controller) {}

  const LiveOpsEventConfig* CurrentEventConfig() const;
  base::Ref<LiveOpsBundleData> CurrentEventBundleData() const;
  std::int32_t CurrentEventId() const;
  std::string CurrentEventAnalyticsId() const;
  /// The progress's segment; 0 without an event.
  std::int32_t CurrentSegment() const;
  bool IsUniversalEvent() const;
  /// The config sub-controller's current config.
  const LiveOpsConfig* Config() const;
  /// The module's own, from the initialization data.
  const base::Ref<ui::IWindowsManager>& WindowsManager() const;

 private:
  const LiveOpsController& _controller;
};

}  // namespace tessaly::liveops
