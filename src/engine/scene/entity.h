#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"

namespace tessaly::base {
class Fields;
}

namespace tessaly::engine {

/// What the engine owns and frees: nodes, components and assets. Point at them with `base::Ref`.
class Entity : public base::Object {
 public:
  /// Lists the fields that templates set and clones copy. A subclass calls its base's first.
  virtual void Describe(base::Fields& /*fields*/) {}

  /// Marks it dead now, with everything it owns. It stays in its place, undrawn, until the end of the frame, when its
  /// disabled and destroyed hooks run and it is freed. Asking twice is harmless.
  void Destroy();
  /// As `Destroy`, but the hooks run and it leaves its place inside the call. It is still freed after the frame.
  void DestroyNow();

 private:
  friend class World;

  virtual void Kill() { MarkDead(); }
  /// Runs the last hooks and takes the entity from its owner.
  virtual std::unique_ptr<Entity> Release() = 0;

  bool _isReleased = false;
};

/// Destroys the target, if there is a live one.
void Destroy(const base::Ref<Entity>& entity);

}  // namespace tessaly::engine
