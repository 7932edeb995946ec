#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/ref.h"

namespace tessaly::engine {
class Asset;
class Component;
}  // namespace tessaly::engine

namespace tessaly::core {

/// A class or an interface, as the key that a context binds an object under.
class Type {
 public:
  template <class T>
  static Type Of() {
    return {typeid(T), [](const base::Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
  }
  /// The most derived class of `object`.
  static Type Of(const base::Object& object) { return {typeid(object), nullptr}; }

  bool IsInstance(const base::Object& object) const { return _accepts ? _accepts(object) : typeid(object) == *_info; }
  std::string FullName() const;

  bool operator==(const Type& other) const { return *_info == *other._info; }

 private:
  using Test = bool (*)(const base::Object&);
  Type(const std::type_info& info, Test accepts) : _info(&info), _accepts(accepts) {}

  const std::type_info* _info;
  Test _accepts;
};

/// Marks an interface that components or assets implement, so that contexts hand it out as a `Ref`.
struct IEngineOwned {};

template <class T>
concept EngineOwned = std::is_base_of_v<engine::Component, T> || std::is_base_of_v<engine::Asset, T> ||
    std::is_base_of_v<IEngineOwned, T>;

/// What a context hands out for `T`: a share in a service, or a reference to something that the engine owns.
template <class T>
using Handle = std::conditional_t<EngineOwned<T>, base::Ref<T>, std::shared_ptr<T>>;

/// Empty when `object` is null or no `T`.
template <class T>
Handle<T> HandleOf(base::Object* object) {
  T* typed = dynamic_cast<T*>(object);
  if (!typed) return nullptr;
  if constexpr (EngineOwned<T>) {
    return typed;
  } else {
    return base::Pin(typed);
  }
}

}  // namespace tessaly::core
