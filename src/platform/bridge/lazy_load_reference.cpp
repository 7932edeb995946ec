/*
 * Reads the three parts of a reference from data and resolves its class by name. The type text and
 * the asset are independent fields, so the class can be known while the asset is not loaded.
 */
#include "platform/bridge/lazy_load_reference.h"

#include "base/fields.h"
#include "engine/scene/type_registry.h"

namespace tessaly::platform {

void LazyLoadReferenceWithType::Describe(base::Fields& fields) {
  fields.Optional("type", _typeStr);
  fields.Optional("name", _name);
  fields.Optional("object", _object);
}

const std::type_info* LazyLoadReferenceWithType::GetObjectType() const {
  // The lookup uses the text from the data, not the class of the asset that the reference points
  // to.
  const engine::TypeRegistry::Entry* entry = engine::TypeRegistry::Instance().Find(_typeStr);
  return entry ? entry->type : nullptr;
}

}  // namespace tessaly::platform
