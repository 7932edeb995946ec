#pragma once

#include <map>
#include <memory>

#include "base/object.h"
#include "shell/scenes/scene_helper.h"
#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::shell {

class ISceneSettingsProvider {
 public:
  virtual ~ISceneSettingsProvider() = default;
  /// May be empty.
  virtual ui::CatalogRef Provide() const = 0;
};

/// Lets a feature add a catalog of its own windows to a scene.
class ConfigurableSceneSettingsController final : public base::Object {
 public:
  /// The first provider of a scene stays.
  void RegisterSceneSettingsProvider(ProjectScenes scene, std::shared_ptr<ISceneSettingsProvider> provider);
  void AddSceneSettings(ProjectScenes scene, ui::IWindowsManager& windowsManager) const;

 private:
  std::map<ProjectScenes, std::shared_ptr<ISceneSettingsProvider>> _providers;
};

}  // namespace tessaly::shell
