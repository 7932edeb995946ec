#pragma once

#include <cstdint>

#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class CanvasGroup;
class Label;
}  // namespace tessaly::engine

namespace tessaly::liveops {

class LiveOpsBannerButtonDefault;
class LiveOpsBannerTimer;
class LiveOpsController;
class LiveOpsEvent;

/// The base of an event's banner view, a template of the event's banner pack that the banner copies into its slot.
class LiveOpsBannerVcBase : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Only the first call counts.
  void Initialize(LiveOpsController& controller, std::int32_t eventId);
  /// Once until `Unsubscribe`.
  void Subscribe(base::Action onBannerClick, base::Action onTimerFinished);
  void Unsubscribe();
  /// Runs the countdown to the current event's end.
  void StartTimer();

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  std::int32_t EventId() const { return _eventId; }
  LiveOpsEvent* CurrentEvent() const;
  const base::Ref<LiveOpsBannerTimer>& Timer() const { return _timer; }

 protected:
  virtual void OnInitialize() {}
  virtual void OnSubscribe() {}
  virtual void OnUnsubscribe() {}

  base::Ref<LiveOpsController> _liveOpsController;
  base::Action BannerClick;

 private:
  base::Ref<LiveOpsBannerTimer> _timer;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  bool _isSubscribed = false;
  std::int32_t _eventId = -1;
};

/// The usual banner view: the event's title, a play button and the countdown.
///
///     - LiveOpsBannerVcDefault: {timer: plate, button: play, title: title}
class LiveOpsBannerVcDefault final : public LiveOpsBannerVcBase {
 public:
  void Describe(base::Fields& fields) override;

  void ShowBanner() override;
  void HideBanner() override;

 protected:
  void OnSubscribe() override;
  void OnUnsubscribe() override;

 private:
  void SetActiveState();
  void SetStubWonState();
  void SetStubLoseState();
  void ShowTitle();

  base::Ref<LiveOpsBannerButtonDefault> _button;
  base::Ref<engine::Label> _title;
};

}  // namespace tessaly::liveops
