/*
 * Swaps scenes when the frame loop asks for it. The template is found before anything is torn
 * down, so a failed lookup leaves the present scene alone.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace tessaly::engine {

void Scenes::LoadPending() {
  if (!_pending) return;
  // Cleared first, so a Load made by a hook below stays pending for the next call.
  const std::string name = *std::exchange(_pending, std::nullopt);
  const base::Ref<Template> scene = _source ? _source(name) : nullptr;
  if (!scene) return Log::Error("There is no scene named '" + name + "'");

  if (std::exchange(_hasLoaded, true)) {
    RunLogged([this] { Unloading.Raise(); });
    System<World>().DestroyScene();
  } else {
    RunLogged([this] { BeforeFirstScene.Raise(); });
  }
  // Set before planting, so created and enabled hooks already see the new name.
  _activeName = name;
  TreeBuilder::Copies copies;
  TreeBuilder::PlantChildren(TreeBuilder::Clone(scene->Root(), copies));
  Loaded.Raise(name);
}

Node& SceneRoot() {
  return System<World>().Root();
}

}  // namespace tessaly::engine
