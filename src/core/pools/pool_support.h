#pragma once

#include <type_traits>
#include <vector>

#include "base/errors.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

// What the two pools share. Both hold either nodes or the components of one class.

namespace tessaly::core::detail {

inline engine::Node& NodeOf(engine::Node& node) {
  return node;
}

inline engine::Node& NodeOf(engine::Component& component) {
  return component.GetNode();
}

template <class T>
base::Ref<T> RequireTemplate(base::Ref<T> objectTemplate) {
  if (!objectTemplate) throw base::ArgumentError("A pool needs a template");
  return objectTemplate;
}

/// Depth first, inactive ones included. Of nodes, `parent` itself is left out.
template <class T>
std::vector<base::Ref<T>> ObjectsUnder(const engine::Node& parent) {
  if constexpr (std::is_same_v<T, engine::Node>) {
    std::vector<base::Ref<T>> nodes;
    for (const base::Ref<T>& child : parent.Children()) {
      nodes.push_back(child);
      for (base::Ref<T>& descendant : ObjectsUnder<T>(*child)) nodes.push_back(std::move(descendant));
    }
    return nodes;
  } else {
    return parent.GetComponentsInChildren<T>();
  }
}

}  // namespace tessaly::core::detail
