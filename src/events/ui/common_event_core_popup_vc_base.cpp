#include "events/ui/common_event_core_popup_vc_base.h"

#include <utility>

#include "events/ui/sub_controller_ui.h"

namespace tessaly::events {

void CommonEventCorePopupVcBase::InitShowHideAnimations() {
  AbstractWindowViewController::InitShowHideAnimations();
  _isJustMade = true;
}

void CommonEventCorePopupVcBase::TakeAnimationSwitch(SubControllerUi& ui) {
  if (!std::exchange(_isJustMade, false)) return;
  // Reading the switch sets it back, so that only the one popup opened without animation goes without.
  if (ui.IsAnimatedOpen()) return;
  ShowAnimation = nullptr;
  HideAnimation = nullptr;
}

void CommonEventCorePopupVcBase::HideLogic(base::Action onComplete) {
  _isRealHide = true;
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

}  // namespace tessaly::events
