#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/ref.h"

namespace tessaly::base {

/// Names one subscription. The default value names none.
enum class EventToken : std::uint64_t {};

namespace detail {

/// The part of `Event` that does not depend on the arguments.
class HandlerList {
 public:
  /// Removes one subscription; a token that is unknown here is ignored.
  void Unsubscribe(EventToken token);

  /// Removes every subscription made with `owner`.
  template <class Owner>
  void UnsubscribeAll(const Owner* owner) {
    RemoveOwner(AsObject(owner));
  }

  void Clear() { _entries.clear(); }
  bool HasHandlers() const;

 protected:
  using MethodId = std::array<unsigned char, 2 * sizeof(void*)>;

  template <class Method>
  static MethodId IdOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), &method, sizeof method);
    return id;
  }

  EventToken Add(Object* owner, MethodId method, std::shared_ptr<void> handler);
  void RemoveMethod(const Object* owner, MethodId method);

  /// Passes each handler of a snapshot to `call`, skipping those whose owner is gone by then.
  void ForEach(void (*call)(void* handler, void* context), void* context) const;

 private:
  struct Entry {
    EventToken token;
    bool isOwned;
    Ref<Object> owner;
    MethodId method;
    std::shared_ptr<void> handler;

    bool IsLive() const { return !isOwned || owner; }
  };

  void RemoveOwner(const Object* owner);

  std::vector<Entry> _entries;
};

}  // namespace detail

/// A multicast notification. `Raise` calls a snapshot of the handlers in subscription order, so a handler may
/// subscribe, unsubscribe or destroy the event itself. An exception skips the later handlers and reaches the raiser.
/// One thread at a time.
template <class... Args>
class Event : public detail::HandlerList {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerList::Unsubscribe;

  /// For a handler that captures nothing that can die before the event.
  EventToken Subscribe(Handler handler) { return Add(nullptr, {}, std::make_shared<Handler>(std::move(handler))); }

  /// `callback` is a lambda or a method of `owner`. It is dropped when `owner` is gone.
  template <class Owner, class Callback>
  EventToken Subscribe(Owner* owner, Callback callback) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      Handler handler = [owner, callback](Args... args) { (owner->*callback)(args...); };
      return Add(AsObject(owner), IdOf(callback), std::make_shared<Handler>(std::move(handler)));
    } else {
      return Add(AsObject(owner), {}, std::make_shared<Handler>(std::move(callback)));
    }
  }

  /// Removes the latest subscription of this pair, if there is one.
  template <class Owner, class Method>
  void Unsubscribe(const Owner* owner, Method method) {
    RemoveMethod(AsObject(owner), IdOf(method));
  }

  void Raise(Args... args) const {
    auto call = [&](void* handler) { (*static_cast<Handler*>(handler))(args...); };
    ForEach([](void* handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
  }
};

}  // namespace tessaly::base
