/*
 * Moves a window controller from attached through shown and taking input, and back, until it is
 * unloaded. Show and Hide handle visibility, and the window listens for changes of language and
 * orientation only while it is shown. Subscribe and Unsubscribe switch input separately from that.
 * What differs between kinds of window goes to virtual steps such as Appear, Vanish and
 * StartInput. Attach has to come before Show, which uses the manager without a check.
 */
#include "ui/windows/window_controller_base.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

void WindowControllerBase::Attach(IWindowsManager& manager, std::shared_ptr<core::ILocalizationListener> localization) {
  _manager = &manager;
  _localization = std::move(localization);
  _orientation = manager.Orientation();
}

void WindowControllerBase::Subscribe() {
  if (_input == InputState::Starting || _input == InputState::On) return;
  auto& input = engine::System<engine::Input>();
  _input = InputState::Starting;
  // Read before the hook runs, so that Unsubscribe can put back the setting from before this
  // window.
  _wasMultiTouch = input.IsMultiTouchEnabled();
  StartInput();
  // The hook may have called Unsubscribe. The state has then moved on, and setting it to On would
  // undo that.
  if (_input != InputState::Starting) return;
  _input = InputState::On;
  if (MultiTouch() != ZorUiMultiTouch::Ignore) input.SetMultiTouchEnabled(MultiTouch() == ZorUiMultiTouch::Enabled);
}

void WindowControllerBase::Unsubscribe() {
  if (_input == InputState::Off || _input == InputState::Stopping) return;
  _input = InputState::Stopping;
  StopInput();
  if (_input != InputState::Stopping) return;
  _input = InputState::Off;
  if (MultiTouch() != ZorUiMultiTouch::Ignore) engine::System<engine::Input>().SetMultiTouchEnabled(_wasMultiTouch);
}

void WindowControllerBase::Show(bool playAnimation, base::Action onComplete) {
  if (_isShown) {
    base::Invoke(onComplete);
    AfterShow();
    return;
  }
  _isShown = true;
  if (std::exchange(_isPutAway, false)) GetView()->SetActive(true);
  _wasEverShown = true;
  if (_localization) {
    _languageToken = _localization->LocalizationChanged.Subscribe(this, &WindowControllerBase::ApplyLocalization);
  }
  _orientationToken = _manager->OrientationChanged.Subscribe(this, &WindowControllerBase::Rotate);
  Appear(playAnimation, [onComplete = std::move(onComplete)] { base::Invoke(onComplete); });
  // A hidden window hears no rotations, so it catches up here with one that it missed.
  if (_orientation != _manager->Orientation()) {
    _orientation = _manager->Orientation();
    Rotate(_orientation);
  }
}

void WindowControllerBase::Hide(bool beforePopup, bool playAnimation, base::Action onComplete) {
  base::Action done = base::Guard(this, [this, onComplete = std::move(onComplete)] {
    AfterHide();
    base::Invoke(onComplete);
  });
  // Under a popup the window still counts as shown and keeps listening. Only AfterHide and the
  // callback run.
  if (beforePopup || !_isShown) {
    // A new window is active from its creation. Replaced before its first show, it would stay in the picture.
    if (const auto window = GetView(); !beforePopup && !_wasEverShown && window && window->IsActive()) {
      _isPutAway = true;
      window->SetActive(false);
    }
    done();
    return;
  }
  _isShown = false;
  StopListening();
  Vanish(playAnimation, std::move(done));
}

void WindowControllerBase::Unload() {
  // The flag is set before the hook, so an Unload from inside OnUnload returns at once.
  if (std::exchange(_unloaded, true)) return;
  StopListening();
  OnUnload();
  DestroyWindow();
}

void WindowControllerBase::ApplyLocalization(const std::string& /*languageCode*/) {
  if (const auto window = GetView(); window && _localization) {
    window->SetScale({_localization->IsArabic() ? -1.0f : 1.0f, 1});
  }
}

void WindowControllerBase::ApplyCurrentLanguage() {
  if (_localization) ApplyLocalization(_localization->GetLanguageCode());
}

void WindowControllerBase::StopListening() {
  if (_localization) _localization->LocalizationChanged.Unsubscribe(_languageToken);
  if (_manager) _manager->OrientationChanged.Unsubscribe(_orientationToken);
}

}  // namespace tessaly::ui
