#pragma once

#include "core/di/component_context_base.h"

namespace tessaly::core {

/// The services of one scene: they start when the scene is created and are unloaded with it.
class SceneContext : public ComponentContextBase {
 protected:
  void OnCreate() override;
  /// An override calls this one last.
  void OnDestroy() override;
};

}  // namespace tessaly::core
