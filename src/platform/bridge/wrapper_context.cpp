/*
 * Holds the two objects that the native services share: the context in which they are bound and
 * the provider of their saved data.
 */
#include "platform/bridge/wrapper_context.h"

#include "core/data/player_prefs_data_provider.h"
#include "engine/scene/application.h"

namespace tessaly::platform {

core::ContextBase& WrapperContext::Context() {
  // A local type of its own gives this context its own entry among the engine's systems, apart
  // from any other ContextBase.
  struct Services {
    core::ContextBase context;
  };
  return engine::System<Services>().context;
}

std::shared_ptr<core::IDataProvider> WrapperContext::GetDataProvider() {
  // Made at the first call and then shared, so callers work on the same provider.
  static const auto provider =
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::EngineJsonProvider>());
  return provider;
}

}  // namespace tessaly::platform
