/*
 * Turns a lazy field into a link, and follows it on request through its store or straight to its
 * object.
 */
#include "engine/assets/lazy.h"

#include "engine/assets/asset_store.h"

namespace tessaly::engine {

AssetLink::AssetLink(std::shared_ptr<AssetStore> store, std::string name)
    : _store(std::move(store)), _name(std::move(name)) {}

AssetLink::AssetLink(base::Ref<base::Object> object) : _object(std::move(object)) {}

std::shared_ptr<AssetLink> AssetLink::Read(const base::Value& value, const base::RefTarget& target,
                                           base::ReadContext& context) {
  auto* link = dynamic_cast<AssetLink*>(context.Resolve(value, TargetOf<AssetLink>()));
  if (!link) return nullptr;
  // A link made around an object has no store, so only a reference given as text is reported to
  // the source.
  if (value.IsText()) link->_store->Source().OnLazyReference(value, target);
  return base::Pin(link);
}

base::Object* AssetLink::Load(const base::RefTarget& target) const {
  return _store ? _store->Find(_name, target) : _object.Get();
}

}  // namespace tessaly::engine
