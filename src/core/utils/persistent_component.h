#pragma once

#include "base/errors.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"

namespace tessaly::core {

/// What `PersistentComponent` has made, if anything; for clean-up code, which must not make a new one.
template <class T>
base::Ref<T>& ExistingComponent() {
  static base::Ref<T> instance;
  return instance;
}

/// The one `T`, on a root node named after its class that survives scene loads. It is made at the first call, and again
/// if it has been destroyed. Empty while no application runs.
template <class T>
base::Ref<T> PersistentComponent() {
  base::Ref<T>& instance = ExistingComponent<T>();
  if (!instance && engine::Application::Exists()) {
    engine::Node& node = engine::Node::Create(base::TypeName(typeid(T)));
    node.KeepAcrossScenes();
    instance = &node.AddComponent<T>();
  }
  return instance;
}

}  // namespace tessaly::core
