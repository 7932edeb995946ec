/*
 * Makes trees in two passes. The first creates nodes and components and sets each component's
 * field values aside in a list of Unread; the second reads them, when everything a reference may
 * name exists. Building resolves references by path and then by asset, while cloning maps them
 * through `copies`. Neither puts anything into the scene: Plant and PlantChildren do that
 * afterwards.
 */
#include "engine/scene/tree_builder.h"

#include "base/strict_read.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"

namespace tessaly::engine {
namespace {

using base::ReadStrictly;
using base::Value;

struct AnchorPreset {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// Anchors are fractions of the parent's area with y pointing up, so the top edge is at 1.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
};

const AnchorPreset& FindAnchorPreset(const Value& name) {
  for (const AnchorPreset& preset : kAnchorPresets) {
    if (preset.name == name.AsText()) return preset;
  }
  name.Fail("unknown anchor '" + name.AsText() + "'");
}

struct RectData {
  // Kept as a Value, so that an unknown name can fail through the value that holds it.
  Value anchor = "center";
  std::optional<Vec2> anchorMin, anchorMax, pivot;
  Vec2 size, position;
  Insets margins;

  void Describe(base::Fields& fields) {
    fields.Optional("anchor", anchor);
    fields.Optional("anchorMin", anchorMin);
    fields.Optional("anchorMax", anchorMax);
    fields.Optional("pivot", pivot);
    fields.Optional("size", size);
    fields.Optional("position", position);
    fields.Optional("margins", margins);
  }
};

/// Reads the fields of a component on `node`: a reference is a path in the tree, or else the name of an asset.
class TreeContext final : public base::StrictContext {
 public:
  TreeContext(Node& node, base::ReadContext& assets) : _node(node), _assets(assets) {}

  // For a component on C, inside B, inside A, the path "Icon" is tried from C, then B, then A, and
  // then as an asset. A node that is found but does not fit the target does not end the search.
  // References that are not text go straight to the assets.
  base::Object* Resolve(const Value& reference, const base::RefTarget& target) override {
    if (reference.IsNull()) return nullptr;
    if (reference.IsText()) {
      const std::string& path = reference.AsText();
      // A path that starts with a dot says exactly where it starts.
      for (Node* scope = &_node; scope; scope = path.starts_with('.') ? nullptr : scope->Parent()) {
        if (base::Object* found = Pick(scope->Find(path).Get(), target)) return found;
      }
    }
    return _assets.Resolve(reference, target);
  }

  void CheckKey(std::string_view domain, const Value& key) override { _assets.CheckKey(domain, key); }

 private:
  // The node itself comes before its components, and of several fitting components the first wins.
  static base::Object* Pick(Node* node, const base::RefTarget& target) {
    if (!node || target.accepts(*node)) return node;
    for (const auto& component : node->Components()) {
      if (target.accepts(*component)) return component.get();
    }
    return nullptr;
  }

  Node& _node;
  base::ReadContext& _assets;
};

class CloneContext final : public base::ReadContext {
 public:
  explicit CloneContext(const TreeBuilder::Copies& copies) : _copies(copies) {}

  // What has no entry in `copies`, such as an object outside the cloned tree or null, is kept as
  // it is.
  base::Object* Resolve(const Value& reference, const base::RefTarget& target) override {
    base::Object* original = ReadContext::Resolve(reference, target);
    const auto copy = _copies.find(original);
    return copy == _copies.end() ? original : copy->second;
  }

