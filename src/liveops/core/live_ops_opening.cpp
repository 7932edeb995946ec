/*
 * Gates the event screen behind checks on the controller's current event and leaves the actual
 * opening to an injected callback. The placement overload fills in settings and calls the settings
 * overload, where the checks live. A deeplink passes its own filter first and then takes that same
 * path, so no route skips the validity checks.
 */
#include "liveops/core/live_ops_opening.h"

#include <optional>

#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_deeplink.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/packages_validation.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::liveops {

bool LiveOpsOpening::OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement) {
  return OpenLiveOpsEventScreen(EventScreenSettings{-1, GetAnalytics(placement), placement});
}

bool LiveOpsOpening::OpenLiveOpsEventScreen(const EventScreenSettings& settings) {
  LiveOpsEvent* event = _controller.CurrentEvent();
  if (!event || !event->IsEventInitialized() || !event->PackagesValidation().IsPackagesValidAll()) return false;
  return _eventScreenOpener ? _eventScreenOpener(settings) : false;
}

bool LiveOpsOpening::OpenLiveOpsScreenFromDeeplink(std::string_view text) {
  const std::optional<LiveOpsDeeplink> link = LiveOpsDeeplink::Parse(text);
  if (!link || !link->IsLiveOpsLink()) return false;
  const LiveOpsEvent* event = _controller.CurrentEvent();
  bool plain = true;
  LiveOpsDeeplinkType type;
  std::int32_t id = 0;
  if (link->IsEventTypeParameter(type)) {
    // With an event type in the link, the current event must be past its start event and of the
    // matching kind: a universal link is refused on a themed event, and a themed link on a
    // universal one.
    plain = event && !event->IsStartEvent() && !(type == LiveOpsDeeplinkType::universal && !event->IsUniversal()) &&
            !(type == LiveOpsDeeplinkType::themed && event->IsUniversal());
  } else if (link->IsEventIdParameter(id)) {
    plain = id == _controller.CurrentEventId();
  }
  const bool opened = plain && event && event->State() == LiveOpsEventState::Started &&
                      OpenLiveOpsEventScreen(LiveOpsScreenPlacement::Deeplink);
  // Refused live-ops links are reported too, with `opened` false; text that fails to parse or is
  // no live-ops link has already returned.
  LiveOpsAnalytics::LiveopsDeeplink(text, opened);
  return opened;
}

void LiveOpsOpening::OpenStartScreen() {
  HideAllLiveOpsUi();
  if (const auto& adapter = _controller.UiAdapter()) adapter->OpenStartScreen();
}

void LiveOpsOpening::HideAllLiveOpsUi() {
  // The cast gives null for an absent manager or another implementation, and then nothing is
  // closed.
  if (auto* manager = dynamic_cast<ui::WindowsManager*>(_controller.WindowsManager().Get())) manager->CloseAll();
}

}  // namespace tessaly::liveops
