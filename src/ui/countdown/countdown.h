#pragma once

#include <cstdint>
#include <memory>

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaly::engine {
class TextGraphic;
}

namespace tessaly::ui {

class ICountdownFormatter;

/// How a countdown's run steps: a feature's rules choose one.
enum class CountdownTicks {
  /// Just past each whole second of time left, where the text changes, on the countdown's own node: while the node is
  /// inactive the run waits. The formatter is given the time left, at least zero.
  WholeSecondsLeft,
  /// A second of real time apart from the start, on the shared routine host: the run goes on while the node is
  /// inactive, and raises `Expired` there too. The formatter is given the time left as it is, so the last tick, which
  /// comes after the deadline, shows the text of the time past.
  EverySecond,
};

/// Shows the time left until a deadline on its label, refreshed at each tick. The clock is read anew at each tick,
/// never counted down here: the device may sleep, and its clock may be set.
///
///     - Countdown: {label: text}
///
///     countdown.SetFormatter(std::make_shared<TwoUnitCountdownFormatter>(keys, CountdownTexts::Main()));
///     countdown.Expired.Subscribe(this, &Banner::OnEventOver);
///     countdown.RunUntil(event.FinishTime);
class Countdown final : public engine::Component {
 public:
  /// Once a run, when the time left reaches zero or less; the label then shows the last time left.
  base::Event<> Expired;
  /// At each tick before the clock is read. A handler that stops the run ends it there, with nothing shown.
  base::Event<> Ticking;
  /// After the label's text is written anew: at a tick, at the start of a run and on a language change.
  base::Event<> TextChanged;

  void Describe(base::Fields& fields) override;

  /// Kept for the next runs. Without one the label shows nothing.
  void SetFormatter(std::shared_ptr<ICountdownFormatter> formatter);
  /// For a countdown added in code. Without a label the run goes on and writes nothing.
  void SetLabel(base::Ref<engine::TextGraphic> label) { _label = std::move(label); }
  /// Kept for the next runs; `WholeSecondsLeft` until set.
  void SetTicks(CountdownTicks ticks) { _ticks = ticks; }
  /// Stops a run in progress and starts one to `deadline`, on `core::ZTime`'s local clock. The label is written at
  /// once; on an active node, or on the shared host, a deadline already past raises `Expired` before this returns.
  /// Without a shared host (no application runs) `EverySecond` starts nothing.
  void RunUntil(base::DateTime deadline);
  /// Leaves the label as it is, and raises nothing.
  void Stop();
  bool IsRunning() const { return _running; }
  /// The language changed: the units are read again and the label rewritten at once.
  void RefreshLanguage();

 private:
  void OnEnable() override;
  engine::Routine Tick(base::DateTime deadline, std::uint64_t run);
  /// A stop, or a new run, from a handler of this run.
  bool IsOver(std::uint64_t run) const { return !_running || run != _run; }
  /// The time left as the ticks give it to the formatter.
  base::TimeSpan Show(base::DateTime deadline);

  base::Ref<engine::TextGraphic> _label;
  std::shared_ptr<ICountdownFormatter> _formatter;
  CountdownTicks _ticks = CountdownTicks::WholeSecondsLeft;
  engine::RoutineHandle _tick;
  base::DateTime _deadline;
  /// Counts the runs, so that a routine knows when a handler has started another.
  std::uint64_t _run = 0;
  bool _running = false;
  bool _followsLanguage = false;
};

}  // namespace tessaly::ui
