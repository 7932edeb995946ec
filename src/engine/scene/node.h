#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// What stays the same when a node gets a new parent.
enum class Keep { Local, World };

enum class Edge { Left, Right, Top, Bottom };

/// A rectangle in the scene tree. It owns its children and components. y points up, and every value is right
/// immediately after a change.
class Node final : public Entity {
 public:
  /// An active node of 100 by 100 at its parent's centre; without a parent, a root of the scene.
  static Node& Create(std::string name, const base::Ref<Node>& parent = nullptr);
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;

  bool IsActive() const { return _isActive; }
  /// False also for a dead node, and inside a template.
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy && IsAlive(); }
  void SetActive(bool isActive);

  // The tree. Sibling order is draw and layout order. Destroyed children count until the end of the frame.

  /// Null for a root.
  Node* Parent() const { return _parent && !_parent->_isWorldRoot ? _parent : nullptr; }
  /// Makes it the last child; null makes it a root. Nothing happens when that is its parent already.
  void SetParent(const base::Ref<Node>& parent, Keep keep);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const;
  /// A snapshot of the live children, safe to walk while they change.
  std::vector<base::Ref<Node>> Children() const;
  /// The live descendant at a path of names, in which "." and ".." mean what they do for files.
  base::Ref<Node> Find(std::string_view path) const;
  /// Also true for the node itself.
  bool IsInside(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Lets this root survive scene loads.
  void KeepAcrossScenes() { _isKeptAcrossScenes = true; }

  // Components, found by class, base or interface. Dead ones are passed over; inactive and disabled ones are not.

  /// On an active node, the created and enabled hooks run inside the call.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(&MakeComponent<T>));
  }
  Component& AddComponent(Component::Factory factory);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  base::Ref<T> GetComponent() const {
    return dynamic_cast<T*>(First(Scope::Self, &Is<T>));
  }
  /// Depth first, this node included.
  template <class T>
  base::Ref<T> GetComponentInChildren() const {
    return dynamic_cast<T*>(First(Scope::Children, &Is<T>));
  }
  /// Nearest first, this node included.
  template <class T>
  base::Ref<T> GetComponentInParent() const {
    return dynamic_cast<T*>(First(Scope::Parents, &Is<T>));
  }
  template <class T>
  std::vector<base::Ref<T>> GetComponents() const {
    return All<T>(Scope::Self);
  }
  template <class T>
  std::vector<base::Ref<T>> GetComponentsInChildren() const {
    return All<T>(Scope::Children);
  }
  template <class T>
  std::vector<base::Ref<T>> GetComponentsInParent() const {
    return All<T>(Scope::Parents);
  }

  // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.

  Vec2 AnchorMin() const { return _placement.anchorMin; }
  Vec2 AnchorMax() const { return _placement.anchorMax; }
  Vec2 Pivot() const { return _placement.pivot; }
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return _placement.sizeDelta; }
  /// The pivot, measured from the matching point between the anchors.
  Vec2 AnchoredPosition() const { return _placement.position; }
  /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  Vec2 Size() const { return _size; }
  /// In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-_size.x * Pivot().x, -_size.y * Pivot().y, _size.x, _size.y}; }

  void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
  void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchoredPosition(Vec2 position);
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);
  /// These two keep the anchors as they are.
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);
  /// Anchors the node to one edge of its parent, `inset` away from it.
  void SetInsetFromEdge(Edge edge, float inset, float size);
  /// Makes it cover its parent.
  void Stretch();

  // Position, scale and rotation, all about the pivot.

  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Vec2 Scale() const { return _placement.scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2::Uniform(scale)); }
  /// The product of the scales from the root down.
  Vec2 WorldScale() const;
  /// Degrees, counter-clockwise.
  float Rotation() const { return _placement.rotation; }
  void SetRotation(float degrees);
  /// Kept for callers that count in three dimensions; neither changes the picture.
  float Depth() const { return _placement.depth; }
  void SetDepth(float depth) { _placement.depth = depth; }
  float DepthScale() const { return _placement.depthScale; }
  void SetDepthScale(float scale) { _placement.depthScale = scale; }

  Affine LocalToParent() const { return Affine::Compose(LocalPosition(), Rotation(), Scale()); }
  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }
  /// The local bottom-left, top-left, top-right and bottom-right corners, transformed.
  std::array<Vec2, 4> WorldCorners() const;

 private:
  friend class Component;
  friend class TreeBuilder;
  friend class World;

  enum class Scope { Self, Children, Parents };
  using Filter = bool (*)(const Component&);

  struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float depth = 0;
    float depthScale = 1;

    bool operator==(const Placement&) const = default;
  };

  explicit Node(std::string name);
  static Node& ParentOrRoot(const base::Ref<Node>& parent);

  template <class T>
  static bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  template <class T>
  std::vector<base::Ref<T>> All(Scope scope) const {
    std::vector<Component*> found;
    Collect(scope, &Is<T>, found);
    std::vector<base::Ref<T>> result;
    for (Component* component : found) result.push_back(dynamic_cast<T*>(component));
    return result;
  }
  Component* First(Scope scope, Filter filter) const;
  void Collect(Scope scope, Filter filter, std::vector<Component*>& found) const;

  void Kill() override;
  std::unique_ptr<Entity> Release() override;
  Component& Attach(Component::Factory factory);
  Node& Attach(std::unique_ptr<Node> child);
  /// Attaches a tree that was outside the scene, and runs its hooks.
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void CollectAll(std::vector<Component*>& found) const;
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void Notify(void (Component::*hook)());
  void NotifySubtree(void (Component::*hook)());

  void Place(const Placement& placement);
  template <class T>
  void Place(T Placement::*field, T value);
  void RefreshSize();
  void PropagateSize(std::vector<Node*>& resized);
  void RestoreWorldPlacement(const Affine& world);
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Placement _placement;
  Vec2 _size = _placement.sizeDelta;
  bool _isActive = true;
  bool _isActiveInHierarchy = false;
  bool _isWorldRoot = false;
  bool _isKeptAcrossScenes = false;
};

}  // namespace tessaly::engine
