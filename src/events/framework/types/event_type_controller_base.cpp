/*
 * Carries out the start-up of an event type and looks up its registered features.
 */
#include "events/framework/types/event_type_controller_base.h"

#include "events/toolkit/common_event_binary_files_provider.h"

namespace tessaly::events {

EventTypeControllerBase::EventTypeControllerBase()
    : _binaryFilesProvider(std::make_unique<CommonEventBinaryFilesProvider>()) {}

// Defined here, where the provider's type is complete, as the `unique_ptr` needs to delete it.
EventTypeControllerBase::~EventTypeControllerBase() = default;

void EventTypeControllerBase::Initialize(const EventInitializationData& initializationData, bool& needClearConfig) {
  // Stored first so that an override of `CheckIsEnabled` can already use the sub-controllers.
  _coreInitializationData = initializationData;
  _isEnabled = CheckIsEnabled();
  // A disabled type returns with this false; only `OnInitialize` can raise it.
  needClearConfig = false;
  if (!_isEnabled) return;
  _binaryFilesProvider->Initialize(ModuleDirectory());
  OnInitialize(needClearConfig);
}

std::shared_ptr<void> EventTypeControllerBase::FindFeature(std::type_index feature) {
  // Matches the exact registered type, so asking by a base interface finds nothing.
  const auto found = _features.find(feature);
  return found == _features.end() ? nullptr : found->second;
}

}  // namespace tessaly::events
