#pragma once

#include "base/enum_names.h"
#include "base/event.h"
#include "base/guard.h"

namespace tessaly::shell {

/// Each is the template `shell/scenes/NAME`.
enum class ProjectScenes { Bootstrap, Menu, Game };
TESSALY_ENUM_NAMES(ProjectScenes, Bootstrap, Menu, Game)

/// Moves between the application's scenes.
class SceneHelper {
 public:
  /// Unloads the present scene's windows at once; the scene itself is replaced at the end of the frame.
  static void LoadScene(ProjectScenes scene, base::Action completed = {});

  /// A scene of any other name counts as `Bootstrap`.
  static ProjectScenes CurrentScene();
  static ProjectScenes PreviousScene();
  static bool IsSceneLoading();

  /// Raised after the load's own completion.
  static base::Event<ProjectScenes>& OnSceneLoadedEvent();
};

}  // namespace tessaly::shell
