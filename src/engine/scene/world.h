#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace tessaly::engine {

/// Owns the scene's roots and all assets, runs the components' frame hooks, and is the one place where entities are
/// freed. Internal to the engine's scene code.
class World {
 public:
  World();

  Node& Root() const { return *_root; }

  void AddAsset(std::unique_ptr<Asset> asset);
  std::unique_ptr<Asset> TakeAsset(const Asset& asset);
  const std::unordered_map<const Asset*, std::unique_ptr<Asset>>& Assets() const { return _assets; }

  /// Running components are those between their enabled and disabled hooks.
  void AddRunning(Component& component);
  void RemoveRunning(Component& component);

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void AnnounceFocus(bool isFocused);
  void AnnouncePause(bool isPaused);
  void AnnounceQuit();

  void Destroy(Entity& entity);
  void DestroyNow(Entity& entity);
  /// Destroys the roots that are not kept across scenes.
  void DestroyScene();
  void DestroyEverything();
  /// Runs the last hooks of what was destroyed, then frees it.
  void Collect();

 private:
  void RunHook(void (Component::*hook)());
  void Announce(const std::function<void(Component&)>& hook);
  void DestroyRoots(bool includeKept);

  std::unique_ptr<Node> _root;
  std::unordered_map<const Asset*, std::unique_ptr<Asset>> _assets;
  /// In the order of enabling. A component that is disabled leaves a gap, which the next frame closes.
  std::vector<Component*> _running;
  bool _hasGaps = false;
  std::vector<Entity*> _doomed;
  std::vector<std::unique_ptr<Entity>> _released;
};

}  // namespace tessaly::engine
