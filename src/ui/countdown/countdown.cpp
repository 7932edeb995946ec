#include "ui/countdown/countdown.h"

#include "core/utils/routine_manager.h"
#include "core/utils/z_time.h"
#include "engine/text/text_graphic.h"
#include "presentation/localization/localization_controller.h"
#include "ui/countdown/countdown_formatter.h"

namespace tessaly::ui {

namespace {
constexpr double kPastTheSecond = 0.001;
}  // namespace

void Countdown::Describe(base::Fields& fields) {
  fields.Required("label", _label);
}

void Countdown::SetFormatter(std::shared_ptr<ICountdownFormatter> formatter) {
  _formatter = std::move(formatter);
}

void Countdown::RunUntil(base::DateTime deadline) {
  Stop();
  _deadline = deadline;
  _running = true;
  // Here rather than at creation: a countdown added in code to an inactive node is created only when it is shown,
  // and an `EverySecond` run goes on before that.
  if (!std::exchange(_followsLanguage, true)) {
    if (const auto texts = presentation::LocalizationControllerBase::Instance()) {
      texts->OnLanguageChange.Subscribe(this, &Countdown::RefreshLanguage);
    }
  }
  if (_formatter) _formatter->Reset();
  if (_ticks == CountdownTicks::EverySecond) {
    const auto host = core::RoutineManager::Instance();
    if (!host) {
      _running = false;
      return;
    }
    _tick = host->StartRoutine(Tick(deadline, _run));
  } else if (IsActiveAndEnabled()) {
    _tick = StartRoutine(Tick(deadline, _run));
  } else {
    Show(deadline);
  }
}

void Countdown::Stop() {
  _tick.Stop();
  _running = false;
  ++_run;
}

void Countdown::RefreshLanguage() {
  if (!_running) return;
  if (_formatter) _formatter->Reset();
  Show(_deadline);
}

void Countdown::OnEnable() {
  // The engine stops a routine with its host; the run goes on from the clock when the host is back.
  if (_ticks == CountdownTicks::WholeSecondsLeft && _running && !_tick.IsRunning()) {
    _tick = StartRoutine(Tick(_deadline, _run));
  }
}

base::TimeSpan Countdown::Show(base::DateTime deadline) {
  base::TimeSpan left = deadline - core::ZTime::Now();
  if (_ticks == CountdownTicks::WholeSecondsLeft) left = std::max(left, base::TimeSpan::Zero());
  if (!_label) return left;
  std::string text;
  if (!_formatter) {
    _label->SetText({});
  } else if (!_formatter->Format(left, text)) {
    _label->SetText(std::move(text));
  } else {
    return left;
  }
  TextChanged.Raise();
  return left;
}

engine::Routine Countdown::Tick(base::DateTime deadline, std::uint64_t run) {
  for (;;) {
    Ticking.Raise();
    if (IsOver(run)) co_return;
    const base::TimeSpan left = Show(deadline);
    if (IsOver(run)) co_return;
    if (left <= base::TimeSpan::Zero()) break;
    if (_ticks == CountdownTicks::EverySecond) {
      const engine::Wait second = engine::RealSeconds(1);
      co_await second;
      continue;
    }
    // Just past the next whole second of time left, where the text changes (the numbers are truncated); never much
    // more than a second, so that a clock set forward or back shows at the next tick.
    const std::int64_t perSecond = base::TimeSpan::FromSeconds(1).Ticks();
    const double untilChange = base::TimeSpan::FromTicks(left.Ticks() % perSecond).TotalSeconds();
    const engine::Wait wait = engine::RealSeconds(untilChange + kPastTheSecond);
    co_await wait;
  }
  _running = false;
  Expired.Raise();
}

}  // namespace tessaly::ui
