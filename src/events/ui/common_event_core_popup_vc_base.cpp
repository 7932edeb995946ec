#include "events/ui/common_event_core_popup_vc_base.h"

#include <utility>

#include "events/framework/events_controller.h"
#include "events/ui/sub_controller_ui.h"

namespace tessaly::events {

namespace {

/// Reading the switch sets it back, so that only the one popup opened without animation goes without.
bool TakeAnimatedOnce() {
  const EventsController* root = EventsController::Instance();
  return !root || !root->Ui() || root->Ui()->IsAnimatedOpen();
}

}  // namespace

void CommonEventCorePopupVcBase::InitShowHideAnimations() {
  if (TakeAnimatedOnce()) {
    AbstractWindowViewController::InitShowHideAnimations();
  } else {
    ShowAnimation = nullptr;
    HideAnimation = nullptr;
  }
}

void CommonEventCorePopupVcBase::HideLogic(base::Action onComplete) {
  _isRealHide = true;
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

}  // namespace tessaly::events
