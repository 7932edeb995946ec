#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <vector>

#include "base/date_time.h"
#include "base/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaly::core {

/// What a wall-clock timer runs. Two callbacks are the same when they name the same owner and method; one made from a
/// bare action is the same as no other.
struct TimerCallback {
  base::Action action;
  const void* owner = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};

  TimerCallback() = default;
  template <class Callback>
  requires(std::invocable<Callback&> && !std::same_as<std::decay_t<Callback>, TimerCallback>)
      TimerCallback(Callback callback)
      : action(std::move(callback)) {}

  /// Does nothing once `owner` is gone.
  template <class Owner>
  static TimerCallback Of(Owner* owner, void (Owner::*callback)()) {
    static_assert(sizeof(callback) == sizeof(TimerCallback::method));
    TimerCallback result(base::Guard(owner, callback));
    result.owner = owner;
    std::memcpy(result.method.data(), &callback, sizeof callback);
    return result;
  }

  bool IsSameAs(const TimerCallback& other) const { return owner && owner == other.owner && method == other.method; }
};

/// One pending timer, as its caller holds it. Inert once it has fired or been stopped.
struct TimerData {
  engine::RoutineHandle TimerRoutine;
  /// The local wall-clock time at which it is due.
  base::DateTime TargetTime;
  TimerCallback Callback;
};
using TimerHandle = std::shared_ptr<TimerData>;

/// The one wall-clock timer service of the timed features: a callback at a local date-time (an event's start or end, a
/// countdown's end), on a root object that survives scene loads. It waits in real seconds and checks every pending
/// timer against the wall clock again whenever the application gains or loses focus, and whenever a feature calls
/// `UpdateAllTimers` (as at a new session), so that a timer that fell due while the device slept, or after the clock
/// moved, fires at the next such moment. Nothing polls: a pending timer costs one wait.
class WallClockTimers final : public engine::Component {
 public:
  /// Made at the first call; empty while no application runs.
  static base::Ref<WallClockTimers> Instance();

  /// The pending timer of the same target and callback when there is one. A target at or before now runs the callback
  /// at once and gives none.
  TimerHandle SetupTimer(base::DateTime targetTime, TimerCallback callback);
  /// None is ignored; a stopped timer never runs, not even from a re-check pass under way.
  void StopTimer(const TimerHandle& data);
  /// Runs what is due and waits anew for the rest, in the order the timers were set up. Callbacks may stop other
  /// timers, which then do not run in this pass, or set up new ones, which keep their own wait.
  void UpdateAllTimers();

  std::size_t PendingCount() const { return _timers.size(); }

 protected:
  void OnCreate() override;
  void OnApplicationFocus(bool isFocused) override;

 private:
  void StartWait(const TimerHandle& timer);
  engine::Routine Wait(TimerHandle timer, double seconds);
  void Remove(std::vector<TimerHandle>& timers, const TimerHandle& timer);

  std::vector<TimerHandle> _timers;
  bool _isUpdating = false;
  std::vector<TimerHandle> _updateTimers;
};

}  // namespace tessaly::core
