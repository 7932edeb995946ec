#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/pools/pool_support.h"

namespace tessaly::core {

/// A pool for a list of varying length: take the object of each index that is shown, then give back the surplus.
/// A reused object keeps its parent and its name.
template <class T>
class ComponentPoolExtended {
 public:
  /// With `cacheInChildren` it adopts the objects that are under `parent` already; with `dontDisable` too, the active
  /// ones among them count as handed out.
  ComponentPoolExtended(base::Ref<T> objectTemplate, base::Ref<engine::Node> parent, bool cacheInChildren,
                        bool dontDisable)
      : _objectTemplate(detail::RequireTemplate(std::move(objectTemplate))), _parent(std::move(parent)) {
    if (!_parent || !cacheInChildren) return;
    for (const base::Ref<T>& object : detail::ObjectsUnder<T>(*_parent)) {
      engine::Node& node = detail::NodeOf(*object);
      if (!dontDisable) node.SetActive(false);
      (node.IsActive() ? _active : _pool).push_back(object);
    }
  }

  /// What is handed out, in that order.
  const std::vector<base::Ref<T>>& Active() const { return _active; }
  const base::Ref<T>& ObjectTemplate() const { return _objectTemplate; }

  /// The handed-out object of that index, untouched; past the end, one more.
  base::Ref<T> GetObject(bool activate, int index) {
    if (index < 0) throw base::ArgumentOutOfRangeError("index");
    return index < std::ssize(_active) ? _active[index] : CreateObject({}, activate);
  }
  base::Ref<T> GetObject(const char* name, bool activate = false) { return CreateObject(name, activate); }
  base::Ref<T> GetObject(std::string name, bool activate = false) { return CreateObject(std::move(name), activate); }
  base::Ref<T> GetObject(bool activate = false) { return CreateObject({}, activate); }

  /// `object` must be alive and handed out; that is not checked.
  void ReturnToPool(base::Ref<T> object) {
    _pool.push_back(object);
    detail::NodeOf(*object).SetActive(false);
    if (const auto found = std::ranges::find(_active, object); found != _active.end()) _active.erase(found);
  }

  /// Takes back all but the first `restCount`, the last one first.
  void ReturnToPool(int restCount) {
    while (std::ssize(_active) > std::max(restCount, 0)) ReturnToPool(_active.back());
  }

  /// Takes a copy, so `Active()` may be passed.
  void ReturnToPool(std::vector<base::Ref<T>> objects) {
    for (const base::Ref<T>& object : objects) ReturnToPool(object);
  }

 private:
  base::Ref<T> CreateObject(std::string name, bool activate) {
    base::Ref<T> object;
    if (_pool.empty()) {
      object = &engine::Instantiate(*_objectTemplate, _parent);
      if (!name.empty()) detail::NodeOf(*object).SetName(std::move(name));
    } else {
      object = _pool.back();
      _pool.pop_back();
    }
    if (activate) detail::NodeOf(*object).SetActive(true);
    _active.push_back(object);
    return object;
  }

  base::Ref<T> _objectTemplate;
  base::Ref<engine::Node> _parent;
  std::vector<base::Ref<T>> _pool;
  std::vector<base::Ref<T>> _active;
};

}  // namespace tessaly::core