 private:
  const TreeBuilder::Copies& _copies;
};

}  // namespace

// When reading a field throws, `root` stays set and holds the partly read tree.
void TreeBuilder::Build(const Value& description, base::ReadContext& assets, std::unique_ptr<Node>& root) {
  std::vector<Unread> unread;
  root = BuildNode(description, unread);
  // Gives the nodes their sizes before any component's fields are read.
  root->RefreshSize();
  for (const auto& [component, fields] : unread) {
    TreeContext context(component->GetNode(), assets);
    try {
      base::FromValue(fields, *component, context);
    } catch (const base::ValueError& error) {
      // Puts the component's type before the message and keeps the origin of the faulty value.
      throw base::ValueError(base::TypeName(typeid(*component)) + ": " + error.what(), error.Origin());
    }
  }
}

std::unique_ptr<Node> TreeBuilder::BuildNode(const Value& description, std::vector<Unread>& unread) {
  std::unique_ptr<Node> node(new Node(""));
  const Value* rect = description.Find("rect");
  // Read ahead of the loop, because it replaces the whole placement and would wipe out a scale or
  // rotation set there.
  node->_placement = rect ? ReadRect(*rect) : Node::Placement{.sizeDelta = {}};
  // Matches no size, so that the first refresh reaches every node of the tree.
  node->_size = Vec2::Uniform(NAN);
  for (const auto& [key, value] : description.AsMap()) {
    if (key == "name") {
      node->_name = ReadStrictly<std::string>(value);
    } else if (key == "active") {
      node->_isActive = value.AsBool();
    } else if (key == "scale") {
      node->_placement.scale = ReadStrictly<Vec2>(value);
    } else if (key == "rotation") {
      node->_placement.rotation = ReadStrictly<float>(value);
    } else if (key == "components") {
      for (const Value& component : value.AsList()) unread.push_back(BuildComponent(*node, component));
    } else if (key == "children") {
      for (const Value& child : value.AsList()) node->Attach(BuildNode(child, unread));
    } else if (key != "rect") {
      // Rejects misspelt keys; "rect" is let through because it has been read above.
      value.Fail("a node has no '" + key + "'");
    }
  }
  return node;
}

TreeBuilder::Unread TreeBuilder::BuildComponent(Node& node, const Value& description) {
  const bool hasFields = description.IsMap();
  // The type is the map's only key, so two components need two list entries.
  if (hasFields && description.AsMap().size() != 1) description.Fail("a component is written as Type: {fields}");
  const std::string& type = hasFields ? description.AsMap().front().first : description.AsText();
  const TypeRegistry::Entry* entry = TypeRegistry::Instance().Find(type);
  // Data-asset classes are registered too, but have no `makeComponent` and are refused here.
  if (!entry || !entry->makeComponent) description.Fail("unknown component type '" + type + "'");

  Component& component = node.Attach(entry->makeComponent);
  Value fields = hasFields ? description.AsMap().front().second : Value();
  // A bare type name brings no value of its own for its fields, so they take the origin of the
  // description.
  if (fields.IsNull()) fields.SetOrigin(description.Origin());
  if (const Value* isEnabled = fields.Find("enabled")) {
    component._isEnabled = isEnabled->AsBool();
    // "enabled" applies to every component and is not a field of the class, so it is removed
    // before the fields are read. The flag is taken first, as erasing invalidates `isEnabled`.
    std::erase_if(fields.AsMap(), [](const auto& member) { return member.first == "enabled"; });
  }
  return {&component, std::move(fields)};
}

Node::Placement TreeBuilder::ReadRect(const Value& description) {
  // The short form `rect: top` means the same as `rect: {anchor: top}`.
  const RectData rect = description.IsText() ? RectData{description} : ReadStrictly<RectData>(description);
  const AnchorPreset& preset = FindAnchorPreset(rect.anchor);
  // The default pivot is the middle of the preset's anchors: (0.5, 1) for "top", (0, 0.5) for
  // "stretch-left". It follows the preset even where `anchorMin` or `anchorMax` overrides it.
  Node::Placement placement{rect.anchorMin.value_or(preset.min), rect.anchorMax.value_or(preset.max),
                            rect.pivot.value_or((preset.min + preset.max) / 2), rect.size, rect.position};
  const Vec2 lowMargins{rect.margins.left, rect.margins.bottom};
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    // Where the anchors coincide the axis is not stretched, and its margins are ignored.
    if (placement.anchorMin[axis] == placement.anchorMax[axis]) continue;
    const float total = rect.margins.Total()[axis];
    placement.sizeDelta[axis] -= total;
    // Margins of 10 left and 30 right with a pivot of 0.5 take 40 off the size delta and move the
    // position by 10 - 40 * 0.5 = -10. With a pivot of 0 the move is the full 10. A given size or
    // position is added to, not replaced.
    placement.position[axis] += lowMargins[axis] - total * placement.pivot[axis];
  }
  return placement;
}

std::unique_ptr<Node> TreeBuilder::Clone(const Node& original, Copies& copies) {
  std::vector<Unread> unread;
  std::unique_ptr<Node> root = CloneNode(original, copies, unread);
  // Made after CloneNode has filled `copies`; an earlier lookup could miss a copy and leave a
  // reference on the original.
  CloneContext context(copies);
  for (const auto& [component, fields] : unread) base::FromValue(fields, *component, context);
  return root;
}

std::unique_ptr<Node> TreeBuilder::CloneNode(const Node& original, Copies& copies, std::vector<Unread>& unread) {
  std::unique_ptr<Node> node(new Node(original._name));
  node->_placement = original._placement;
  node->_size = original._size;
  node->_isActive = original._isActive;
  // The map also serves InstantiateComponent, which finds its result there.
  copies[&original] = node.get();
  for (const auto& component : original._components) {
    if (!component->IsAlive()) continue;
    Component& copy = node->Attach(component->_factory);
    copy._isEnabled = component->_isEnabled;
    copies[component.get()] = &copy;
    // Fields travel as values: they are written out here and read into the copy once the whole
    // tree is cloned.
    unread.push_back({&copy, base::ToValue(*component)});
  }
  for (const auto& child : original._children) {
    if (child->IsAlive()) node->Attach(CloneNode(*child, copies, unread));
  }
  return node;
}

Node& TreeBuilder::Plant(std::unique_ptr<Node> tree, const base::Ref<Node>& parent) {
  return Node::ParentOrRoot(parent).Adopt(std::move(tree));
}

// The top node of `tree` never enters the scene; it is destroyed on return, along with its own
// components.
void TreeBuilder::PlantChildren(std::unique_ptr<Node> tree) {
  std::vector<Component*> components;
  for (std::unique_ptr<Node>& child : tree->_children) {
    Node& root = SceneRoot().Attach(std::move(child));
    // Sizes are settled before the hooks, which run in the loop at the end.
    root.RefreshSize();
    root.PropagateActivity(components);
  }
  // Waits until every root is attached, so a hook in the first root can already find nodes in the
  // last.
  for (Component* component : components) component->Reconcile();
}

}  // namespace tessaly::engine
