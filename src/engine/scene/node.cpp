// The node's place in the tree, its components and its life. The rectangle is in node_placement.cpp.

#include "engine/scene/node.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/scene/log.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scenes.h"

namespace tessaly::engine {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

// Only a reference that was never set means "no parent". What goes under a dead parent dies with it, instead of being
// left behind as a root.
Node& Node::ParentOrRoot(const base::Ref<Node>& parent) {
  return parent == base::Ref<Node>() ? SceneRoot() : *parent;
}

Node& Node::Create(std::string name, const base::Ref<Node>& parent) {
  // The constructor is private, which rules out `std::make_unique` here.
  return ParentOrRoot(parent).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
}

std::string Node::Path() const {
  // `Parent()` is null just below the world root, so that root's name never shows up in a path.
  return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void Node::SetActive(bool isActive) {
  if (std::exchange(_isActive, isActive) == isActive) return;
  RefreshActivity();
  // The parent hears of a changed flag even when the child's activity in the hierarchy stayed the
  // same, as under an inactive ancestor; `Notify` then does nothing if the parent is inactive.
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

// The flags of the whole subtree are settled before any hook runs, so that a hook sees one consistent state.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->Reconcile();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
  // Without a parent the result is false, which keeps a detached tree inactive whatever its own
  // flags say.
  const bool isActive = _isActive && _parent && _parent->_isActiveInHierarchy;
  // Descendants depend on this node only through this flag, so when it is unchanged the subtree is
  // already right and the walk can stop.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  RequestRedraw();
  for (const auto& component : _components) {
    // Routines end here, before the caller runs any disabled hook.
    if (!isActive) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->PropagateActivity(affected);
}

void Node::Notify(void (Component::*hook)()) {
  // A hook may add components, deactivate the node or kill it. The index survives a reallocation
  // of the vector, and the size and activity are read again on each pass.
  for (std::size_t i = 0; i < _components.size() && IsActiveInHierarchy(); ++i) {
    Component& component = *_components[i];
    if (component._isCreated && component.IsAlive()) RunLogged([&] { (component.*hook)(); });
  }
}

void Node::NotifySubtree(void (Component::*hook)()) {
  Notify(hook);
  for (std::size_t i = 0; i < _children.size() && IsActiveInHierarchy(); ++i) _children[i]->NotifySubtree(hook);
}

Node& Node::Attach(std::unique_ptr<Node> child) {
  child->_parent = this;
  // A dead parent passes its state on: the newcomer is destroyed as it arrives, but still takes
  // its place in the list.
  if (!IsAlive()) child->Destroy();
  return *_children.emplace_back(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = Attach(std::move(child));
  // Size and activity both derive from the parent, so the child must be attached first. Sizes
  // settle before activity, so hooks run on activation find the final rectangle.
  adopted.RefreshSize();
  adopted.RefreshActivity();
  Notify(&Component::OnChildrenChanged);
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  if (!_parent) return nullptr;
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  // Ownership has moved to `self`, so the erased slot is empty and erasing it does not free this
  // node. `_parent` is cleared in the same step, which makes the node a detached tree.
  std::exchange(_parent, nullptr)->_children.erase(place);
  return self;
}

void Node::SetParent(const base::Ref<Node>& parent, Keep keep) {
  Node& next = ParentOrRoot(parent);
  Node* previous = _parent;
  // This comes before the two checks below, so a dead node is left alone without an exception.
  if (&next == previous || !IsAlive()) return;
  if (!previous) throw base::InvalidOperationError("A template cannot be given a parent; instantiate it");
  // `IsInside` also counts the node itself. Without this check the node could end up owning
  // itself, cut off from the scene.
  if (next.IsInside(*this)) throw base::ArgumentError("A node cannot become its own descendant");

  // Must be read while the old parent chain is still in place.
  const Affine world = LocalToWorld();
  next.Attach(Detach());
  _isKeptAcrossScenes = false;
  // Writes the placement directly, without hooks, and needs the new parent attached. It runs
  // before `RefreshSize`, which then works from the restored size delta.
  if (keep == Keep::World) RestoreWorldPlacement(world);
  RequestRedraw();
  RefreshSize();
  RefreshActivity();
  // Hooks start only after the node is attached, so they see the new tree. The subtree hears
  // first, then the old parent, then the new one.
  NotifySubtree(&Component::OnParentChanged);
  previous->Notify(&Component::OnChildrenChanged);
  next.Notify(&Component::OnChildrenChanged);
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw base::ArgumentOutOfRangeError("'" + Path() + "' has no child " + std::to_string(index));
  }
  return *_children[index];
}

std::vector<base::Ref<Node>> Node::Children() const {
  std::vector<base::Ref<Node>> children;
  for (const auto& child : _children) {
    if (child->IsAlive()) children.emplace_back(child.get());
  }
  return children;
}

base::Ref<Node> Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  // For "a/b", `name` is "a" and `rest` is "b". On the last step `name` is "b", and the clamp
  // below keeps the start within the path, so `rest` is empty and the recursion returns the node
  // it reached.
  const std::string_view name = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  if (name == ".") return Find(rest);
  if (name == "..") return Parent() ? Parent()->Find(rest) : nullptr;
  for (const auto& child : _children) {
    if (child->_name != name || !child->IsAlive()) continue;
    // Siblings may share a name, so a failure below one match goes on to the next.
    if (base::Ref<Node> found = child->Find(rest)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  // Dead siblings are counted too, so this agrees with `ChildCount` and `Child`.
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto first = _parent->_children.begin();
  const auto from = first + SiblingIndex();
  // An index out of range moves the node to the nearest end.
  const auto to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
  if (from == to) return;
  // The siblings in between shift by one and keep their order. In A B C D, moving A to index 2
  // gives B C A D; moving D to index 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  if (_isActiveInHierarchy) RequestRedraw();
  _parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

// Only wires the component to its node and records its factory; no hook runs until `Reconcile`.
Component& Node::Attach(Component::Factory factory) {
  Component& component = *_components.emplace_back(factory());
  component._node = this;
  component._factory = factory;
  return component;
}

Component& Node::AddComponent(Component::Factory factory) {
  Component& component = Attach(factory);
  // A component added to a dead node must be dead before `Reconcile` looks at its state.
  if (!IsAlive()) component.Kill();
  component.Reconcile();
  return component;
}

// Tests this node's own components before going further, so the nearest match wins on the way up
// and the first in depth-first order on the way down. Returns null when nothing matches.
Component* Node::First(Scope scope, Filter filter) const {
  for (const auto& component : _components) {
    if (component->IsAlive() && filter(*component)) return component.get();
  }
  if (scope == Scope::Parents) return _parent ? _parent->First(scope, filter) : nullptr;
  if (scope == Scope::Children) {
    for (const auto& child : _children) {
      if (Component* found = child->First(scope, filter)) return found;
    }
  }
  return nullptr;
}

void Node::Collect(Scope scope, Filter filter, std::vector<Component*>& found) const {
  for (const auto& component : _components) {
    if (component->IsAlive() && filter(*component)) found.push_back(component.get());
  }
  if (scope == Scope::Parents && _parent) _parent->Collect(scope, filter, found);
  if (scope == Scope::Children) {
    for (const auto& child : _children) child->Collect(scope, filter, found);
  }
}

void Node::Kill() {
  MarkDead();
  // Reads the raw flag, because `IsActiveInHierarchy()` is already false once the node is marked
  // dead.
  if (_isActiveInHierarchy) RequestRedraw();
  for (const auto& component : _components) component->Kill();
  for (const auto& child : _children) child->Kill();
}

// Unlike `Collect`, this takes dead components as well: `Release` needs them for their last hooks.
void Node::CollectAll(std::vector<Component*>& found) const {
  for (const auto& component : _components) found.push_back(component.get());
  for (const auto& child : _children) child->CollectAll(found);
}

std::unique_ptr<Entity> Node::Release() {
  std::vector<Component*> components;
  CollectAll(components);
  // Two passes, so that every component in the subtree is reconciled before the first one shuts
  // down.
  for (Component* component : components) component->Reconcile();
  for (Component* component : components) component->Shutdown();
  // Saved because `Detach` clears `_parent`. The parent is notified after the removal, so its hook
  // no longer finds this child.
  Node* parent = _parent;
  std::unique_ptr<Node> self = Detach();
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  return self;
}

}  // namespace tessaly::engine
