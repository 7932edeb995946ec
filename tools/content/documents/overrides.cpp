/*
 * Applies changes to a tree of nodes in place. OverrideNode first takes away what `without` names,
 * then goes through the other members: `rect`, `components` and `children` have rules of their
 * own, `override` finds descendants by path and calls OverrideNode on them, and the rest replace
 * the node's member. Short spellings are written out as maps first, so that their members can be
 * changed one by one.
 */
#include "content/documents/overrides.h"

#include <algorithm>
#include <set>
#include <string>

namespace tessaly::content {
namespace {

using base::Value;

Value Placed(Value value, const Value& place) {
  value.SetOrigin(place.Origin());
  return value;
}

/// A bare text is short for a map of one member.
void Spell(Value& value, const std::string& key, Value member) {
  value = Placed(Value::Map{{key, Placed(std::move(member), value)}}, value);
}

// Puts an empty list where the member is missing or null, so even a search can add one to the
// node.
Value::List& ListIn(Value& node, std::string_view key) {
  if (const Value* list = node.Find(key); !list || list->IsNull()) node.Set(key, Value::List());
  return node.Find(key)->AsList();
}

Value::List::iterator FindChild(Value::List& children, std::string_view name) {
  return std::ranges::find_if(children, [&](const Value& child) {
    const Value* childName = child.Find("name");
    if (childName && childName->IsNumber()) return std::to_string(childName->AsInteger()) == name;
    return childName && childName->AsText() == name;
  });
}

// Goes down one name per call: `a/b` finds `a`, then `b` among its children. A slash at the end
// changes nothing, which Remove relies on. `place` serves only to report a missing child.
Value& Descendant(Value& node, std::string_view path, const Value& place) {
  if (path.empty()) return node;
  const std::string_view name = path.substr(0, path.find('/'));
  Value::List& children = ListIn(node, "children");
  const auto child = FindChild(children, name);
  if (child == children.end()) place.Fail("the template has no child '" + std::string(name) + "' there");
  return Descendant(*child, path.substr(std::min(name.size() + 1, path.size())), place);
}

const std::string& TypeOf(const Value& component) {
  if (component.IsText()) return component.AsText();
  if (component.AsMap().size() != 1) component.Fail("a component is `Type` or `Type: {fields}`");
  return component.AsMap().front().first;
}

// Leaves the component as a map of one member, with `Type` alone turned into `Type: {}`, so that
// callers can use AsMap on it afterwards.
Value& FieldsOf(Value& component) {
  const std::string type = TypeOf(component);
  if (component.IsText() || component.At(type).IsNull()) Spell(component, type, Value::Map());
  return component.AsMap().front().second;
}

/// The size survives a change of anchor, except along an axis that now stretches.
void Reanchor(Value& rect, const std::string& anchor) {
  // These go before `size` is looked up, as erasing members can shift the ones behind them.
  for (const char* key : {"anchorMin", "anchorMax", "pivot", "position", "margins"}) TakeMember(rect, key);
  Value* size = rect.Find("size");
  if (!size || !anchor.starts_with("stretch")) return;
  // A size of 40 becomes [40, 40]. From that, `stretch-y` makes [40, 0], `stretch` makes [0, 0],
  // and a name such as `stretch-x`, which is not listed below, makes [0, 40].
  if (size->IsNumber()) *size = Placed(Value::List{*size, *size}, *size);
  const bool keepsWidth = anchor == "stretch-y" || anchor == "stretch-left" || anchor == "stretch-right";
  if (!keepsWidth) size->AsList().at(0) = 0;
  if (keepsWidth || anchor == "stretch") size->AsList().at(1) = 0;
}

void OverrideRect(Value& rect, Value changes) {
  if (rect.IsText()) Spell(rect, "anchor", rect);
  if (changes.IsText()) Spell(changes, "anchor", changes);
  // Has to come before the new members are set, or a position given along with the anchor would be
  // dropped again.
  if (const Value* anchor = changes.Find("anchor")) Reanchor(rect, anchor->AsText());
  for (auto& [key, value] : changes.AsMap()) rect.Set(key, std::move(value));
}

void OverrideComponents(Value::List& components, Value::List changes) {
  // Places in the list that this call has changed or added. Two changes of one type thus go to the
  // first and the second component of that type, and a change that finds none left is appended.
  std::set<std::size_t> changed;
  for (Value& change : changes) {
    const std::optional<Value> replaces = TakeMember(FieldsOf(change), "replaces");
    const std::string& type = replaces ? replaces->AsText() : TypeOf(change);
    std::size_t at = 0;
    while (at < components.size() && (changed.contains(at) || TypeOf(components[at]) != type)) ++at;
    changed.insert(at);
    if (at == components.size()) {
      if (replaces) replaces->Fail("there is no component " + type + " to replace");
      components.push_back(std::move(change));
      continue;
    }
    // The component keeps its place in the list and the fields that the change does not mention,
    // even when it takes on another type below.
    Merge(FieldsOf(components[at]), std::move(FieldsOf(change)));
    components[at].AsMap().front().first = TypeOf(change);
    components[at].SetOrigin(change.Origin());
  }
}

// Each child is placed in the growing list, so `before` can also name one added just now. Adding x
// and y before b to [a, b] gives [a, x, y, b].
void AddChildren(Value::List& children, Value::List added) {
  for (Value& child : added) {
    const std::optional<Value> before = TakeMember(child, "before");
    const auto place = before ? FindChild(children, before->AsText()) : children.end();
    if (before && place == children.end()) before->Fail("the template has no child '" + before->AsText() + "'");
    children.insert(place, std::move(child));
  }
}

void Remove(Value& node, const Value& path) {
  const std::string_view text = path.AsText();
  // Without a slash, rfind gives npos, and adding 1 wraps round to 0: the owner's path is then
  // empty, which means the node itself.
  const std::size_t nameStart = text.rfind('/') + 1;
  const std::string_view name = text.substr(nameStart);
  Value& owner = Descendant(node, text.substr(0, nameStart), path);
  Value::List& children = ListIn(owner, "children");
  // A child wins over a component of the same name. Only the first such child goes, but every
  // component of the type does.
  if (const auto child = FindChild(children, name); child != children.end()) {
    children.erase(child);
  } else if (!std::erase_if(ListIn(owner, "components"), [&](const Value& each) { return TypeOf(each) == name; })) {
    path.Fail("the template has no child or component '" + path.AsText() + "'");
  }
}

}  // namespace

void OverrideNode(Value& node, Value changes) {
  // Done before anything else, wherever it stands in the map, so that it cannot hit children that
  // the same changes add.
  if (const std::optional<Value> without = TakeMember(changes, "without")) {
    for (const Value& path : without->IsList() ? without->AsList() : Value::List{*without}) Remove(node, path);
  }
  for (auto& [key, change] : changes.AsMap()) {
    if (key == "rect" && node.Find(key)) {
      OverrideRect(*node.Find(key), std::move(change));
    } else if (key == "components") {
      OverrideComponents(ListIn(node, key), std::move(change.AsList()));
    } else if (key == "children") {
      AddChildren(ListIn(node, key), std::move(change.AsList()));
    } else if (key == "override") {
      for (auto& [path, nested] : change.AsMap()) {
        Value& descendant = Descendant(node, path, nested);
        OverrideNode(descendant, std::move(nested));
      }
    } else {
      node.Set(key, std::move(change));
    }
  }
}

void Merge(Value& target, Value changes) {
  if (!target.IsMap() || !changes.IsMap()) {
    target = std::move(changes);
    return;
  }
  // A required field that is still missing is the fault of the last one to touch the map.
  target.SetOrigin(changes.Origin());
  for (auto& [key, change] : changes.AsMap()) {
    if (Value* member = target.Find(key)) {
      Merge(*member, std::move(change));
    } else {
      target.Set(key, std::move(change));
    }
  }
}

std::optional<Value> TakeMember(Value& map, std::string_view key) {
  Value* member = map.Find(key);
  if (!member) return std::nullopt;
  Value taken = std::move(*member);
  std::erase_if(map.AsMap(), [&](const auto& each) { return each.first == key; });
  return taken;
}

}  // namespace tessaly::content
