/*
 * Bundles the shared services that the host fills in and passes to `AwardsManager::Init`, which
 * moves the bundle into the manager and hands its members on to the parts it builds. The members
 * are shared pointers, so the manager keeps the services alive.
 */
#pragma once

#include <memory>

#include "awards/core/awards_adapter_challenges.h"
#include "awards/core/awards_adapter_sounds.h"

namespace tessaly::core {
// Declarations are enough for `shared_ptr` members; code that calls a service includes its header.
class IDataProvider;
class IJsonProvider;
}  // namespace tessaly::core
namespace tessaly::net {
class ZNetwork;
}
namespace tessaly::platform {
class IZorAbController;
class IZorAppController;
}  // namespace tessaly::platform
namespace tessaly::presentation {
class LocalizationControllerBase;
}
namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::awards {

/// The host's services.
struct AwardsManagerSetup {
  std::shared_ptr<core::IDataProvider> DataProvider;
  std::shared_ptr<core::IJsonProvider> JsonProvider;
  std::shared_ptr<platform::IZorAppController> ZorAppController;
  // `AwardsManager::Sounds()` dereferences this without a check, so it must be set before that
  // call.
  std::shared_ptr<IAwardsAdapterSounds> AwardsAdapterSounds;
  std::shared_ptr<IAwardsAdapterChallenges> AdapterChallenges;
  std::shared_ptr<net::ZNetwork> Network;
  std::shared_ptr<presentation::LocalizationControllerBase> LocalizationController;
  std::shared_ptr<platform::IZorAbController> AbController;
  /// Keeps the collection's file, as the other features' records are kept.
  std::shared_ptr<const storage::LocalStorage> LocalStorage;
};

}  // namespace tessaly::awards
