#pragma once

#include "base/errors.h"
#include "engine/scene/component.h"

namespace tessaly::core {

struct RoutineManagerException : base::Error {
  using Error::Error;
};

/// Hosts the routines of code that has no component of its own. They run on across scene loads.
class RoutineManager final : public engine::Component {
 public:
  /// Made at the first call; empty while no application runs.
  static base::Ref<RoutineManager> Instance();

  static engine::RoutineHandle StartCor(engine::Routine routine) {
    return Instance()->StartRoutine(std::move(routine));
  }
  static void StopCor(const engine::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace tessaly::core
