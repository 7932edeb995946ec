#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/guard.h"
#include "core/di/context.h"

namespace tessaly::core {

class IDependencyHandler;

using DependencyHandlerResolvedDelegate = std::function<void(IDependencyHandler&, base::Object*)>;
using DependencyResolved = std::function<void(base::Object*)>;

/// The wait for one dependency. Between `Resolve` and its end it is kept alive by what it waits on.
class IDependencyHandler : public IStoppable {
 public:
  /// Calls `resolved` once, perhaps before it returns.
  virtual void Resolve(DependencyHandlerResolvedDelegate resolved) = 0;
  virtual core::Type Type() const = 0;
};

/// Waits for a type in a context.
class ContextDependency final : public base::Object, public IDependencyHandler {
 public:
  ContextDependency(IContext& context, core::Type type, bool onlyBinding);
  /// Waits in the global context.
  ContextDependency(core::Type type, bool onlyBinding);

  void Resolve(DependencyHandlerResolvedDelegate resolved) override;
  core::Type Type() const override { return _type; }
  void Stop() override;

 private:
  base::Ref<IContext> _context;
  core::Type _type;
  bool _onlyBinding;
  base::Ref<IStoppable> _contextCallback;
};

/// Waits for one object to be initialised.
class ZInitializeDependency final : public base::Object, public IDependencyHandler {
 public:
  explicit ZInitializeDependency(IZInitialize& dependency);
  /// Throws when `dependency` is no instance of `type`.
  ZInitializeDependency(IZInitialize& dependency, core::Type type);

  void Resolve(DependencyHandlerResolvedDelegate resolved) override;
  core::Type Type() const override { return _type; }
  void Stop() override;

 private:
  base::Ref<IZInitialize> _dependency;
  core::Type _type;
  DependencyHandlerResolvedDelegate _callback;
  base::EventToken _subscription{};
};

/// Waits for a set of dependencies. It must be held by a `std::shared_ptr`; once started it keeps itself alive.
class DependencyResolver final : public base::Object, public IStoppable {
 public:
  explicit DependencyResolver(base::Action allComplete, DependencyResolved oneComplete = {});
  explicit DependencyResolver(DependencyResolved oneComplete) : DependencyResolver({}, std::move(oneComplete)) {}

  /// A resolver, not yet started, that waits until each of the types is bound and initialised.
  static std::shared_ptr<DependencyResolver> OfDependencyAttributes(IContext& context, base::Action allComplete,
                                                                    DependencyResolved oneComplete,
                                                                    const std::vector<DependencyAttribute>& types);
  /// The same for what the class of `dependent` declares, in the global context.
  static std::shared_ptr<DependencyResolver> OfType(const Dependent& dependent, base::Action allComplete,
                                                    DependencyResolved oneComplete = {});

  DependencyResolver& AddDependency(std::shared_ptr<IDependencyHandler> handler);
  /// Begins the waits, the last added first. Both callbacks may run before it returns.
  void Start();
  void Stop() override;

 private:
  void OnComplete(IDependencyHandler& handler, base::Object* dependency);

  base::Action _allComplete;
  DependencyResolved _oneComplete;
  /// Once started, handlers own the resolver and not the other way round: a wait that never ends leaves no cycle.
  std::vector<std::shared_ptr<IDependencyHandler>> _unstarted;
  std::vector<base::Ref<IDependencyHandler>> _list;
};

}  // namespace tessaly::core
