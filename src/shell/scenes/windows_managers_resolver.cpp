/*
 * Listens to the windows opened by any manager and keeps two things about the latest: its screen
 * id and the back button listener beside its manager. The id goes to analytics and the device
 * utilities at once, and to the utilities again on return to the foreground. The listener is used
 * in the per-frame update, which polls the back key.
 */
#include "shell/scenes/windows_managers_resolver.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "game_screen/analytics/analytics_manager.h"
#include "platform/utils/device_utils.h"
#include "shell/scenes/template_back_button_listener.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

WindowsManagersResolver::WindowsManagersResolver(std::shared_ptr<platform::IZorAppController> appController,
                                                 std::shared_ptr<platform::IZorUtils> zorUtils,
                                                 std::shared_ptr<game_screen::AnalyticsManager> analyticsManager)
    : _zorAppController(std::move(appController)),
      _zorUtils(std::move(zorUtils)),
      _analyticsManager(std::move(analyticsManager)) {}

void WindowsManagersResolver::OnInitialize() {
  ui::WindowsManager::OpenWindowStatic().Subscribe(this, &WindowsManagersResolver::OnWindowOpened);
  _zorAppController->AppStateChanged.Subscribe(this, &WindowsManagersResolver::OnAppStateChanged);
  core::ZUpdater::Add(this);
  SetInitialized();
}

void WindowsManagersResolver::SetActiveScreenToModule(const std::string& screenId) {
  // Analytics hears only of changes, the utilities of each call: after another screen, opening A,
  // A and B sends two screens but sets three.
  if (screenId != _lastRegisteredScreenId) _analyticsManager->ScreenAnalytics().SentScreen(screenId);
  _zorUtils->SetActiveScreenToModule(screenId, /*toLowerCase=*/true);
  _lastRegisteredScreenId = screenId;
}

void WindowsManagersResolver::OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager) {
  // The listener is sought on the manager's own node; if that node has no
  // `TemplateBackButtonListener`, the back key does nothing here.
  if (auto* component = dynamic_cast<engine::Component*>(&manager))
    _actualBackButtonListener = component->GetNode().GetComponent<TemplateBackButtonListener>();
  SetActiveScreenToModule(window.ScreenId());
}

void WindowsManagersResolver::OnAppStateChanged(platform::ZorAppState state) {
  if (state == platform::ZorAppState::foreground)
    _zorUtils->SetActiveScreenToModule(_lastRegisteredScreenId, /*toLowerCase=*/true);
}

void WindowsManagersResolver::ZUpdate() {
  if (!_actualBackButtonListener || !engine::System<engine::Input>().WasBackPressed()) return;
  // The action is copied, so it outlives a click that destroys its listener.
  if (const base::Action backClick = _actualBackButtonListener->BackClick) backClick();
}

}  // namespace tessaly::shell
