#pragma once

#include <memory>
#include <vector>

#include "core/di/binder.h"
#include "core/di/context_callback.h"

namespace tessaly::core {

/// Joins the registered contexts: it asks them in the order of registration and relays their events.
class GlobalContext final : public base::Object, public IContext {
 public:
  GlobalContext() = default;
  explicit GlobalContext(IContext& first) { RegisterContext(first); }

  /// The one that the project, scene and asset contexts register in.
  static GlobalContext& Shared();

  /// Announces through `TypeBound` what `context` holds already. Throws `ZMultipleContextException` the second time.
  void RegisterContext(IContext& context);
  /// Whether it was registered.
  bool UnregisterContext(IContext& context);
  bool IsContextRegistered(const IContext& context) const;
  int ContextCount() const;

  std::vector<Type> GetBoundTypes() const override;
  base::Object* GetInstanceOfType(Type type) override;

  /// Calls `callback` with a `Handle<T>` once `T` is bound and, unless `onlyBind`, initialised.
  template <class T, class Callback>
  std::shared_ptr<IStoppable> AddCallback(Callback callback, bool onlyBind = false) {
    return ContextCallback::Start<T>(*this, std::move(callback), onlyBind);
  }

  /// The same for a function that takes one handle for each of `Types`.
  template <class... Types, class Function>
  std::shared_ptr<IStoppable> AddDelegateCallback(Function function, bool onlyBind = false) {
    auto target = [function = std::move(function)](std::span<base::Object* const> objects) mutable {
      detail::CallWithHandles<Types...>(function, objects);
    };
    return AwaitAll({Type::Of<Types>()...}, std::move(target), onlyBind);
  }

 private:
  std::shared_ptr<IStoppable> AwaitAll(std::vector<Type> types, DelegateContextCallback::Target target, bool onlyBind);

  std::vector<base::Ref<IContext>> _contexts;
};

}  // namespace tessaly::core
