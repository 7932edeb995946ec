#include "liveops/packs/asset_bundles_resource_manager.h"

#include <algorithm>

#include "core/logging/loggers.h"
#include "core/screen/screen_utils.h"
#include "engine/scene/template.h"
#include "liveops/packs/cache_manager.h"
#include "liveops/packs/live_ops_pack_assets.h"

namespace tessaly::liveops {

std::shared_ptr<engine::Bundle> AssetBundlesResourceManager::LoadAssetBundle(std::string_view name) {
  if (const auto open = _bundles.find(name); open != _bundles.end()) return open->second;
  const auto path = _cacheManager.GetFilePath(name);
  if (!path || !_cacheManager.IsResourceExists(name)) return nullptr;
  std::shared_ptr<engine::Bundle> bundle = engine::Bundle::OpenFile(*path);
  if (!bundle) {
    core::EngineLog().LogWarning("[liveops][AssetBundlesResourceManager] error: cannot open " + path->string());
    return nullptr;
  }
  // A pack's pictures are most of the work of opening its windows: a worker decodes them, so that the first opening of
  // a screen does not hold up its frame. The content build has checked every picture of the packs that it serves.
  bundle->DecodePicturesWhenDrawn();
  _bundles.emplace(std::string(name), bundle);
  return bundle;
}

std::pair<base::Ref<LiveOpsBannerData>, base::Ref<engine::Template>> AssetBundlesResourceManager::LoadBannerDataAndView(
    std::string_view name) {
  const std::shared_ptr<engine::Bundle> bundle = LoadAssetBundle(name);
  if (!bundle) return {};
  const base::Ref<LiveOpsBannerData> data = bundle->LoadFirst<LiveOpsBannerData>();
  if (!data) return {};
  return {data, bundle->Load<engine::Template>(data->GetBannerPath(core::ScreenUtils::IsTablet()))};
}

bool AssetBundlesResourceManager::AnyMade(const engine::Asset& asset) const {
  return std::ranges::any_of(_bundles, [&](const auto& entry) { return entry.second->Made(asset); });
}

void AssetBundlesResourceManager::UnloadBundle(std::string_view name, bool unloadAllLoadedObjects) {
  const auto open = _bundles.find(name);
  if (open == _bundles.end()) return;
  open->second->Unload(unloadAllLoadedObjects ? engine::Taken::Destroy : engine::Taken::Keep);
  _bundles.erase(open);
}

void AssetBundlesResourceManager::UnloadAll() {
  for (auto& [name, bundle] : _bundles) bundle->Unload(engine::Taken::Destroy);
  _bundles.clear();
}

}  // namespace tessaly::liveops
