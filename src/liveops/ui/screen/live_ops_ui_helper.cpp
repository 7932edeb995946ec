/*
 * Turns a live-ops alert type into popup data by mapping it to the general alert kind and
 * attaching the actions its buttons may run.
 */
#include "liveops/ui/screen/live_ops_ui_helper.h"

#include <stdexcept>

#include "platform/support/support_desk.h"
#include "ui/popups/alert_popups.h"

namespace tessaly::liveops {
namespace {

ui::AlertPopupKind KindOf(LiveOpsAlertPopupType type) {
  switch (type) {
    case LiveOpsAlertPopupType::NoInternet:
      return ui::AlertPopupKind::NoInternet;
    case LiveOpsAlertPopupType::NoDiskSpace:
      return ui::AlertPopupKind::StorageFull;
    case LiveOpsAlertPopupType::SomethingWrong:
      return ui::AlertPopupKind::SomethingWrong;
  }
  // Reached only by a value outside the named cases, such as one cast from a number.
  throw std::out_of_range("alertPopupType");
}

}  // namespace

ui::ZorPopupData LiveOpsUiHelper::GetAlertPopupData(LiveOpsAlertPopupType alertPopupType,
                                                    base::Ref<ui::IWindowsManager> wm,
                                                    const std::shared_ptr<platform::IZorZendesk>& zendesk) {
  ui::AlertPopupActions actions{.back = wm};
  if (zendesk) {
    // The weak pointer keeps the popup from prolonging the desk's life; once the desk is gone, the
    // action does nothing.
    actions.openSupport = [desk = std::weak_ptr(zendesk)] {
      if (const auto target = desk.lock()) target->ShowUserTickets(0);
    };
  }
  return ui::BuildAlertPopup(KindOf(alertPopupType), std::move(actions));
}

}  // namespace tessaly::liveops
