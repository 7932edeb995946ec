#pragma once

#include "engine/scene/node.h"

namespace tessaly::core {

/// A root node with one `T`, by which a client gets its frames. It survives scene loads and ends with its holder.
template <class T>
class HelperNode {
 public:
  explicit HelperNode(std::string name) {
    engine::Node& node = engine::Node::Create(std::move(name));
    node.KeepAcrossScenes();
    _component = &node.AddComponent<T>();
  }
  HelperNode(const HelperNode&) = delete;
  HelperNode& operator=(const HelperNode&) = delete;
  ~HelperNode() {
    if (_component) _component->GetNode().Destroy();
  }

  T& operator*() const { return *_component; }
  T* operator->() const { return &*_component; }

 private:
  base::Ref<T> _component;
};

}  // namespace tessaly::core
