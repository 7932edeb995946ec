#pragma once

#include <memory>
#include <type_traits>

#include "base/guard.h"
#include "core/di/component_context_base.h"
#include "core/di/global_context.h"

namespace tessaly::core {

/// The services of the whole run, and the static entry through which any service of any context is found. Where a
/// function below "builds", it first instantiates the built-in template "ProjectContext" unless a project context
/// exists.
class ProjectContext : public ComponentContextBase {
 public:
  static constexpr const char* kTag = "[context]";

  /// Builds. A `std::shared_ptr<T>`, or a `Ref<T>` for a component or an asset; empty when nothing is bound.
  template <class T>
  static Handle<T> GetInstance() {
    return HandleOf<T>(GetInstance(Type::Of<T>()));
  }
  static base::Object* GetInstance(Type type);

  /// Does not build. Empty when nothing is bound.
  template <class T>
  static Handle<T> TryGetInstance() {
    return GetGlobalContext().GetInstance<T>();
  }
  static bool TryGetInstance(Type type, base::Object*& object);

  /// Builds. Calls `callback`, a method of `owner` or a lambda taking a `Handle<T>`, once `T` is bound and (unless
  /// `onlyBind`) initialised; at once if that is so already, and never if `owner` is gone by then. The result may be
  /// dropped.
  template <class T, class Owner, class Callback>
  static std::shared_ptr<IStoppable> AddCallback(Owner* owner, Callback callback, bool onlyBind = false) {
    return AddCallback<T>(base::Guard(owner, std::move(callback)), onlyBind);
  }

  /// The same for a callback that captures nothing that can die first.
  template <class T, class Callback>
  static std::shared_ptr<IStoppable> AddCallback(Callback callback, bool onlyBind = false) {
    InitializeStatic();
    return GetGlobalContext().AddCallback<T>(std::move(callback), onlyBind);
  }

  /// Does not build. Waits for all of `Types` and calls `function` with their handles.
  template <class... Types, class Function>
  static std::shared_ptr<IStoppable> AddDelegateCallback(Function function, bool onlyBind = false) {
    return GetGlobalContext().AddDelegateCallback<Types...>(std::move(function), onlyBind);
  }

  static GlobalContext& GetGlobalContext() { return GlobalContext::Shared(); }
  /// Builds.
  static void RegisterContext(IContext& context);
  static bool UnregisterContext(IContext& context);
  static bool IsContextRegistered(const IContext& context);
  /// Whether a project context has been created.
  static bool IsProjectContext();

 protected:
  void OnCreate() override;

 private:
  static void InitializeStatic();
  void InitializeContext();
};

}  // namespace tessaly::core
