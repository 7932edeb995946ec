#pragma once

#include <functional>
#include <utility>

#include "core/extensions/delays.h"

namespace tessaly::liveops {

/// The live-ops screens' delayed calls, each a routine of `component` that ends with it.
struct LiveOpsComponentExt {
  /// After the end of the frame has passed `frames` times; at once for 0 or less.
  static engine::RoutineHandle LiveOpsDelayFrames(engine::Component& component, base::Action action, int frames) {
    return core::DelayFrames(component, std::move(action), frames);
  }
  template <class T, class A>
  static engine::RoutineHandle LiveOpsDelayFrames(engine::Component& component, std::function<void(T)> action, A arg,
                                                  int frames) {
    return core::DelayFrames(component, std::move(action), std::move(arg), frames);
  }

  /// After `delay` seconds; near 0 the next frame, below 0 at once.
  static engine::RoutineHandle LiveOpsInvokeDelay(engine::Component& component, base::Action action, float delay,
                                                  bool isRealTime) {
    return core::InvokeAction(component, std::move(action), delay, isRealTime);
  }
  /// With arguments a delay near 0 waits only for the end of this frame.
  template <class T, class A>
  static engine::RoutineHandle LiveOpsInvokeDelay(engine::Component& component, std::function<void(T)> action, A arg,
                                                  float delay, bool isRealTime) {
    return core::InvokeAction(component, std::move(action), delay, std::move(arg), isRealTime);
  }
  template <class T1, class T2, class A1, class A2>
  static engine::RoutineHandle LiveOpsInvokeDelay(engine::Component& component, std::function<void(T1, T2)> action,
                                                  A1 first, A2 second, float delay) {
    return core::InvokeAction(component, std::move(action), std::move(first), std::move(second), delay);
  }
  template <class T1, class T2, class T3, class A1, class A2, class A3>
  static engine::RoutineHandle LiveOpsInvokeDelay(engine::Component& component, std::function<void(T1, T2, T3)> action,
                                                  A1 first, A2 second, A3 third, float delay) {
    return core::InvokeAction(component, std::move(action), std::move(first), std::move(second), std::move(third),
                              delay);
  }
};

}  // namespace tessaly::liveops
