#include "events/ui/common_event_core_popup_vc_base.h"

#include <utility>

namespace tessaly::events {

namespace {
bool nextAnimated = true;
}  // namespace

void CommonEventCorePopupVcBase::SetNextAnimated(bool animated) {
  nextAnimated = animated;
}

bool CommonEventCorePopupVcBase::IsNextAnimated() {
  return nextAnimated;
}

void CommonEventCorePopupVcBase::InitShowHideAnimations() {
  if (std::exchange(nextAnimated, true)) {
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
