#pragma once

#include <memory>
#include <vector>

#include "core/timers/wall_clock_timers.h"
#include "events/toolkit/banners/event_win_screen.h"

namespace tessaly::engine {
class Button;
class CanvasGroup;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::events {
class CommonUiTimer;
class CommonEventsThemedColorList;
class CommonEventsLocalizedText;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class EventPreparationController;
class PreparationEvent;
class SubControllerSounds;

/// What the event's two win-screen widgets share: the event they show, its title, texts and colours, the countdown
/// to its end, and the button that opens the event screen. It reaches its type through the event's services: a widget
/// given no event, or one whose type controller is gone, stays unconfigured and does nothing.
class EventPreparationWidgetBase : public events::EventWinScreenWidgetBase {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<engine::CanvasGroup> Group() const override { return _fadeGroup; }
  base::Ref<engine::Node> ContentParent() const override { return _contentRect; }

  /// The data is a `std::shared_ptr<PreparationEvent>`.
  void Initialize(const std::any& data) override;
  void Subscribe() override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;
  int GetWidgetStateOnShow() const override { return IsConfigured() ? 1 : 0; }

  bool IsConfigured() const { return _controller && _event; }
  const std::shared_ptr<PreparationEvent>& Event() const { return _event; }

 protected:
  /// After the shared set-up, only on a configured widget.
  virtual void OnInitialized() {}
  /// Between the countdown and `OnShow`.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnClick() = 0;
  void OnDestroy() override { StopTimer(); }

  void PlayClickSound() const;
  /// Opens the event screen from the win screen.
  void OpenEventScreen() const;

  base::Ref<engine::CanvasGroup> _fadeGroup;
  base::Ref<engine::Node> _contentRect;
  base::Ref<engine::TextGraphic> _title;
  base::Ref<events::CommonUiTimer> _timer;
  base::Ref<engine::Button> _actionButton;
  std::vector<base::Ref<events::CommonEventsLocalizedText>> _localizedTexts;
  base::Ref<events::CommonEventsThemedColorList> _commonEventsThemedColorList;

  EventPreparationController* _controller = nullptr;
  std::shared_ptr<PreparationEvent> _event;
  SubControllerSounds* _soundController = nullptr;

 private:
  void StopTimer();
  /// The event's wall-clock timer service; null without one.
  base::Ref<core::WallClockTimers> Timers() const;

  core::TimerHandle _timerData;
};

}  // namespace tessaly::preparation_event
