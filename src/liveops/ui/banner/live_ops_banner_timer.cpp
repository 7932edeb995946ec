#include "liveops/ui/banner/live_ops_banner_timer.h"

#include "core/utils/routine_manager.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "presentation/labels/localized_text_font.h"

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

engine::Routine RunBannerTimer(base::Ref<LiveOpsBannerTimer> timer) {
  if (timer->_timerText) {
    timer->_timerText->GetNode().SetActive(true);
    // The plate is sized to the text, which must be in the language's font from the first tick.
    if (!timer->_localizedFont) {
      timer->_localizedFont = timer->_timerText->GetNode().GetComponent<presentation::LocalizedTextFont>();
    }
    if (timer->_localizedFont) timer->_localizedFont->EnsureStarted();
  }
  while (timer) {
    const base::TimeSpan left = timer->_finishTime - LiveOpsTimeManager::Now();
    if (!timer->UpdateTexts(left)) {
      timer->Forget();
      timer->_finishTimerCallback = nullptr;
      co_return;
    }
    if (left.Ticks() <= 0) break;
    co_await engine::RealSeconds(1);
  }
  if (!timer) co_return;
  timer->Forget();
  // The callback may destroy the banner view and this plate with it.
  if (const base::Action callback = timer->_finishTimerCallback) callback();
}

void LiveOpsBannerTimer::StartTimer(base::DateTime finishDate) {
  StopTimer();
  if (_rootRt) _rootRt->SetActive(true);
  _finishTime = finishDate;
  if (!std::exchange(_languageSubscribed, true)) {
    LiveOpsLocalization::LanguageChanged().Subscribe(this, &LiveOpsBannerTimer::OnLanguageChanged);
  }
  const auto host = core::RoutineManager::Instance();
  if (host) _timer = host->StartRoutine(RunBannerTimer(base::Ref<LiveOpsBannerTimer>(this)));
}

void LiveOpsBannerTimer::StopTimer() {
  if (!_timer.IsRunning() && !_languageSubscribed) return;
  _timer.Stop();
  Forget();
}

void LiveOpsBannerTimer::Forget() {
  _timer = {};
  if (std::exchange(_languageSubscribed, false)) LiveOpsLocalization::LanguageChanged().UnsubscribeAll(this);
}

void LiveOpsBannerTimer::HideTimer() {
  if (_rootRt) _rootRt->SetActive(false);
}

void LiveOpsBannerTimer::OnLanguageChanged() {
  UpdateTexts(_finishTime - LiveOpsTimeManager::Now());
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
