#pragma once

#include <functional>
#include <utility>

#include "base/guard.h"
#include "engine/scene/component.h"

// Running an action later, as a routine of `host`: it never runs once the host is inactive or destroyed. Code without a
// component passes `*RoutineManager::Instance()`, and then has to `Guard` its action. An empty action is no error.

namespace tessaly::core {

/// After `delay` seconds. A delay within a millisecond of zero waits for the next frame; a negative one runs at once.
engine::RoutineHandle InvokeAction(engine::Component& host, base::Action action, float delay, bool isRealTime = false);

/// After the end of a frame has passed `frames` times, the present one first. With 0 or less it runs at once.
engine::RoutineHandle DelayFrames(engine::Component& host, base::Action action, int frames);

namespace detail {

engine::RoutineHandle InvokeWithArguments(engine::Component& host, base::Action action, float delay, bool isRealTime);

template <class... Params, class... Args>
base::Action Bound(std::function<void(Params...)> action, Args... args) {
  return [action = std::move(action), args...] { base::Invoke(action, args...); };
}

}  // namespace detail

/// With arguments, a delay near zero waits only for the end of the present frame.
template <class P, class A>
engine::RoutineHandle InvokeAction(engine::Component& host, std::function<void(P)> action, float delay, A argument,
                                   bool isRealTime) {
  return detail::InvokeWithArguments(host, detail::Bound(std::move(action), argument), delay, isRealTime);
}

template <class P1, class P2, class A1, class A2>
engine::RoutineHandle InvokeAction(engine::Component& host, std::function<void(P1, P2)> action, A1 first, A2 second,
                                   float delay) {
  return detail::InvokeWithArguments(host, detail::Bound(std::move(action), first, second), delay, false);
}

template <class P1, class P2, class P3, class A1, class A2, class A3>
engine::RoutineHandle InvokeAction(engine::Component& host, std::function<void(P1, P2, P3)> action, A1 first, A2 second,
                                   A3 third, float delay) {
  return detail::InvokeWithArguments(host, detail::Bound(std::move(action), first, second, third), delay, false);
}

template <class P, class A>
engine::RoutineHandle DelayFrames(engine::Component& host, std::function<void(P)> action, A argument, int frames) {
  return DelayFrames(host, detail::Bound(std::move(action), argument), frames);
}

}  // namespace tessaly::core
