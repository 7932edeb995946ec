/*
 * Answers questions about the current event and the config by asking the controller anew on each
 * call. Nothing is cached here, so an answer follows a change of event at once, and callers get a
 * neutral value when the event or config is absent.
 */
#include "liveops/core/live_ops_properties.h"

#include "liveops/core/live_ops_config_controller.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"

namespace tessaly::liveops {

const LiveOpsEventConfig* LiveOpsProperties::CurrentEventConfig() const {
  const LiveOpsEvent* event = _controller.CurrentEvent();
  // Points into the event's own config, so it must not be kept beyond the event.
  return event ? &event->Config() : nullptr;
}

base::Ref<LiveOpsBundleData> LiveOpsProperties::CurrentEventBundleData() const {
  const LiveOpsEvent* event = _controller.CurrentEvent();
  return event ? event->BundleData : nullptr;
}

std::int32_t LiveOpsProperties::CurrentEventId() const {
  const LiveOpsEvent* event = _controller.CurrentEvent();
  return event ? event->Id() : -1;
}

std::string LiveOpsProperties::CurrentEventAnalyticsId() const {
  const LiveOpsEvent* event = _controller.CurrentEvent();
  return event ? event->AnalyticsId() : std::string();
}

std::int32_t LiveOpsProperties::CurrentSegment() const {
  const LiveOpsEvent* event = _controller.CurrentEvent();
  // The fallback is 0, not the -1 used for ids, so a 0 alone doesn't tell whether an event exists.
  return event ? event->SegmentId() : 0;
}

bool LiveOpsProperties::IsUniversalEvent() const {
  const LiveOpsEvent* event = _controller.CurrentEvent();
  return event && event->IsUniversal();
}

const LiveOpsConfig* LiveOpsProperties::Config() const {
  const LiveOpsSubControllerConfig* config = _controller.ConfigController();
  return config ? &config->Config() : nullptr;
}

const base::Ref<ui::IWindowsManager>& LiveOpsProperties::WindowsManager() const {
  return _controller.InitializationData().WindowsManager;
}

}  // namespace tessaly::liveops
