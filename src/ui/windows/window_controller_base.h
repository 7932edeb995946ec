#pragma once

#include <memory>
#include <string>

#include "core/utils/localization_listener.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::ui {

/// The life that both kinds of controller share: hidden, shown, taking input, and back, until it is unloaded. Windows
/// derive from `AbstractWindowViewController` or `AbstractWindowController`.
class WindowControllerBase : public IWindowController {
 public:
  bool IsSubscribed() const override { return _input == InputState::On || _input == InputState::Stopping; }
  bool IsShown() const override { return _isShown; }
  /// The orientation that the window last laid itself out for.
  ZorScreenOrientation ActualWindowOrientation() const { return _orientation; }

  void Subscribe() override;
  void Unsubscribe() override;
  void Show(bool playAnimation, base::Action onComplete) override;
  void Hide(bool beforePopup, bool playAnimation, base::Action onComplete) override;
  void Unload() override;

 protected:
  virtual void OnInit() {}
  /// The window starts to take input: subscribe to buttons and set the manager's `OnEscape` here.
  virtual void OnSubscribe() {}
  virtual void OnUnsubscribe() {}
  /// Also after a `Show` of a window that was shown already.
  virtual void AfterShow() {}
  /// Also when a popup covers the window, which then stays on screen.
  virtual void AfterHide() {}
  virtual void OnUnload() {}
  /// At every show, and at every change of language while shown. Mirrors the window for Arabic.
  virtual void ApplyLocalization(const std::string& languageCode);

  base::Ref<IWindowsManager> _manager;
  /// May be empty.
  std::shared_ptr<core::ILocalizationListener> _localization;
  ZorScreenOrientation _orientation = ZorScreenOrientation::Nothing;

 private:
  friend class AbstractWindowViewController;
  friend class PlainWindowController;

  /// The two middle states last for a hook, which may well open or close a window.
  enum class InputState { Off, Starting, On, Stopping };

  virtual void StartInput() = 0;
  virtual void StopInput() = 0;
  virtual void Appear(bool playAnimation, base::Action onComplete) = 0;
  virtual void Vanish(bool playAnimation, base::Action onComplete) = 0;
  virtual void Rotate(ZorScreenOrientation orientation) = 0;
  virtual void DestroyWindow() = 0;

  void Attach(IWindowsManager& manager, std::shared_ptr<core::ILocalizationListener> localization);
  void ApplyCurrentLanguage();
  void StopListening();

  InputState _input = InputState::Off;
  bool _isShown = false;
  bool _wasEverShown = false;
  bool _isPutAway = false;
  bool _wasMultiTouch = false;
  bool _unloaded = false;
  base::EventToken _languageToken{};
  base::EventToken _orientationToken{};
};

}  // namespace tessaly::ui
