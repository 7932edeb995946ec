#pragma once

#include <concepts>
#include <typeinfo>

#include "engine/scene/asset.h"

namespace tessaly::core {

/// Tells an editing tool which class of asset the path in a text field names.
class AssetPathAttribute {
 public:
  template <std::derived_from<engine::Asset> T>
  static AssetPathAttribute Of() {
    return AssetPathAttribute(typeid(T));
  }

  const std::type_info& TargetType() const { return *_targetType; }

 private:
  explicit AssetPathAttribute(const std::type_info& targetType) : _targetType(&targetType) {}

  const std::type_info* _targetType;
};

}  // namespace tessaly::core
