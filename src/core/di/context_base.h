#pragma once

#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "core/di/binder.h"
#include "core/di/context.h"

namespace tessaly::core {

/// The container of one scope. It holds one object a type, starts its objects in the order of their dependencies, and
/// unloads them together. Dependencies are looked up in every registered context, not only in this one.
class ContextBase final : public base::Object,
                          public IOpenContext,
                          public Binder,
                          public IZUnload,
                          public virtual IZInitialize {
 public:
  ~ContextBase() override;

  using Binder::Bind;
  void Bind(Type type, base::Object* object) override;

  /// The bound types, then the lazy ones; a lazy type whose object exists is in both groups.
  std::vector<Type> GetBoundTypes() const override;
  base::Object* GetInstanceOfType(Type type) override;

  bool IsInitialized() const override { return _isInitialized; }
  /// Starts everything bound so far; what is bound later starts at once. `Initialized` marks the end of this call, and
  /// `ObjectInitialized` the moment at which each object is ready.
  void Initialize() override;

  bool IsUnloaded() const override { return _isUnloaded; }
  /// Ends an initialised context for good: nothing is found in it any more, and binding is ignored.
  void Unload() override;

 private:
  friend class Binder;

  struct Entry {
    base::Ref<base::Object> object;
    std::shared_ptr<base::Object> share;
  };

  ContextBase& Container() override { return *this; }
  void BindPrivate(Type type, base::Object* object, bool isNewBinding);
  void DeclareLazy(Type type, ObjectFactory factory);
  void InitializeObject(IZInitialize& object);
  void StopWaits();

  base::OrderedMap<Type, Entry> _map;
  base::OrderedMap<Type, ObjectFactory> _lazy;
  std::vector<base::Ref<IZInitialize>> _initializes;
  std::vector<base::Ref<IZUnload>> _unloads;
  std::vector<std::shared_ptr<IStoppable>> _stoppables;
  bool _isInitialized = false;
  bool _isUnloaded = false;
};

}  // namespace tessaly::core
