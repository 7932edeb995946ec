#pragma once

#include <cstdint>
#include <optional>

#include "base/guard.h"
#include "base/ref.h"
#include "events/processing/analytics/analytics_event_meta.h"
#include "events/ui/events_alert_popup_type.h"
#include "platform/analytics/analytics_value.h"
#include "ui/popups/zor_popup_data.h"

namespace tessaly::platform {
class IZorZendesk;
}
namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::events {

struct EventsAlertRequest;

/// The generic popup's record for the three alerts of event screens, on the kit's alert builder: the main texts'
/// "um_..." keys, and buttons that report their screen action ("ok", "contact_us") for the event.
struct ZorPopupUtils {
  /// None for a type outside the three. With `useBack` each button also closes the alert through `wm`'s `Back`; the
  /// contact button of something-wrong opens the support desk's tickets when `zendesk` is given.
  static std::optional<ui::ZorPopupData> GetZorPopupData(EventsAlertPopupType popupType, ui::IWindowsManager* wm,
                                                         platform::IZorZendesk* zendesk, base::Action onClickButton1,
                                                         base::Action onClickButton2,
                                                         const AnalyticsEventMeta& analyticsEventMeta,
                                                         std::uint32_t segment, bool overrideSorting, int sortingIndex,
                                                         platform::AnalyticsParams additions, bool useBack);
  /// The same from the UI sub-controller's request: its alerts unless a test gives it others.
  static std::optional<ui::ZorPopupData> GetZorPopupData(const EventsAlertRequest& request);
};

}  // namespace tessaly::events
