/*
 * Starts scene loads and keeps the current and previous scene in one shared `SceneState`, which
 * the static methods read. `LoadScene` stores the completion and marks the load; the engine's
 * `Loaded` event then updates the scenes, runs the completion and tells the subscribers. A newer
 * load replaces a completion that is still waiting, even with an empty one.
 */
#include "shell/scenes/scene_helper.h"

#include <utility>

#include "core/di/project_context.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {
namespace {

ProjectScenes SceneNamed(const std::string& name) {
  return base::ParseEnum<ProjectScenes>(name).value_or(ProjectScenes::Bootstrap);
}

struct SceneState : base::Object {
  SceneState() {
    auto& scenes = engine::System<engine::Scenes>();
    // Asked of the engine, since the subscription below tells only of later loads.
    current = SceneNamed(scenes.ActiveName());
    scenes.Loaded.Subscribe(this, &SceneState::OnSceneLoaded);
  }

  void OnSceneLoaded(const std::string& name) {
    isLoading = false;
    // Going from `Menu` to `Game` makes `previous` `Menu` and `current` `Game`, before the
    // completion can ask for either.
    previous = std::exchange(current, SceneNamed(name));
    // Taken out first, since it may begin the next load.
    if (const base::Action completed = std::exchange(onLoadComplete, {})) completed();
    loaded.Raise(current);
  }

  ProjectScenes current = ProjectScenes::Bootstrap;
  ProjectScenes previous = ProjectScenes::Bootstrap;
  bool isLoading = false;
  base::Action onLoadComplete;
  base::Event<ProjectScenes> loaded;
};

SceneState& State() {
  return engine::System<SceneState>();
}

}  // namespace

void SceneHelper::LoadScene(ProjectScenes scene, base::Action completed) {
  State().onLoadComplete = std::move(completed);
  if (const auto windows = core::ProjectContext::GetInstance<ui::WindowsManager>()) windows->Unload();
  State().isLoading = true;
  engine::System<engine::Scenes>().Load(base::EnumName(scene));
}

ProjectScenes SceneHelper::CurrentScene() {
  return State().current;
}

ProjectScenes SceneHelper::PreviousScene() {
  return State().previous;
}

bool SceneHelper::IsSceneLoading() {
  return State().isLoading;
}

base::Event<ProjectScenes>& SceneHelper::OnSceneLoadedEvent() {
  return State().loaded;
}

}  // namespace tessaly::shell
