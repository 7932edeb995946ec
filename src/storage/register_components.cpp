/*
 * Adds the storage types `CryptoSettings` and `LocalStorageConfig` to the caller's registry in one
 * call.
 */
#include "storage/register_components.h"

#include "engine/scene/type_registry.h"
#include "storage/crypto/crypto_settings.h"
#include "storage/local_storage/local_storage_config.h"

namespace tessaly::storage {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<CryptoSettings, LocalStorageConfig>();
}

}  // namespace tessaly::storage
