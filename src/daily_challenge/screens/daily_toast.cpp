/*
 * Runs one reusable toast for an owning component. Show creates or refills it and starts a timer;
 * Close animates it out, and HideNow drops it at once. The timer and the animated hide share one
 * flag, which keeps the timer from starting a second hide during the first.
 */
#include "daily_challenge/screens/daily_toast.h"

#include "core/utils/application_utils.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "presentation/localization/localization_controller.h"
#include "ui/popups/toast_controller.h"

namespace tessaly::daily_challenge {

std::pair<std::string, std::string> DailyToast::Texts(const presentation::LocalizationControllerBase& texts,
                                                      const char* description, const char* offlineDescription) {
  // Read once, so the title and the line agree even if the connection changes between the two
  // lookups.
  const bool online = core::ApplicationUtils::IsInternetConnection();
  return {texts.ForDisplay(texts.GetValueByKey(online ? "dc_toast_title" : "dc_toast_offline_title")),
          texts.ForDisplay(texts.GetValueByKey(online ? description : offlineDescription))};
}

void DailyToast::Show(engine::Component& owner, engine::Node& parent, const ui::ToastController& original,
                      std::pair<std::string, std::string> texts, base::Action onCloseClick) {
  _owner = &owner;
  // Later shows reuse this instance, so their original and parent have no effect.
  if (!_instance) _instance = &engine::Instantiate(original, &parent);
  engine::Node& node = _instance->GetNode();
  node.SetActive(true);
  node.SetAnchoredPosition({0, -10});
  _instance->OnInit(ui::ToastControllerSettings(std::move(texts.first), std::move(texts.second),
                                                std::move(onCloseClick), /*overrideColors=*/true));
  _instance->PlayShow(
      [toast = _instance] {
        // Input is connected when the show animation ends; the toast may be gone by then, hence
        // the check.
        if (toast) toast->OnSubscribe();
      },
      true);
  // Each show restarts the count: shown at 0 s and again at 3 s, the toast closes at 8 s, not 5.
  _hideToastTween.Kill();
  // Tied to the owner, which holds this.
  _hideToastTween = engine::Tweens::After(&owner, kSecondsShown, [this] {
                      if (IsShown() && !_toastHideAnimationInProgress) Close();
                    }).Unscaled();
}

void DailyToast::Close(base::Action onHidden) {
  // With no toast made yet, nothing happens and onHidden does not run.
  if (!_instance) return;
  _instance->OnUnsubscribe();
  _toastHideAnimationInProgress = true;
  _instance->PlayHide(
      [owner = _owner, this, onHidden] {
        // The callback holds a raw pointer to this object, which lives inside the owner, so the
        // owner is checked before any member is touched.
        if (!owner) return;
        _toastHideAnimationInProgress = false;
        if (onHidden) onHidden();
      },
      true);
}

void DailyToast::HideNow() {
  _hideToastTween.Kill();
  if (!_instance) return;
  _instance->PlayHide([] {}, false);
  // Cleared by hand, because the callback passed above is empty.
  _toastHideAnimationInProgress = false;
}

void DailyToast::SetTexts(std::pair<std::string, std::string> texts) {
  if (_instance) _instance->OnLanguageChange(std::move(texts.first), std::move(texts.second));
}

void DailyToast::OnOrientationChanged() {
  if (_instance) _instance->OnOrientationChanged();
}

void DailyToast::OnUnload() {
  if (_instance) _instance->OnUnload();
}

bool DailyToast::IsShown() const {
  return _instance && _instance->GetNode().IsActive();
}

}  // namespace tessaly::daily_challenge
