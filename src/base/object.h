#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace tessaly::base {

/// An object is first alive, then dead (destroyed, its memory still readable), then freed.
enum class LifeState : std::uint8_t { Alive, Dead, Freed };

/// Outlives its object, so that references can ask what became of it.
using Life = std::shared_ptr<const std::atomic<LifeState>>;

/// Anything that a `Ref`, a `Guard`, an event subscription, a routine or a tween can be tied to: nodes, components and
/// assets, and also services and controllers. Interfaces do not derive from it; their implementations do, once.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return *_life == LifeState::Alive; }
  Life GetLife() const { return _life; }

 protected:
  /// From here on references test false and guarded callbacks do nothing.
  void MarkDead() { *_life = LifeState::Dead; }

 private:
  std::shared_ptr<std::atomic<LifeState>> _life = std::make_shared<std::atomic<LifeState>>(LifeState::Alive);
};

/// The `Object` behind a pointer to a class or to one of its interfaces; null when there is none.
template <class T>
Object* AsObject(const T* pointer) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return const_cast<T*>(pointer);
  } else {
    return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
  }
}

/// Shares ownership of an object that a `std::shared_ptr` holds, to keep it for the length of a call. For any other
/// object the result is empty.
template <class T>
std::shared_ptr<T> Pin(T* pointer) {
  std::shared_ptr<Object> owner = AsObject(pointer)->weak_from_this().lock();
  return owner ? std::shared_ptr<T>(std::move(owner), pointer) : nullptr;
}

}  // namespace tessaly::base
