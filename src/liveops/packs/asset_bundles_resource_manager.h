#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/ref.h"
#include "engine/assets/bundle.h"

namespace tessaly::engine {
class Template;
}

namespace tessaly::liveops {

class CacheManager;
class LiveOpsBannerData;

/// Opens the cached packs that are engine bundles and takes assets from them. A bundle stays open from its first load
/// until `UnloadAll`, so that what was taken keeps one identity.
class AssetBundlesResourceManager {
 public:
  /// `cacheManager` must outlive it.
  explicit AssetBundlesResourceManager(const CacheManager& cacheManager) : _cacheManager(cacheManager) {}

  /// Null when the pack is not cached or is no bundle.
  std::shared_ptr<engine::Bundle> LoadAssetBundle(std::string_view name);
  /// The banner data and the view template that it names for this device; either may be null.
  std::pair<base::Ref<LiveOpsBannerData>, base::Ref<engine::Template>> LoadBannerDataAndView(std::string_view name);
  template <class T>
  base::Ref<T> LoadAsset(std::string_view name) {
    const std::shared_ptr<engine::Bundle> bundle = LoadAssetBundle(name);
    return bundle ? bundle->LoadFirst<T>() : nullptr;
  }
  template <class T>
  base::Ref<T> LoadAsset(std::string_view name, std::string_view assetName) {
    const std::shared_ptr<engine::Bundle> bundle = LoadAssetBundle(name);
    return bundle ? bundle->Load<T>(assetName) : nullptr;
  }
  /// Closes every bundle and destroys what was taken from them.
  void UnloadAll();
  /// Forgets and closes the bundle of one pack, as when its file is forgotten, destroying what was taken from it or
  /// leaving that to its holders.
  void UnloadBundle(std::string_view name, bool unloadAllLoadedObjects);
  /// Whether an open bundle made that very asset: another feature's asset of the same name is not the pack's.
  bool AnyMade(const engine::Asset& asset) const;

 private:
  const CacheManager& _cacheManager;
  std::map<std::string, std::shared_ptr<engine::Bundle>, std::less<>> _bundles;
};

}  // namespace tessaly::liveops
