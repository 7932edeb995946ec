#pragma once

#include <vector>

#include "core/di/context_base.h"
#include "engine/scene/component.h"

namespace tessaly::core {

class ScriptableContext;

/// A context that lives on a node. A subclass binds its services in `InitContainer`, with the forms of `Binder`.
class ComponentContextBase : public engine::Component, protected Binder {
 public:
  /// Lists "scriptableContexts", the asset contexts that start after this one. An override calls it first.
  void Describe(base::Fields& fields) override;

  bool IsInitialized() const { return _internalContext.IsInitialized(); }
  bool IsUnloaded() const { return _internalContext.IsUnloaded(); }

  /// Both look in this context alone, and throw `ZNotInitializedException` until it is initialised.
  base::Object* GetInstanceOfType(Type type);
  bool TryGetInstanceOfType(Type type, base::Object*& object);

 protected:
  virtual void InitContainer() = 0;
  /// Binds the services, starts them, then starts the asset contexts.
  void Initialize();
  virtual void Unload();

  ContextBase& InternalContext() { return _internalContext; }

 private:
  ContextBase& Container() final { return _internalContext; }

  std::vector<base::Ref<ScriptableContext>> _scriptableContexts;
  ContextBase _internalContext;
};

}  // namespace tessaly::core
