#include "ui/countdown/countdown.h"

#include "core/utils/z_time.h"
#include "engine/text/label.h"
#include "presentation/localization/localization_controller.h"
#include "ui/countdown/countdown_formatter.h"

namespace tessaly::ui {

namespace {
constexpr double kPastTheSecond = 0.001;
}  // namespace

void Countdown::Describe(base::Fields& fields) {
  fields.Required("label", _label);
}

void Countdown::OnCreate() {
  if (const auto texts = presentation::LocalizationControllerBase::Instance()) {
    texts->OnLanguageChange.Subscribe(this, &Countdown::RefreshLanguage);
  }
}

void Countdown::SetFormatter(std::shared_ptr<ICountdownFormatter> formatter) {
  _formatter = std::move(formatter);
}

void Countdown::RunUntil(base::DateTime deadline) {
  Stop();
  _deadline = deadline;
  _running = true;
  if (_formatter) _formatter->Reset();
  if (IsActiveAndEnabled()) {
    _tick = StartRoutine(Tick(deadline));
  } else {
    Show(deadline);
  }
}

void Countdown::Stop() {
  _tick.Stop();
  _running = false;
}

void Countdown::RefreshLanguage() {
  if (!_running) return;
  if (_formatter) _formatter->Reset();
  Show(_deadline);
}

void Countdown::OnEnable() {
  // The engine stops a routine with its host; the run goes on from the clock when the host is back.
  if (_running && !_tick.IsRunning()) _tick = StartRoutine(Tick(_deadline));
}

base::TimeSpan Countdown::Show(base::DateTime deadline) {
  const base::TimeSpan left = std::max(deadline - core::ZTime::Now(), base::TimeSpan::Zero());
  std::string text;
  if (!_formatter) {
    _label->SetText({});
  } else if (!_formatter->Format(left, text)) {
    _label->SetText(std::move(text));
  }
  return left;
}

engine::Routine Countdown::Tick(base::DateTime deadline) {
  for (;;) {
    const base::TimeSpan left = Show(deadline);
    if (left <= base::TimeSpan::Zero()) break;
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
