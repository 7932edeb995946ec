#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/pools/pool_support.h"

namespace tessaly::core {

/// Recycles copies of a template. Free objects stay in the scene, inactive, and must not be destroyed by others; the
/// pool keeps no record of those it has handed out.
template <class T>
class ComponentPool {
 public:
  /// With `cacheInChildren` the objects that are under `parent` already become the first to be handed out.
  ComponentPool(base::Ref<T> objectTemplate, base::Ref<engine::Node> parent, bool cacheInChildren = false)
      : _objectTemplate(detail::RequireTemplate(std::move(objectTemplate))), _parent(std::move(parent)) {
    if (!_parent || !cacheInChildren) return;
    _pool = detail::ObjectsUnder<T>(*_parent);
    std::ranges::reverse(_pool);
    for (const base::Ref<T>& object : _pool) detail::NodeOf(*object).SetActive(false);
  }

  /// Without `activate` a reused object is inactive, and a new one is as the template. An empty name changes nothing.
  base::Ref<T> GetObject(const base::Ref<engine::Node>& parent, std::string name = {}, bool activate = false) {
    base::Ref<T> object;
    if (_pool.empty()) {
      object = &engine::Instantiate(*_objectTemplate, parent);
    } else {
      object = _pool.back();
      _pool.pop_back();
      detail::NodeOf(*object).SetParent(parent, engine::Keep::Local);
    }
    if (!name.empty()) detail::NodeOf(*object).SetName(std::move(name));
    if (activate) detail::NodeOf(*object).SetActive(true);
    return object;
  }
  base::Ref<T> GetObject(const char* name, bool activate = false) { return GetObject(_parent, name, activate); }
  base::Ref<T> GetObject(std::string name, bool activate = false) {
    return GetObject(_parent, std::move(name), activate);
  }
  base::Ref<T> GetObject(engine::Node* parent) { return GetObject(parent, {}, false); }
  base::Ref<T> GetObject(bool activate = false) { return GetObject(_parent, {}, activate); }

  /// Deactivates the object where it is, which ends its routines. One that is dead or free already is ignored.
  void ReturnToPool(const base::Ref<T>& object) {
    if (!object || std::ranges::find(_pool, object) != _pool.end()) return;
    _pool.push_back(object);
    detail::NodeOf(*object).SetActive(false);
  }

  void ReturnToPool(std::vector<base::Ref<T>> objects) {
    for (const base::Ref<T>& object : objects) ReturnToPool(object);
  }

 private:
  base::Ref<T> _objectTemplate;
  base::Ref<engine::Node> _parent;
  std::vector<base::Ref<T>> _pool;
};

}  // namespace tessaly::core
