/*
 * Turns changes in a component's state into calls of its hooks. `Reconcile` compares whether the
 * component is running with whether it should be and acts on the difference, and `Shutdown` goes
 * through it before the final hook.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/redraw.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace tessaly::engine {

void Component::SetEnabled(bool isEnabled) {
  if (std::exchange(_isEnabled, isEnabled) != isEnabled) Reconcile();
}

bool Component::IsActiveAndEnabled() const {
  return _isEnabled && IsAlive() && _node && _node->IsActiveInHierarchy();
}

void Component::EnsureStarted() {
  // The flag is set before `Start` runs, so a nested call cannot start it twice.
  if (IsAlive() && !std::exchange(_isStarted, true)) RunLogged([this] { Start(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !_node->IsActiveInHierarchy()) return {};
  _hasStartedRoutines = true;
  return System<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasStartedRoutines, false)) System<RoutineScheduler>().StopAll(*this);
}

// Each hook may change the state again, so every condition is read anew.
void Component::Reconcile() {
  // Needs an active node but not an enabled component, so a disabled one is created too.
  if (!_isCreated && IsAlive() && _node->IsActiveInHierarchy()) {
    _isCreated = true;
    RunLogged([this] { OnCreate(); });
  }
  const bool isRunning = _runningIndex != kNotRunning;
  if (isRunning == IsActiveAndEnabled()) return;
  if (isRunning) {
    System<World>().RemoveRunning(*this);
    RunLogged([this] { OnDisable(); });
  } else {
    System<World>().AddRunning(*this);
    RunLogged([this] { OnEnable(); });
  }
}

void Component::Shutdown() {
  if (std::exchange(_isShutDown, true)) return;
  Reconcile();
  // A component whose node was never active gets no `OnDestroy`, as it had no `OnCreate`.
  if (_isCreated) RunLogged([this] { OnDestroy(); });
}

std::unique_ptr<Entity> Component::Release() {
  Shutdown();
  RequestRedraw();
  auto& siblings = _node->_components;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // Ownership is taken out before the erase, which would otherwise delete this object.
  std::unique_ptr<Entity> self = std::move(*place);
  siblings.erase(place);
  return self;
}

}  // namespace tessaly::engine
