/*
 * Opens the live-ops popup over the top window and keeps input from that window until the popup
 * closes.
 */
#include "shell/windows/popups/liveops_pop_up_provider.h"

#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

LiveopsPopUpProvider::LiveopsPopUpProvider(std::shared_ptr<IStartScreenPopupProvider> provider,
                                           base::Ref<ui::IWindowsManager> windowsManager)
    : _provider(std::move(provider)), _windowsManager(std::move(windowsManager)) {}

void LiveopsPopUpProvider::Subscribe() {
  _provider->RequestToShowPopup = base::Guard(this, &LiveopsPopUpProvider::ShowPopUp);
}

bool LiveopsPopUpProvider::ShowPopUp() {
  const ui::WindowRef window = _windowsManager->GetTop();
  const auto giveInputBack = [window] {
    // By then the window may be gone, hidden or subscribed again, and is left alone.
    if (window && window->IsShown() && !window->IsSubscribed()) window->Subscribe();
  };
  if (!_provider->ShowPopup(giveInputBack)) return false;
  // Only after a successful opening, so a refusal leaves the window its input.
  if (window) window->Unsubscribe();
  return true;
}

}  // namespace tessaly::shell
