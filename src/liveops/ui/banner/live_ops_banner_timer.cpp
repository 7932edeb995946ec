#include "liveops/ui/banner/live_ops_banner_timer.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "presentation/labels/localized_text_font.h"
#include "ui/countdown/countdown.h"
#include "ui/countdown/countdown_formatter.h"

namespace tessaly::liveops {

void LiveOpsBannerTimer::Describe(base::Fields& fields) {
  fields.Optional("timerText", _timerText);
  fields.Optional("localizedFont", _localizedFont);
  fields.Optional("rootRt", _rootRt);
  fields.Optional("textRt", _textRt);
  fields.Optional("additionalWidth", _additionalWidth);
}

void LiveOpsBannerTimer::OnDestroy() {
  StopTimer();
}

namespace {

/// The live-ops timer format, written anew at every tick.
class LiveOpsTimerText final : public ui::ICountdownFormatter {
 public:
  void Reset() override {}
  bool Format(base::TimeSpan left, std::string& result) override {
    result = LiveOpsLocalization::FormatTimer(left);
    return false;
  }
};

}  // namespace

ui::Countdown& LiveOpsBannerTimer::Countdown() {
  if (!_timer) {
    ui::Countdown& countdown = GetNode().AddComponent<ui::Countdown>();
    countdown.SetLabel(_timerText);
    countdown.SetTicks(ui::CountdownTicks::EverySecond);
    countdown.SetFormatter(std::make_shared<LiveOpsTimerText>());
    countdown.TextChanged.Subscribe(this, &LiveOpsBannerTimer::OnTextChanged);
    countdown.Expired.Subscribe(this, &LiveOpsBannerTimer::OnCountdownExpired);
    _timer = base::Ref<ui::Countdown>(&countdown);
  }
  return *_timer;
}

void LiveOpsBannerTimer::StartTimer(base::DateTime finishDate) {
  StopTimer();
  if (_rootRt) _rootRt->SetActive(true);
  _finishTime = finishDate;
  // Without a text there is nothing to count on, and the end is forgotten.
  if (!_timerText) {
    _finishTimerCallback = nullptr;
    return;
  }
  _timerText->GetNode().SetActive(true);
  // The plate is sized to the text, which must be in the language's font from the first tick.
  if (!_localizedFont) _localizedFont = _timerText->GetNode().GetComponent<presentation::LocalizedTextFont>();
  if (_localizedFont) _localizedFont->EnsureStarted();
  // The live-ops texts change with the language and when a pack brings its own.
  if (!std::exchange(_languageSubscribed, true)) {
    LiveOpsLocalization::LanguageChanged().Subscribe(this, &LiveOpsBannerTimer::OnLanguageChanged);
  }
  Countdown().RunUntil(finishDate);
}

void LiveOpsBannerTimer::StopTimer() {
  if (_timer) _timer->Stop();
}

bool LiveOpsBannerTimer::IsRunning() const {
  return _timer && _timer->IsRunning();
}

void LiveOpsBannerTimer::OnTextChanged() {
  if (UpdateWidth()) return;
  // A plate without its rectangles keeps its first text, and its end is forgotten.
  StopTimer();
  _finishTimerCallback = nullptr;
}

void LiveOpsBannerTimer::OnCountdownExpired() {
  // The callback may destroy the banner view and this plate with it.
  if (const base::Action callback = _finishTimerCallback) callback();
}

void LiveOpsBannerTimer::HideTimer() {
  if (_rootRt) _rootRt->SetActive(false);
}

void LiveOpsBannerTimer::OnLanguageChanged() {
  if (IsRunning()) _timer->RefreshLanguage();
}

bool LiveOpsBannerTimer::UpdateTexts(base::TimeSpan left) {
  if (!_timerText) return false;
  _timerText->SetText(LiveOpsLocalization::FormatTimer(left));
  return UpdateWidth();
}

bool LiveOpsBannerTimer::UpdateWidth() {
  if (!_rootRt || !_textRt || !_timerText) return false;
  const float width = _timerText->PreferredWidth();
  _textRt->SetSize(engine::Axis::Horizontal, width);
  _rootRt->SetSize(engine::Axis::Horizontal, width + _additionalWidth);
  return true;
}

}  // namespace tessaly::liveops
