#pragma once

#include <memory>

#include "core/di/context_base.h"
#include "engine/scene/asset.h"

namespace tessaly::core {

/// A group of services kept in a data asset. It waits for what its constructor declares with `DependsOn`, binds in
/// `InitContainer`, and then joins the registered contexts.
class ScriptableContext : public engine::DataAsset, public Dependent, protected Binder {
 public:
  bool IsInitialized() const { return _initState == InitState::Initialized; }
  /// Throws `ZMultipleInitializationException` the second time, also after `Unload`.
  void Initialize();
  virtual void Unload();

 protected:
  virtual void InitContainer() = 0;

 private:
  enum class InitState { None, Started, Initialized, Unloaded };

  ContextBase& Container() final { return _context; }
  void FinishInitialization();

  ContextBase _context;
  InitState _initState = InitState::None;
  std::shared_ptr<IStoppable> _dependencyResolver;
};

}  // namespace tessaly::core
