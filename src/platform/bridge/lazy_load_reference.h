#pragma once

#include <string>
#include <typeinfo>

#include "engine/assets/lazy.h"
#include "engine/scene/asset.h"

namespace tessaly::platform {

/// A field that names an asset of any class, which is loaded only when it is asked for.
class LazyLoadReferenceWithType {
 public:
  void Describe(base::Fields& fields);

  /// For display.
  const std::string& Name() const { return _name; }
  bool IsSet() const { return _object.IsSet(); }
  /// Set, but the asset cannot be loaded.
  bool IsBroken() const { return IsSet() && !Asset(); }
  /// The registered class that the data names, without loading the asset; null for an unknown name.
  const std::type_info* GetObjectType() const;

  base::Ref<engine::Asset> Asset() const { return _object.Get(); }
  template <class T>
  base::Ref<T> GetAsset() const {
    return Asset().template As<T>();
  }

 private:
  std::string _typeStr;
  std::string _name;
  engine::Lazy<engine::Asset> _object;
};

}  // namespace tessaly::platform
