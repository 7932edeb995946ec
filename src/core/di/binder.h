#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/di/context.h"

namespace tessaly::core {

class ContextBase;

using ObjectFactory = std::function<std::shared_ptr<base::Object>()>;
/// Makes an object from the instances of its argument types.
using Constructor = std::function<std::shared_ptr<base::Object>(std::span<base::Object* const>)>;

namespace detail {

/// Calls `function` with each of `objects` as the handle of the type in its place.
template <class... Types, class Function>
decltype(auto) CallWithHandles(Function&& function, [[maybe_unused]] std::span<base::Object* const> objects) {
  return [&]<std::size_t... Index>(std::index_sequence<Index...>)->decltype(auto) {
    return function(HandleOf<Types>(objects[Index])...);
  }
  (std::index_sequence_for<Types...>{});
}

}  // namespace detail

/// The ways to put something into a context. A service comes as a `std::shared_ptr`, and the context keeps it alive; a
/// component or an asset comes as a `Ref` or a pointer, and is found for as long as it lives.
///
///     Bind(std::make_shared<DeeplinkHandler>());                       // under its own class
///     auto json = Bind<IJsonProvider>(std::make_shared<DotNetJsonProvider>());
///     Bind<StatusBar, IZorUtils, IAdsManager>();                       // constructed from those two
class Binder {
 public:
  /// Binds under `T`, or without one under the pointer's own type. Gives `object` back.
  template <class T = void, class Pointer>
  Pointer Bind(Pointer object) {
    auto* address = AddressOf(object);
    using Pointee = std::remove_pointer_t<decltype(address)>;
    using Key = std::conditional_t<std::is_void_v<T>, Pointee, T>;
    static_assert(std::is_convertible_v<Pointee*, Key*>, "The object is not of the type that it is bound under");
    static_assert(std::is_abstract_v<Pointee> || std::is_base_of_v<base::Object, Pointee>,
                  "A service derives from base::Object");
    static_assert(std::is_same_v<Pointer, std::shared_ptr<Pointee>> || EngineOwned<Key>,
                  "Bind a shared_ptr, or mark the interface of a component or an asset as core::IEngineOwned");
    BindObject(Type::Of<Key>(), base::AsObject(address));
    return object;
  }

  /// Binds under `T` and also under the object's most derived class. It still starts and unloads once.
  template <class T, class Pointer>
  Pointer BindWithImplementation(Pointer object) {
    Bind<T>(object);
    base::Object* whole = base::AsObject(AddressOf(object));
    if (whole && typeid(*whole) != typeid(T)) BindObject(Type::Of(*whole), whole);
    return object;
  }

  /// Constructs a `T` from the handles of `Arguments` as soon as each of them is bound in some context (it need not be
  /// initialised), and binds it. Without arguments that is at once.
  template <class T, class... Arguments>
  std::shared_ptr<IContextBinding> Bind() {
    return BindConstructor(Type::Of<T>(), {Type::Of<Arguments>()...}, [](std::span<base::Object* const> objects) {
      const auto make = [](auto... arguments) { return std::make_shared<T>(std::move(arguments)...); };
      return std::shared_ptr<base::Object>(detail::CallWithHandles<Arguments...>(make, objects));
    });
  }

  /// The first request for `T` constructs one.
  template <class T>
  void BindLazy() {
    BindFactory(Type::Of<T>(), [] { return std::make_shared<T>(); });
  }

  /// Requests for `T` call `getInstance` until it gives an object.
  template <class T>
  void BindLazy(std::function<std::shared_ptr<T>()> getInstance) {
    ObjectFactory factory;
    if (getInstance) factory = [getInstance] { return std::dynamic_pointer_cast<base::Object>(getInstance()); };
    BindFactory(Type::Of<T>(), std::move(factory));
  }

  void Bind(Type type, base::Object* object) { BindObject(type, object); }

 protected:
  ~Binder() = default;

 private:
  template <class Pointer>
  static auto* AddressOf(const Pointer& pointer) {
    return pointer ? &*pointer : nullptr;
  }

  virtual ContextBase& Container() = 0;

  void BindObject(Type type, base::Object* object);
  void BindFactory(Type type, ObjectFactory factory);
  std::shared_ptr<IContextBinding> BindConstructor(Type type, std::vector<Type> argumentTypes, Constructor construct);
};

}  // namespace tessaly::core
