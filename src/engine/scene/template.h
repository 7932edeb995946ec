#pragma once

#include <concepts>
#include <memory>

#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace tessaly::engine {

/// A tree of nodes outside the scene, which is never active and serves to be copied. A `Ref` field that names a
/// template points at its root, or at a component of its root.
///
/// In data, a node is a map of:
///
///     name        text
///     active      true unless given
///     rect        an anchor name, or a map of:
///       anchor    center (the default), top, bottom, left, right, top-left, top-right, bottom-left, bottom-right,
///                 stretch, stretch-x, stretch-y, stretch-top, stretch-bottom, stretch-left or stretch-right;
///                 the pivot lies on the same side
///       anchorMin, anchorMax, pivot    override what the name gives
///       size      the size delta, 0 unless given
///       position  the anchored position
///       margins   distances from the anchors along the stretched axes
///     scale, rotation
///     components  a list of `Type` or `{Type: {field: value, enabled: false}}`
///     children    a list of nodes
///
/// A reference is a path of node names. It is tried from the component's own node ("."), then from each ancestor in
/// turn, and when no node fits it is taken as the name of an asset.
class Template final : public Asset {
 public:
  /// `assets` resolves the references that lead out of the tree and checks keys. Throws `base::ValueError`.
  void Build(const base::Value& description, base::ReadContext& assets);

  Node& Root() const;

 private:
  void Kill() override;

  std::unique_ptr<Node> _root;
};

/// Copies a template's tree or a live subtree to the end of `parent`'s children (or the scene's roots), with the same
/// local values and active flag. References inside the copy point into the copy. The created and enabled hooks of
/// active nodes run before it returns.
Node& Instantiate(const Node& original, const base::Ref<Node>& parent = nullptr);

/// As above, for the node of `original`; returns the copy of that component.
Component& InstantiateComponent(const Component& original, const base::Ref<Node>& parent);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, const base::Ref<Node>& parent = nullptr) {
  return static_cast<T&>(InstantiateComponent(original, parent));
}

}  // namespace tessaly::engine
