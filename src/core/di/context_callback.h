#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/di/context.h"

namespace tessaly::core {

using IContextCallback = IStoppable;

/// Waits until a type is bound in a context and, unless `onlyBind`, until its object is initialised. A pending wait is
/// owned by what it waits on, so its handle may be dropped. There is no time-out.
class ContextCallbackBase : public base::Object, public IContextCallback {
 public:
  /// May deliver before it returns. The wait must be held by a `std::shared_ptr`.
  void StartResolving();
  void Stop() override;

 protected:
  ContextCallbackBase(IContext& context, Type type, bool onlyBind);

  /// `object` is null when a lazy binding made nothing.
  virtual void OnObjectReady(base::Object* object) = 0;
  virtual void OnStopResolving() = 0;

 private:
  void OnTypeBound(Type type);
  void AwaitObject(base::Object* object);
  void Finish(base::Object* object);
  void Unsubscribe();

  base::Ref<IContext> _context;
  Type _type;
  bool _onlyBind;
  bool _isFinished = false;
  base::Ref<IZInitialize> _obj;
  base::EventToken _contextSubscribed{};
  base::EventToken _objSubscribed{};
};

/// Hands the object to an action.
class ContextCallback final : public ContextCallbackBase {
 public:
  using Callback = std::function<void(base::Object*)>;

  ContextCallback(IContext& context, Type type, Callback callback, bool onlyBind);

  static std::shared_ptr<ContextCallback> Start(IContext& context, Type type, Callback callback, bool onlyBind);

  /// `callback` takes a `Handle<T>`.
  template <class T, class Action>
  static std::shared_ptr<ContextCallback> Start(IContext& context, Action callback, bool onlyBind) {
    auto typed = [callback = std::move(callback)](base::Object* object) mutable { callback(HandleOf<T>(object)); };
    return Start(context, Type::Of<T>(), std::move(typed), onlyBind);
  }

 private:
  void OnObjectReady(base::Object* object) override;
  void OnStopResolving() override { _callback = nullptr; }

  Callback _callback;
};

/// Waits for several types, then calls a function with their objects in that order.
class DelegateContextCallback final : public base::Object, public IStoppable {
 public:
  using Target = std::function<void(std::span<base::Object* const>)>;

  DelegateContextCallback(IContext& context, std::vector<Type> types, Target target, bool onlyBind);

  /// May call the function before it returns. The wait must be held by a `std::shared_ptr`.
  void StartResolving();
  void Stop() override;

 private:
  void OnArgument(std::size_t index, base::Object* object);
  void TryInvoke();

  base::Ref<IContext> _context;
  std::vector<Type> _types;
  Target _target;
  bool _onlyBind;
  std::vector<base::Ref<IStoppable>> _dependencyHandlers;
  std::vector<base::Ref<base::Object>> _argsValues;
  std::size_t _count;
};

}  // namespace tessaly::core
