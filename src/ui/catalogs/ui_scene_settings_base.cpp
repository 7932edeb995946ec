/*
 * Finds the object of a wanted type inside an asset, so that a catalog can list whole templates
 * while callers ask for a component's class.
 */
#include "ui/catalogs/ui_scene_settings_base.h"

#include "engine/scene/template.h"

namespace tessaly::ui {

base::Ref<engine::Entity> PrefabAs(const base::Ref<engine::Entity>& prefab, const WindowType& type) {
  if (type.IsInstance(prefab.Get())) return prefab;
  const auto tree = prefab.As<engine::Template>();
  // The asset may also be a bare node, which is then searched itself.
  const base::Ref<engine::Node> root = tree ? &tree->Root() : prefab.As<engine::Node>();
  if (!root) return nullptr;
  for (const auto& component : root->Components()) {
    if (type.IsInstance(component.get())) return component.get();
  }
  return nullptr;
}

}  // namespace tessaly::ui
