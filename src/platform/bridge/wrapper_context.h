#pragma once

#include <memory>
#include <utility>

#include "base/guard.h"
#include "core/di/context_base.h"
#include "core/di/context_callback.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::platform {

/// What the constructor of a native service asks for, so that only `WrapperContext::Create` can make one. A subclass
/// takes it as its own first parameter and passes it on.
class WrapperKey {
  friend class WrapperContext;
  WrapperKey() {}
};

/// Where the native services find one another, apart from the application's contexts. It only holds them: they are
/// started by the project context that they are also bound in. Main thread only.
class WrapperContext {
 public:
  /// Makes a native service and binds it here, under its `Interface` and under its own class.
  ///
  ///     BindWithImplementation<IConfigController>(WrapperContext::Create<ZorConfig>());
  template <class Service, class... Args>
  static std::shared_ptr<Service> Create(Args&&... args) {
    auto service = std::make_shared<Service>(WrapperKey(), std::forward<Args>(args)...);
    Bind<typename Service::Interface>(service);
    return service;
  }

  template <class T>
  static void Bind(std::shared_ptr<T> object) {
    Context().BindWithImplementation<T>(std::move(object));
  }
  static void Bind(core::Type type, base::Object* object) { Context().Bind(type, object); }

  /// Empty when nothing is bound.
  template <class T>
  static std::shared_ptr<T> GetInstance() {
    return Context().GetInstance<T>();
  }
  template <class T>
  static bool TryGetInstance(std::shared_ptr<T>& instance) {
    instance = GetInstance<T>();
    return instance != nullptr;
  }

  /// Calls `callback`, a method of `owner` or a lambda, with the `T` once that is bound and initialised.
  template <class T, class Owner, class Callback>
  static std::shared_ptr<core::IStoppable> AddCallback(Owner* owner, Callback callback) {
    return core::ContextCallback::Start<T>(Context(), base::Guard(owner, std::move(callback)), false);
  }

  static std::shared_ptr<core::IDataProvider> GetDataProvider();

 private:
  static core::ContextBase& Context();
};

}  // namespace tessaly::platform
