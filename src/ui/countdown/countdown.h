#pragma once

#include <memory>

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::ui {

class ICountdownFormatter;

/// Shows the time left until a deadline on its label, refreshed at every whole second of time left. The clock is read
/// anew at each tick, never counted down here: the device may sleep, and its clock may be set.
///
///     - Countdown: {label: text}
///
///     countdown.SetFormatter(std::make_shared<TwoUnitCountdownFormatter>(keys, CountdownTexts::Main()));
///     countdown.Expired.Subscribe(this, &Banner::OnEventOver);
///     countdown.RunUntil(event.FinishTime);
class Countdown final : public engine::Component {
 public:
  /// Once a run, when the time left reaches zero; the label then shows the zero time.
  base::Event<> Expired;

  void Describe(base::Fields& fields) override;

  /// Kept for the next runs. Without one the label shows nothing.
  void SetFormatter(std::shared_ptr<ICountdownFormatter> formatter);
  /// Stops a run in progress and starts one to `deadline`, on `core::ZTime`'s local clock. The label is written at
  /// once; on an active node a deadline already past raises `Expired` before this returns. While the node is inactive
  /// the run waits, and goes on from the clock when it is active again.
  void RunUntil(base::DateTime deadline);
  /// Leaves the label as it is, and raises nothing.
  void Stop();
  bool IsRunning() const { return _running; }
  /// The language changed: the units are read again and the label rewritten at once.
  void RefreshLanguage();

 private:
  void OnCreate() override;
  void OnEnable() override;
  engine::Routine Tick(base::DateTime deadline);
  /// The time left, at least zero.
  base::TimeSpan Show(base::DateTime deadline);

  base::Ref<engine::Label> _label;
  std::shared_ptr<ICountdownFormatter> _formatter;
  engine::RoutineHandle _tick;
  base::DateTime _deadline;
  bool _running = false;
};

}  // namespace tessaly::ui
