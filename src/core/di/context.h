#pragma once

#include <vector>

#include "core/di/lifecycle.h"

namespace tessaly::core {

using ZTypeBound = base::Event<Type>::Handler;

/// A scope in which services are found by type. Contexts belong to the main thread.
class IContext {
 public:
  /// An object held here has finished initialising.
  base::Event<IZInitialize&> ObjectInitialized;
  /// A type was bound or declared lazy. Its object has not been started yet.
  base::Event<Type> TypeBound;

  virtual ~IContext() = default;

  virtual std::vector<Type> GetBoundTypes() const = 0;
  /// Null when there is none. May create a lazily bound object.
  virtual base::Object* GetInstanceOfType(Type type) = 0;

  bool TryGetInstanceOfType(Type type, base::Object*& object) {
    object = GetInstanceOfType(type);
    return object != nullptr;
  }

  template <class T>
  Handle<T> GetInstance() {
    return HandleOf<T>(GetInstanceOfType(Type::Of<T>()));
  }
};

class IOpenContext : public IContext {
 public:
  /// Throws when `object` is null or no instance of `type`, or when `type` has an object already.
  virtual void Bind(Type type, base::Object* object) = 0;
};

/// An object, made already or still to be made, that can be bound under further types.
class IContextBinding : public IStoppable {
 public:
  virtual IContextBinding& As(Type type) = 0;

  template <class T>
  IContextBinding& As() {
    return As(Type::Of<T>());
  }
};

}  // namespace tessaly::core
