#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/entity.h"

namespace tessaly::engine {

/// A shared resource outside the scene: a texture, sprite, font, sound, template or data asset. It lives until it is
/// destroyed or the application ends.
class Asset : public Entity {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 protected:
  virtual void OnDestroy() {}

 private:
  std::unique_ptr<Entity> Release() override;

  std::string _name;
};

/// Settings written under `assets/` and read through `Describe`: one shared instance, which may keep run-time state.
class DataAsset : public Asset {
 public:
  /// Called by the loader once the fields are set.
  virtual void OnLoaded() {}
};

/// Hands an asset to the engine.
void AdoptAsset(std::unique_ptr<Asset> asset);

/// Calls `visit` with each asset that is alive now, in no order. For tests and measures that look for what is kept.
void ForEachLiveAsset(const std::function<void(const Asset&)>& visit);

/// How many assets of that class are alive now.
template <class T>
int CountLiveAssets() {
  int count = 0;
  ForEachLiveAsset([&](const Asset& asset) { count += dynamic_cast<const T*>(&asset) != nullptr; });
  return count;
}

template <class T, class... Args>
base::Ref<T> CreateAsset(Args&&... args) {
  auto asset = std::make_unique<T>(std::forward<Args>(args)...);
  base::Ref<T> ref = asset.get();
  AdoptAsset(std::move(asset));
  return ref;
}

}  // namespace tessaly::engine
