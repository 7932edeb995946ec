#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "base/object.h"

namespace tessaly::base {

namespace detail {
[[noreturn]] void ThrowBadRef(bool wasSet);
Life LifeOf(const Object* object);
}  // namespace detail

/// Points at an `Object` without owning it. It tests false once the target is dead, can still be followed until the
/// target is freed (after the frame), and throws `NullReferenceError` after that or when it was never set.
/// `T` may be an interface, and may be incomplete where the `Ref` is only declared or copied.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? detail::LifeOf(AsObject(target)) : nullptr) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Address()), _life(other._life) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

  explicit operator bool() const { return _life && *_life == LifeState::Alive; }

  /// The target while it is alive, otherwise null.
  T* Get() const { return *this ? _target : nullptr; }

  T* operator->() const {
    T* target = Address();
    if (!target) detail::ThrowBadRef(_life != nullptr);
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// The target as another class or interface; empty when it is dead or of another kind.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Two references are equal when they were set to the same object, alive or not.
  bool operator==(const Ref& other) const { return _life == other._life; }
  bool operator==(const T* other) const { return other ? Address() == other : !*this; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  friend class Ref;

  T* Address() const { return _life && *_life != LifeState::Freed ? _target : nullptr; }

  T* _target = nullptr;
  Life _life;
};

}  // namespace tessaly::base
