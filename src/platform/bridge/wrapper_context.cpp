#include "platform/bridge/wrapper_context.h"

#include "core/data/player_prefs_data_provider.h"

namespace tessaly::platform {

core::ContextBase& WrapperContext::Context() {
  // Never freed: its services outlive the engine, on which their clean-up would call.
  static auto* const context = new core::ContextBase();
  return *context;
}

std::shared_ptr<core::IDataProvider> WrapperContext::GetDataProvider() {
  static const auto provider =
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::EngineJsonProvider>());
  return provider;
}

}  // namespace tessaly::platform
