#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/template.h"

namespace tessaly::awards {

/// What a `Pooling` asks of its objects.
class IPooling {
 public:
  virtual ~IPooling() = default;
  virtual std::string objectName() const = 0;
  virtual bool isUsing() const = 0;
  virtual void OnCollect() = 0;
  virtual void OnRelease() = 0;
};

/// A pooled component whose node is active exactly while it is in use.
class PoolingObject : public engine::Component, public IPooling {
 public:
  std::string objectName() const override { return GetNode().Name(); }
  bool isUsing() const override { return _isUsing; }
  void OnCollect() override { SetUsing(true); }
  void OnRelease() override { SetUsing(false); }

 private:
  void SetUsing(bool isUsing) {
    _isUsing = isUsing;
    GetNode().SetActive(isUsing);
  }

  bool _isUsing = false;
};

/// Copies of one template, which stay under their parent whether in use or not. It only grows.
template <std::derived_from<IPooling> T>
class Pooling {
 public:
  bool CreateMoreIfNeeded = true;
  base::Event<T&> OnObjectCreationCallBack;

  void Initialize(base::Ref<T> original, base::Ref<engine::Node> parent) { Initialize(0, original, parent); }
  /// Starts anew with `amount` objects, which are in use if `startState`.
  void Initialize(int amount, base::Ref<T> original, base::Ref<engine::Node> parent, engine::Vec2 startPosition = {},
                  bool startState = false) {
    _referenceObject = std::move(original);
    _mParent = std::move(parent);
    _mStartPos = startPosition;
    _objects.clear();
    for (int index = 0; index < amount; ++index) startState ? Create().OnCollect() : Create().OnRelease();
  }

  /// The first free object, or a new one; empty when there is none and none may be made.
  base::Ref<T> Collect(const base::Ref<engine::Node>& parent = nullptr, std::optional<engine::Vec2> position = {},
                       bool localPosition = true) {
    const auto free = std::ranges::find_if(_objects, [](const auto& object) { return !object->isUsing(); });
    if (free == _objects.end() && !CreateMoreIfNeeded) return nullptr;
    T& object = free == _objects.end() ? Create() : **free;
    engine::Node& node = object.GetNode();
    node.SetParent(parent ? parent : _mParent, engine::Keep::Local);
    const engine::Vec2 place = position.value_or(_mStartPos);
    localPosition ? node.SetLocalPosition(place) : node.SetWorldPosition(place);
    object.OnCollect();
    return &object;
  }

  void Release(const base::Ref<T>& object) {
    if (object) object->OnRelease();
  }

  std::vector<base::Ref<T>> GetAllWithState(bool active) const {
    std::vector<base::Ref<T>> found = _objects;
    std::erase_if(found, [active](const auto& object) { return object->isUsing() != active; });
    return found;
  }

 private:
  T& Create() {
    T& object = engine::Instantiate(*_referenceObject, _mParent);
    object.GetNode().SetLocalPosition(_mStartPos);
    _objects.push_back(&object);
    OnObjectCreationCallBack.Raise(object);
    return object;
  }

  std::vector<base::Ref<T>> _objects;
  base::Ref<engine::Node> _mParent;
  engine::Vec2 _mStartPos;
  base::Ref<T> _referenceObject;
};

}  // namespace tessaly::awards
