/*
 * Runs a window whose controller and view are one component, so the life cycle acts directly on
 * its own node. Applying the language and calling `AfterShow` hang on the completion of
 * `ShowLogic`, so an override that never calls its callback loses both. Animated steps check
 * `IsShown` when they arrive, since the request behind them may be out of date.
 */
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::ui {

void AbstractWindowViewController::Describe(base::Fields& fields) {
  _windowSettings.Describe(fields);
}

void AbstractWindowViewController::Init(IWindowsManager& manager, IWindowView* /*view*/,
                                        std::shared_ptr<core::ILocalizationListener> localization) {
  Attach(manager, std::move(localization));
  // Looked up before `OnInit`, so that the hook can already use or replace the animations.
  InitShowHideAnimations();
  OnInit();
}

void AbstractWindowViewController::InitShowHideAnimations() {
  ShowAnimation = GetNode().GetComponent<IShowAnimation>();
  HideAnimation = GetNode().GetComponent<IHideAnimation>();
}

void AbstractWindowViewController::StartInput() {
  SetTakesInput(GetNode(), true);
  OnSubscribe();
}

void AbstractWindowViewController::StopInput() {
  SetTakesInput(GetNode(), false);
  OnUnsubscribe();
}

void AbstractWindowViewController::Appear(bool playAnimation, base::Action onComplete) {
  _windowSettings.ApplySafeAreaOnce();
  // Builds the callback for `ShowLogic`. The guard ties it to this object, and `next` may be
  // empty, as it is on the animated path.
  const auto afterLogic = [this](base::Action next) {
    return base::Guard(this, [this, next] {
      ApplyCurrentLanguage();
      AfterShow();
      base::Invoke(next);
    });
  };
  if (!playAnimation || !ShowAnimation) return ShowLogic(afterLogic(onComplete));
  const auto showLogic = [this, afterLogic] {
    // When the window has been hidden meanwhile, the language step and `AfterShow` are skipped
    // too.
    if (IsShown()) ShowLogic(afterLogic(nullptr));
  };
  // `onComplete` goes to the animation alone, and the chain above got `nullptr`, so it is not
  // called from both.
  ShowAnimation->PlayShow(base::Guard(this, showLogic), std::move(onComplete));
}

void AbstractWindowViewController::Vanish(bool playAnimation, base::Action onComplete) {
  if (!playAnimation || !HideAnimation) return HideLogic(std::move(onComplete));
  // The window may have been shown again by the time its animation gets here.
  const auto hideLogic = [this] {
    if (!IsShown()) HideLogic([] {});
  };
  HideAnimation->PlayHide(base::Guard(this, hideLogic), std::move(onComplete));
}

void AbstractWindowViewController::ShowLogic(base::Action onComplete) {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  base::Invoke(onComplete);
}

void AbstractWindowViewController::HideLogic(base::Action onComplete) {
  GetNode().SetActive(false);
  base::Invoke(onComplete);
}

void AbstractWindowViewController::OnOrientationChanged(ZorScreenOrientation orientation) {
  // Takes the manager's value, not the argument. An override that leaves out this base method
  // keeps an old `_orientation` and does not turn the safe area.
  _orientation = _manager->Orientation();
  if (const auto safeArea = SafeArea()) safeArea->OnRotate(orientation);
}

void AbstractWindowViewController::OnDestroy() {
  OnObjectDestroyed();
}

}  // namespace tessaly::ui
