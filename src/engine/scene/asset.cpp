/*
 * Passes assets into and out of the application's world, which owns them in between.
 */
#include "engine/scene/asset.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/redraw.h"
#include "engine/scene/world.h"

namespace tessaly::engine {

std::unique_ptr<Entity> Asset::Release() {
  // Runs before the world gives the asset up, so the hook still finds it there.
  RunLogged([this] { OnDestroy(); });
  RequestRedraw();
  return System<World>().TakeAsset(*this);
}

void AdoptAsset(std::unique_ptr<Asset> asset) {
  System<World>().AddAsset(std::move(asset));
}

void ForEachLiveAsset(const std::function<void(const Asset&)>& visit) {
  for (const auto& [key, asset] : System<World>().Assets()) {
    if (asset->IsAlive()) visit(*asset);
  }
}

}  // namespace tessaly::engine
