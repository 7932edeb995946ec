#include "engine/layout/layout_element_component.h"

#include "engine/scene/node.h"

namespace tessaly::engine {

void LayoutElement::Describe(base::Fields& fields) {
  fields.Optional("minWidth", _width.minimum);
  fields.Optional("minHeight", _height.minimum);
  fields.Optional("preferredWidth", _width.preferred);
  fields.Optional("preferredHeight", _height.preferred);
  fields.Optional("flexibleWidth", _width.flexible);
  fields.Optional("flexibleHeight", _height.flexible);
  fields.Optional("priority", _priority);
  fields.Optional("ignoreLayout", _ignoreLayout);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (std::exchange(_ignoreLayout, ignore) != ignore) MarkDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
  if (std::exchange(_priority, priority) != priority) MarkDirty();
}

void LayoutElement::SetSize(float& field, float value) {
  if (std::exchange(field, value) != value) MarkLayoutDirty(GetNode());
}

void LayoutElement::MarkDirty() {
  Node& node = GetNode();
  MarkLayoutDirty(node);
  // A mark does not climb from an ignored node, but the group must hear that it has lost the node.
  if (_ignoreLayout && node.Parent()) MarkLayoutDirty(*node.Parent());
}

}  // namespace tessaly::engine
