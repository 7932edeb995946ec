/*
 * Prepares the scene's windows manager for the contexts built on it, which call
 * `BindWindowsManager` first and work with the manager it returns.
 */
#include "shell/scenes/windows_scene_context.h"

#include "core/di/project_context.h"
#include "core/utils/localization_listener.h"
#include "engine/scene/node.h"
#include "ui/windows/back_button_listener.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

void WindowsSceneContext::Describe(base::Fields& fields) {
  SceneContext::Describe(fields);
  fields.Required("windowsManager", _windowsManager);
}

ui::WindowsManager& WindowsSceneContext::BindWindowsManager() {
  engine::Node& canvas = _windowsManager->GetNode();
  // A listener already on the canvas stays, such as a `TemplateBackButtonListener`; the default
  // one is added only where there is none.
  if (!canvas.GetComponent<ui::IBackButtonListener>()) canvas.AddComponent<ui::DefaultBackButtonListener>();
  _windowsManager->Initialize(core::ProjectContext::GetInstance<core::ILocalizationListener>());
  return *BindWithImplementation<ui::IWindowsManager>(_windowsManager);
}

}  // namespace tessaly::shell
