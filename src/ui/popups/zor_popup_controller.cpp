/*
 * Hands the data kept by `Open` to the view when it is shown, when the language changes while it
 * is active, and when clicks are bound; without data these steps are skipped.
 */
#include "ui/popups/zor_popup_controller.h"

namespace tessaly::ui {

void ZorPopupController::OnShow(bool playAnimation, base::Action onComplete) {
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  if (_data) _view->Present(*_data);
}

void ZorPopupController::OnLanguageChanged(const std::string& /*langCode*/) {
  if (_data && _view->GetNode().IsActive()) _view->Present(*_data);
}

void ZorPopupController::OnSubscribe() {
  if (!_data) return;
  _view->SubscribeButtons(*_data);
  _manager->SetOnEscape(_data->BackButtonClick);
}

}  // namespace tessaly::ui
