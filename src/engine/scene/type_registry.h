#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// The component and data-asset classes that data may name. Each layer adds its own in `RegisterComponents`.
class TypeRegistry {
 public:
  struct Entry {
    const std::type_info* type;
    /// One of the two is set.
    Component::Factory makeComponent;
    std::unique_ptr<DataAsset> (*makeAsset)();
  };

  static TypeRegistry& Instance();

  /// Registers classes under their own names. Adding one again is harmless; two classes of one name are an error.
  template <class... Types>
  void Add() {
    (AddAs<Types>(base::TypeName(typeid(Types))), ...);
  }

  template <class T>
  void AddAs(std::string name) {
    if constexpr (std::derived_from<T, Component>) {
      Insert(std::move(name), {&typeid(T), &MakeComponent<T>, nullptr});
    } else {
      Insert(std::move(name),
             {&typeid(T), nullptr, []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); }});
    }
  }

  /// Null when the name is unknown.
  const Entry* Find(std::string_view name) const;

 private:
  void Insert(std::string name, Entry entry);

  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace tessaly::engine
