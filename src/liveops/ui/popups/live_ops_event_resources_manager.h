#pragma once

#include <cstdint>
#include <optional>

#include "base/ref.h"

namespace tessaly::engine {
class Asset;
}

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsFinishPopupItemsScriptable;
class LiveOpsResourceManager;
class LiveOpsRewardPopupPagesScriptable;
class LiveOpsTutorialPages;
struct LiveOpsEventConfig;

/// The settings assets of the popups, from the resource pack of one event. Each load gives the pack's first asset of
/// its type, or null when the pack is absent or has none; what a load gave is handed back with `Unload`.
class LiveOpsEventResourcesManager {
 public:
  /// `resourceManager` must outlive this; null loads nothing.
  LiveOpsEventResourcesManager(LiveOpsResourceManager* resourceManager, const LiveOpsEventConfig& config);
  /// The current event's, or one that loads nothing without a current event.
  static LiveOpsEventResourcesManager OfCurrentEvent(const LiveOpsController& controller);

  base::Ref<LiveOpsTutorialPages> GetTutorialPages() const;
  base::Ref<LiveOpsRewardPopupPagesScriptable> GetRewardsPopupSettings() const;
  base::Ref<LiveOpsFinishPopupItemsScriptable> GetFinishPopupSettings() const;
  static void Unload(const base::Ref<engine::Asset>& asset);

 private:
  LiveOpsEventResourcesManager() = default;
  template <class T>
  base::Ref<T> Load() const;

  LiveOpsResourceManager* _resourceManager = nullptr;
  std::optional<std::int32_t> _packId;
};

}  // namespace tessaly::liveops
