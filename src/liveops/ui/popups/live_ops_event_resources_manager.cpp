/*
 * Loads the popups' settings assets from one event's resource pack. The pack id is copied at
 * construction, so an existing object keeps to its event when the current one changes. The typed
 * getters share one Load, which gives null unless both a resource manager and a pack id are
 * present.
 */
#include "liveops/ui/popups/live_ops_event_resources_manager.h"

#include "liveops/core/live_ops_controller.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "liveops/ui/finish/live_ops_finish_popup_items.h"
#include "liveops/ui/popups/live_ops_reward_pages.h"
#include "liveops/ui/popups/live_ops_tutorial_pages.h"

namespace tessaly::liveops {

LiveOpsEventResourcesManager::LiveOpsEventResourcesManager(LiveOpsResourceManager* resourceManager,
                                                           const LiveOpsEventConfig& config)
    : _resourceManager(resourceManager) {
  // An event without a resource pack leaves the id unset. Since the id is optional, no number is
  // reserved to mean "none", and even 0 counts as an id.
  if (config.resource_pack) _packId = config.resource_pack->id;
}

LiveOpsEventResourcesManager LiveOpsEventResourcesManager::OfCurrentEvent(const LiveOpsController& controller) {
  const LiveOpsEvent* event = controller.CurrentEvent();
  if (!event) return {};
  return {controller.ResourceManager(), event->Config()};
}

// Defined here, where the asset types' headers are included; the header only declares them, and
// callers use the plain getters.
template <class T>
base::Ref<T> LiveOpsEventResourcesManager::Load() const {
  if (!_resourceManager || !_packId) return nullptr;
  return _resourceManager->LoadResource<T>(*_packId, LiveOpsResourceType::ResourcePack);
}

base::Ref<LiveOpsTutorialPages> LiveOpsEventResourcesManager::GetTutorialPages() const {
  return Load<LiveOpsTutorialPages>();
}

base::Ref<LiveOpsRewardPopupPagesScriptable> LiveOpsEventResourcesManager::GetRewardsPopupSettings() const {
  return Load<LiveOpsRewardPopupPagesScriptable>();
}

base::Ref<LiveOpsFinishPopupItemsScriptable> LiveOpsEventResourcesManager::GetFinishPopupSettings() const {
  return Load<LiveOpsFinishPopupItemsScriptable>();
}

void LiveOpsEventResourcesManager::Unload(const base::Ref<engine::Asset>& asset) {
  // Null is ignored, so the result of a load that found nothing can be handed back untested.
  if (asset) LiveOpsResourceManager::UnloadBundleResource(asset);
}

}  // namespace tessaly::liveops
