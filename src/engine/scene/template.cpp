/*
 * Ties a template to the tree that TreeBuilder makes for it, and copies trees into the scene. Both
 * ways of instantiating clone first and plant second, so hooks run on a complete copy.
 */
#include "engine/scene/template.h"

#include "base/errors.h"
#include "engine/scene/tree_builder.h"

namespace tessaly::engine {

void Template::Build(const base::Value& description, base::ReadContext& assets) {
  TreeBuilder::Build(description, assets, _root);
}

Node& Template::Root() const {
  if (!_root) throw base::InvalidOperationError("The template '" + Name() + "' is not built yet");
  return *_root;
}

void Template::Kill() {
  MarkDead();
  if (_root) TreeBuilder::Kill(*_root);
}

Node& Instantiate(const Node& original, const base::Ref<Node>& parent) {
  TreeBuilder::Copies copies;
  return TreeBuilder::Plant(TreeBuilder::Clone(original, copies), parent);
}

Component& InstantiateComponent(const Component& original, const base::Ref<Node>& parent) {
  // Cloning skips dead components, so the lookup in `copies` below would find no entry.
  if (!original.IsAlive()) throw base::NullReferenceError("A destroyed component cannot be instantiated");
  TreeBuilder::Copies copies;
  TreeBuilder::Plant(TreeBuilder::Clone(original.GetNode(), copies), parent);
  // The copy comes from the same factory as the original, which makes the callers' casts to its
  // class valid.
  return static_cast<Component&>(*copies.at(&original));
}

}  // namespace tessaly::engine
