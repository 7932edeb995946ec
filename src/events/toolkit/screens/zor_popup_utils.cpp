/*
 * Turns an alert type into a popup record: the type picks the kit's popup kind and the analytics
 * screen, the callbacks are gathered into one set of actions, and the kit's builder makes the
 * record from them. The request overload only unpacks its fields into the longer one.
 */
#include "events/toolkit/screens/zor_popup_utils.h"

#include "events/processing/analytics/events_core_analytics.h"
#include "events/ui/sub_controller_ui.h"
#include "platform/support/support_desk.h"
#include "ui/popups/alert_popups.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::events {

namespace {

using Analytics = EventsCoreAnalytics;

// Popup kind and reported screen are chosen as one pair, so an alert can't be reported as another.
// A value matching no case falls past the switch to the empty result.
std::optional<std::pair<ui::AlertPopupKind, Analytics::EventScreenType>> KindOf(EventsAlertPopupType type) {
  using enum EventsAlertPopupType;
  switch (type) {
    case SomethingWrong:
      return std::pair{ui::AlertPopupKind::SomethingWrong, Analytics::EventScreenType::g_event_smth_wrong};
    case NoInternet:
      return std::pair{ui::AlertPopupKind::NoInternet, Analytics::EventScreenType::g_event_no_connection};
    case NoDiskSpace:
      return std::pair{ui::AlertPopupKind::StorageFull, Analytics::EventScreenType::g_event_full_storage};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ui::ZorPopupData> ZorPopupUtils::GetZorPopupData(
    EventsAlertPopupType popupType, ui::IWindowsManager* wm, platform::IZorZendesk* zendesk,
    base::Action onClickButton1, base::Action onClickButton2, const AnalyticsEventMeta& analyticsEventMeta,
    std::uint32_t segment, bool overrideSorting, int sortingIndex, platform::AnalyticsParams additions, bool useBack) {
  const auto kind = KindOf(popupType);
  if (!kind) return std::nullopt;
  const Analytics::EventScreenType screen = kind->second;
  ui::AlertPopupActions actions;
  // Holds its own copies of the event data, as it can run after this function has returned.
  actions.analytics = [meta = analyticsEventMeta, screen, segment, additions = std::move(additions)](
                          ui::AlertPopupKind /*kind*/, std::string_view action) {
    Analytics::ScreenAction(meta, screen, action, segment, additions);
  };
  actions.onOk = std::move(onClickButton1);
  actions.onContact = std::move(onClickButton2);
  // Captures a plain pointer, so the support desk must outlive the popup's actions.
  if (zendesk) actions.openSupport = [zendesk] { zendesk->ShowUserTickets(0); };
  // Without `useBack`, `wm` is not used at all and may be null.
  if (useBack) actions.back = wm;
  return ui::BuildAlertPopup(kind->first, std::move(actions), std::nullopt, overrideSorting, sortingIndex);
}

std::optional<ui::ZorPopupData> ZorPopupUtils::GetZorPopupData(const EventsAlertRequest& request) {
  return GetZorPopupData(request.popupType, request.windowsManager.Get(), request.zendesk.get(), request.onClickButton1,
                         request.onClickButton2, request.analyticsEventMeta, request.segment, request.overrideSorting,
                         request.sortingIndex, request.additions, request.useBack);
}

}  // namespace tessaly::events
