#pragma once

#include "base/date_time.h"
#include "base/guard.h"
#include "base/time_span.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::presentation {
class LocalizedTextFont;
}

namespace tessaly::ui {
class Countdown;
}

namespace tessaly::liveops {

/// The banner's countdown plate: the time left until the event's end in the live-ops timer format, refreshed once a
/// second of real time, with the plate as wide as its text plus `additionalWidth`. It ticks on the kit's countdown,
/// which it adds to its object, on the shared routine host, so a banner that is hidden and shown again does not
/// restart it.
///
///     - LiveOpsBannerTimer: {timerText: plate/text, rootRt: plate, textRt: plate/text, additionalWidth: 40}
class LiveOpsBannerTimer final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void OnDestroy() override;

  /// Run once when the time left reaches 0 or less.
  void Subscribe(base::Action onFinished) { _finishTimerCallback = std::move(onFinished); }
  void Unsubscribe() { _finishTimerCallback = nullptr; }
  void StartTimer(base::DateTime finishDate);
  void StopTimer();
  void HideTimer();
  bool IsRunning() const;
  /// The plate that the countdown sizes to its text.
  const base::Ref<engine::Node>& RootRt() const { return _rootRt; }

  /// False without a text.
  bool UpdateTexts(base::TimeSpan left);
  /// False without both rectangles.
  bool UpdateWidth();

 private:
  ui::Countdown& Countdown();
  void OnTextChanged();
  void OnCountdownExpired();
  void OnLanguageChanged();

  base::Ref<engine::Label> _timerText;
  /// The text's font for the language; found on the text when not set.
  base::Ref<presentation::LocalizedTextFont> _localizedFont;
  base::Ref<engine::Node> _rootRt;
  base::Ref<engine::Node> _textRt;
  float _additionalWidth = 0;
  base::DateTime _finishTime;
  /// The running countdown, added at the first start.
  base::Ref<ui::Countdown> _timer;
  base::Action _finishTimerCallback;
  bool _languageSubscribed = false;
};

}  // namespace tessaly::liveops
