#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "base/ref.h"

namespace tessaly::base {

/// A callback without arguments. It may be empty; see `Invoke`.
using Action = std::function<void()>;

/// Calls `callback` unless it is empty. It calls a copy, so the callback may replace or drop the original.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// Wraps a lambda, or a method of `owner`, so that it does nothing once `owner` is gone. A shared owner is pinned for
/// the length of the call.
///
///     request.onDone = Guard(this, [this](int code) { Show(code); });
///     request.onFailed = Guard(this, &Downloader::Retry);
template <class Owner, class Callback>
auto Guard(Owner* owner, Callback callback) {
  return [ref = Ref<Owner>(owner), callback = std::move(callback)](auto&&... args) mutable -> void {
    Owner* target = ref.Get();
    if (!target) return;
    const auto pin = Pin(target);
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      (target->*callback)(std::forward<decltype(args)>(args)...);
    } else {
      callback(std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace tessaly::base
