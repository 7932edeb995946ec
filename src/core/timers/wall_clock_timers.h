#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaly::core {

/// Says which callback a timer runs, for telling a repeated request from a new one: the object that asked and the
/// name of its operation.
struct TimerKey {
  const void* owner = nullptr;
  std::string operation;

  bool operator==(const TimerKey&) const = default;
};

/// One waiting timer; the caller may keep it to stop it.
struct TimerData {
  base::DateTime TargetTime;
  TimerKey Key;
  std::function<void()> Callback;
  engine::RoutineHandle TimerRoutine;
};

/// Timers at wall-clock times, waiting in real seconds on one object that survives scene loads. A clock moved while the
/// application was away is honoured at the next focus change, when every timer is measured again. A target of kind
/// UTC is measured against the UTC clock, any other against local time.
class WallClockTimers final : public engine::Component {
 public:
  /// Made at the first call; empty while no application runs.
  static base::Ref<WallClockTimers> Instance();

  /// The timer already waiting for the same time and key, if any. A time that has come runs `callback` at once and
  /// gives null.
  std::shared_ptr<TimerData> SetupTimer(base::DateTime targetTime, TimerKey key, std::function<void()> callback);
  /// Its callback does not run. Null and a timer that has fired are ignored.
  void StopTimer(const std::shared_ptr<TimerData>& timer);

  std::size_t Count() const { return _timers.size(); }

  void OnApplicationFocus(bool isFocused) override;

 private:
  static base::DateTime NowFor(base::DateTime target);
  void Arm(const std::shared_ptr<TimerData>& timer);
  engine::Routine Wait(std::weak_ptr<TimerData> timer, double seconds);
  void Fire(const std::shared_ptr<TimerData>& timer);

  std::vector<std::shared_ptr<TimerData>> _timers;
};

}  // namespace tessaly::core
