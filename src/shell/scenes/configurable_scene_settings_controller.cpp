/*
 * Keeps one catalog provider for each scene and asks it again at each call, so the catalog may
 * differ between two visits.
 */
#include "shell/scenes/configurable_scene_settings_controller.h"

#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

void ConfigurableSceneSettingsController::RegisterSceneSettingsProvider(
    ProjectScenes scene, std::shared_ptr<ISceneSettingsProvider> provider) {
  _providers.try_emplace(scene, std::move(provider));
}

void ConfigurableSceneSettingsController::AddSceneSettings(ProjectScenes scene,
                                                           ui::IWindowsManager& windowsManager) const {
  const auto provider = _providers.find(scene);
  if (provider == _providers.end()) return;
  // A scene without a provider, or with an empty catalog, leaves the manager as it was.
  if (const ui::CatalogRef catalog = provider->second->Provide()) windowsManager.AddUiSceneSettings(catalog);
}

}  // namespace tessaly::shell
