/*
 * Binds each common popup to its window class by instantiating the `OpenCommon` and `CloseCommon`
 * templates of the controller. The controller's header only forward-declares the settings and
 * pages, so the full popup types are needed here. The settings are taken by value and moved on,
 * which hands the caller's copy to the window without another.
 */
#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/common_paged_popup_vc.h"
#include "events/ui/sub_controller_ui.h"

namespace tessaly::events {

bool SubControllerUi::OpenCommonFinish(CommonFinishPopupSettings settings, bool animated) {
  return OpenCommon<CommonFinishPopupVc>(std::move(settings), animated);
}

bool SubControllerUi::OpenCommonReward(CommonRewardPopupSettings settings, bool animated) {
  return OpenCommon<CommonRewardPopupVc>(std::move(settings), animated);
}

bool SubControllerUi::OpenCommonTutorial(CommonTutorialPopupSettings settings, bool animated) {
  return OpenCommon<CommonTutorialPopupVc>(std::move(settings), animated);
}

bool SubControllerUi::CloseCommonFinish(bool withOpenPrevious) {
  return CloseCommon<CommonFinishPopupVc>(withOpenPrevious);
}

bool SubControllerUi::CloseCommonReward(bool withOpenPrevious) {
  return CloseCommon<CommonRewardPopupVc>(withOpenPrevious);
}

bool SubControllerUi::CloseCommonTutorial(bool withOpenPrevious) {
  return CloseCommon<CommonTutorialPopupVc>(withOpenPrevious);
}

}  // namespace tessaly::events
