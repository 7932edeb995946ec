#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/object.h"
#include "engine/scene/entity.h"

namespace tessaly::ui {

/// A class of window controller, view or other template, as a run-time value.
class WindowType {
 public:
  template <class T>
  static WindowType Of() {
    WindowType type(typeid(T));
    if constexpr (std::derived_from<T, base::Object> && !std::derived_from<T, engine::Entity> &&
                  std::is_default_constructible_v<T>) {
      type._factory = []() -> std::shared_ptr<base::Object> { return std::make_shared<T>(); };
    }
    return type;
  }

  /// A type that can be compared, but not constructed.
  explicit WindowType(const std::type_info& info) : _info(&info) {}

  std::string Name() const;

  /// Whether this is `other` or derives from it.
  bool Is(const WindowType& other) const;
  bool IsInstance(const base::Object* object) const { return object && WindowType(typeid(*object)).Is(*this); }

  /// A new plain controller; empty when the class has no public constructor without arguments.
  std::shared_ptr<base::Object> Construct() const { return _factory ? _factory() : nullptr; }

  bool operator==(const WindowType& other) const { return *_info == *other._info; }

 private:
  const std::type_info* _info;
  std::shared_ptr<base::Object> (*_factory)() = nullptr;
};

}  // namespace tessaly::ui
