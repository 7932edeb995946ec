#pragma once

#include <memory>

#include "base/guard.h"
#include "shell/windows/popups/pop_up_provider.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::shell {

/// The popup that announces the end of a live-ops event, as the event's banner offers it.
class IStartScreenPopupProvider {
 public:
  /// Set while the menu is ready for the popup. The event calls it when the popup falls due.
  base::Action RequestToShowPopup;

  virtual ~IStartScreenPopupProvider() = default;
  virtual bool IsNeedToShowPopup() const = 0;
  /// Answers whether it opened.
  virtual bool ShowPopup(base::Action closeCallback) = 0;
};

/// Live-ops has a windows manager of its own, so this takes input from the window beneath its popup, and gives it back.
class LiveopsPopUpProvider final : public base::Object, public IPopUpProvider {
 public:
  LiveopsPopUpProvider(std::shared_ptr<IStartScreenPopupProvider> provider,
                       base::Ref<ui::IWindowsManager> windowsManager);

  bool TryShowPopUp() override { return _provider->IsNeedToShowPopup() && ShowPopUp(); }
  void Subscribe() override;
  void Unsubscribe() override { _provider->RequestToShowPopup = {}; }

 private:
  bool ShowPopUp();

  std::shared_ptr<IStartScreenPopupProvider> _provider;
  base::Ref<ui::IWindowsManager> _windowsManager;
};

}  // namespace tessaly::shell
