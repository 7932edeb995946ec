#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "base/errors.h"
#include "base/ref.h"

namespace tessaly::engine {

/// Keeps scene objects for reuse. It neither shows nor hides them, and passes over any that died while waiting.
template <class T>
class ObjectPool {
 public:
  /// Only `create` is required.
  struct Settings {
    std::function<base::Ref<T>()> create;
    std::function<void(T&)> onTake;
    std::function<void(T&)> onReturn;
    /// For an object that comes back to a full pool, after `onReturn`.
    std::function<void(T&)> onDiscard;
    std::size_t initialCapacity = 10;
    std::size_t maxKept = 10000;
  };

  explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
    _waiting.reserve(_settings.initialCapacity);
  }

  /// The object returned last, or else a new one.
  base::Ref<T> Take() {
    base::Ref<T> object;
    for (; !object && !_waiting.empty(); _waiting.pop_back()) object = _waiting.back();
    if (!object) object = _settings.create();
    if (_settings.onTake) _settings.onTake(*object);
    return object;
  }

  /// Throws `base::InvalidOperationError` when the object is waiting already.
  void Return(base::Ref<T> object) {
    if (!object) return;
    if (std::ranges::find(_waiting, object) != _waiting.end()) {
      throw base::InvalidOperationError("the object has already been returned to its pool");
    }
    if (_settings.onReturn) _settings.onReturn(*object);
    if (_waiting.size() < _settings.maxKept) {
      _waiting.push_back(std::move(object));
    } else if (_settings.onDiscard) {
      _settings.onDiscard(*object);
    }
  }

  std::size_t WaitingCount() const { return _waiting.size(); }

 private:
  Settings _settings;
  std::vector<base::Ref<T>> _waiting;
};

}  // namespace tessaly::engine
