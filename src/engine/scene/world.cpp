/*
 * Keeps the components that get frame hooks in one list and frees entities in two stages: Destroy
 * only queues them, and Collect later runs their last hooks and gives back the memory. A frame
 * needs RunStarts before RunUpdates, since a component that has not started is passed over. Hooks
 * may enable, disable or destroy things during a pass, so passes go by index, and a disabled
 * component leaves a null slot until the next RunStarts.
 */
#include "engine/scene/world.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/tween/tween_runner.h"

namespace tessaly::engine {

World::World() : _root(new Node("")) {
  _root->_isWorldRoot = _root->_isActiveInHierarchy = true;
  _root->_placement.sizeDelta = _root->_size = {};
}

void World::AddAsset(std::unique_ptr<Asset> asset) {
  const Asset* key = asset.get();
  _assets.emplace(key, std::move(asset));
}

std::unique_ptr<Asset> World::TakeAsset(const Asset& asset) {
  auto entry = _assets.extract(&asset);
  return entry ? std::move(entry.mapped()) : nullptr;
}

void World::AddRunning(Component& component) {
  component._runningIndex = _running.size();
  _running.push_back(&component);
}

void World::RemoveRunning(Component& component) {
  // Emptying the slot instead of erasing it keeps the other indices valid during a pass. The
  // component must be in the list, as its index is used unchecked.
  _running[std::exchange(component._runningIndex, Component::kNotRunning)] = nullptr;
  _hasGaps = true;
}

void World::RunStarts() {
  if (std::exchange(_hasGaps, false)) {
    std::erase(_running, nullptr);
    // Closing gaps moves components, so their indices are written anew: of [A, null, C], C goes
    // from 2 to 1.
    for (std::size_t i = 0; i < _running.size(); ++i) _running[i]->_runningIndex = i;
  }
  // By index: what a start hook enables is started in the same pass.
  for (std::size_t i = 0; i < _running.size(); ++i) {
    if (_running[i] && !_running[i]->_isStarted) _running[i]->EnsureStarted();
  }
}

void World::RunUpdates() {
  RunHook(&Component::Update);
}

void World::RunLateUpdates() {
  // What was enabled during the updates is started here, before its first late update.
  RunStarts();
  RunHook(&Component::LateUpdate);
}

void World::RunHook(void (Component::*hook)()) {
  // The count is taken once, so components that a hook adds wait for a later pass.
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
    Component* component = _running[i];
    if (component && component->_isStarted && component->IsAlive()) RunLogged([&] { (component->*hook)(); });
  }
}

void World::AnnounceFocus(bool isFocused) {
  Announce([&](Component& component) { component.OnApplicationFocus(isFocused); });
}

void World::AnnouncePause(bool isPaused) {
  Announce([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::AnnounceQuit() {
  Announce(&Component::OnApplicationQuit);
}

void World::Announce(const std::function<void(Component&)>& hook) {
  for (const base::Ref<Component>& component : _root->GetComponentsInChildren<Component>()) {
    // Tested just before each call, because an earlier hook may have destroyed or deactivated this
    // one.
    if (component && component->_isCreated && component->GetNode().IsActiveInHierarchy()) {
      RunLogged([&] { hook(*component); });
    }
  }
}

void World::Destroy(Entity& entity) {
  if (!entity.IsAlive()) return;
  entity.Kill();
  _doomed.push_back(&entity);
}

void World::DestroyNow(Entity& entity) {
  // The flag is set before anything else runs, so a second call for the same entity, even from
  // within its release, does nothing.
  if (std::exchange(entity._isReleased, true)) return;
  entity.Kill();
  std::unique_ptr<Entity> released = entity.Release();
  _released.push_back(std::move(released));
}

void World::DestroyRoots(bool includeKept) {
  for (const base::Ref<Node>& root : _root->Children()) {
    if (includeKept || !root->_isKeptAcrossScenes) Destroy(*root);
  }
  Collect();
}

void World::DestroyScene() {
  DestroyRoots(false);
}

void World::DestroyEverything() {
  // The scene goes first, as at a scene load: its last hooks still use what is kept across scenes.
  DestroyRoots(false);
  // Those hooks may make new nodes and assets.
  while (_root->ChildCount() > 0 || !_assets.empty()) {
    DestroyRoots(true);
    for (const auto& [key, asset] : _assets) Destroy(*asset);
    Collect();
  }
}

void World::Collect() {
  while (!_doomed.empty() || !_released.empty()) {
    // Nothing is freed until no hook is left to run, so that each of them can still follow its references.
    for (std::size_t i = 0; i < _doomed.size(); ++i) DestroyNow(*_doomed[i]);
    System<RoutineScheduler>().DropEnded();
    System<TweenRunner>().EndOrphans();
    // Ending routines and tweens may have queued more entities, which need their own release
    // first.
    if (std::ranges::any_of(_doomed, [](const Entity* entity) { return !entity->_isReleased; })) continue;
    // These pointers lead into what the next line frees, so they go first. That line empties a
    // list already taken out of the member, so destructors can add to a fresh one, which the loop
    // then handles.
    _doomed.clear();
    std::exchange(_released, {}).clear();
  }
}

}  // namespace tessaly::engine
