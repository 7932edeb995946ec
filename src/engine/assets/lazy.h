#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_target.h"

namespace tessaly::engine {

class AssetStore;

/// What stands behind a `Lazy`: the name of an asset with the store that has it, or an object that is already there.
class AssetLink final : public base::Object {
 public:
  AssetLink(std::shared_ptr<AssetStore> store, std::string name);
  explicit AssetLink(base::Ref<base::Object> object);

  /// Reads a lazy field. Null for a null value.
  static std::shared_ptr<AssetLink> Read(const base::Value& value, const base::RefTarget& target,
                                         base::ReadContext& context);

  const std::string& Name() const { return _name; }
  base::Object* Load(const base::RefTarget& target) const;

 private:
  std::shared_ptr<AssetStore> _store;
  std::string _name;
  base::Ref<base::Object> _object;
};

/// A reference to an asset that is loaded only when it is followed. In data it is the asset's name, like a `Ref`, and
/// the content builder checks it just the same.
template <class T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(const base::Ref<T>& object)
      : _link(object ? std::make_shared<AssetLink>(base::AsObject(object.Get())) : nullptr) {}

  bool IsSet() const { return _link != nullptr; }
  /// Empty unless it was read from data.
  std::string Name() const { return _link ? _link->Name() : std::string(); }

  /// Loads the asset, again if it has been destroyed since. Empty when unset or when its bundle was destroyed.
  base::Ref<T> Get() const { return _link ? dynamic_cast<T*>(_link->Load(TargetOf<T>())) : nullptr; }

 private:
  friend struct base::FieldTraits<Lazy>;

  std::shared_ptr<AssetLink> _link;
};

}  // namespace tessaly::engine

template <class T>
struct tessaly::base::FieldTraits<tessaly::engine::Lazy<T>> {
  static void Read(const Value& value, engine::Lazy<T>& field, ReadContext& context) {
    field._link = engine::AssetLink::Read(value, engine::TargetOf<T>(), context);
  }
  static Value Write(const engine::Lazy<T>& field) {
    return field._link ? Value::ReferenceTo(field._link.get()) : Value();
  }
};
