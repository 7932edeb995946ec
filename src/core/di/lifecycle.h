#pragma once

#include <vector>

#include "base/event.h"
#include "core/di/type.h"

namespace tessaly::core {

/// A wait that can be cancelled. Stopping it again, or after it has ended, does nothing.
class IStoppable {
 public:
  virtual ~IStoppable() = default;
  virtual void Stop() = 0;
};

/// A service that ends with the context that holds it.
class IZUnload {
 public:
  virtual ~IZUnload() = default;
  virtual bool IsUnloaded() const = 0;
  virtual void Unload() = 0;
};

/// Names one type that has to be bound, and initialised if it can be, before its dependent starts.
using DependencyAttribute = Type;

/// Something whose start waits for other services.
class Dependent {
 public:
  /// The declarations of the most derived class first, then those of its bases.
  const std::vector<DependencyAttribute>& Dependencies() const { return _dependencies; }

 protected:
  /// Call it in the constructor. A class keeps what its bases have declared.
  template <class... Types>
  void DependsOn() {
    _dependencies.insert(_dependencies.begin(), {Type::Of<Types>()...});
  }

 private:
  std::vector<DependencyAttribute> _dependencies;
};

/// A service that is started once and announces, at once or later, that it is ready. Derive from it virtually.
class IZInitialize : public Dependent {
 public:
  base::Event<IZInitialize&> Initialized;

  virtual ~IZInitialize() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
};

using ZInitializedDelegate = base::Event<IZInitialize&>::Handler;

}  // namespace tessaly::core
