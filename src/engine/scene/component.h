#pragma once

#include <cstddef>
#include <memory>

#include "base/event.h"
#include "base/fields.h"
#include "engine/scene/entity.h"
#include "engine/scene/routine.h"

namespace tessaly::engine {

class Node;

/// Behaviour attached to a node. Subclasses have a default constructor, list their data in `Describe` and override the
/// hooks they need. An exception that leaves a hook is logged, and the frame goes on.
class Component : public Entity {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// Alive, enabled, and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Runs the start hook now, unless it has run.
  void EnsureStarted();

  /// Runs the first step inside the call. On an inactive or dead node nothing runs. The routine goes on while the
  /// component is disabled, and ends when the node is deactivated or the component destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  /// Once, when the node first becomes active in the hierarchy, even if the component is disabled. Fields are wired.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. References to what dies along with it test false but can still be followed.
  virtual void OnDestroy() {}

  // These reach a created component on an active node, enabled or not, inside the call that made the change.

  /// Also when the size follows the parent's through stretched anchors.
  virtual void OnRectSizeChanged() {}
  /// A child came, went, moved in the order, or had its own active flag changed.
  virtual void OnChildrenChanged() {}
  /// The node or one of its ancestors has a new parent.
  virtual void OnParentChanged() {}
  virtual void OnApplicationFocus(bool /*isFocused*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class TreeBuilder;
  friend class World;

  static constexpr std::size_t kNotRunning = static_cast<std::size_t>(-1);

  void Kill() final { MarkDead(); }
  std::unique_ptr<Entity> Release() final;
  /// Runs the created, enabled or disabled hooks that the present state calls for.
  void Reconcile();
  void Shutdown();

  Node* _node = nullptr;
  Factory _factory = nullptr;
  std::size_t _runningIndex = kNotRunning;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isStarted = false;
  bool _isShutDown = false;
  bool _hasStartedRoutines = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace tessaly::engine
