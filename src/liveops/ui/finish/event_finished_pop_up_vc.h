#pragma once

#include <cstdint>
#include <string>

#include "base/enum_names.h"
#include "base/guard.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/model/live_ops_config.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine
namespace tessaly::presentation {
class LocalizedTextFont;
}

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsFinishLayoutBase;
class LiveOpsFinishPopupDynamicConfigurator;

enum class EventFinishStatus { All = 0, Partially = 1, Nothing = 2 };
TESSALY_ENUM_NAMES(EventFinishStatus, All, Partially, Nothing)

struct EventFinishedPopUpSettings {
  EventFinishStatus FinishStatus = EventFinishStatus::All;
  LiveOpsEventType EventType = LiveOpsEventType::map;
  /// Run after the popup closed itself.
  base::Action Callback;
};

/// Tells the player once, on the start screen, that the current event is over: "completed" when every reward was won,
/// "end next time" with the time-over element otherwise. Its body, the event's icon or the medals won, comes from the
/// `LiveOpsFinishPopupItemsScriptable` of the event's resource pack; the configurator stacks the parts and sizes the
/// popup round its texts. Hiding it retires the event, which may unload this window and the bundle of its template, so
/// nothing here is touched after that.
class EventFinishedPopUpVc final : public ui::AbstractWindowViewController,
                                   public ui::IOpen<EventFinishedPopUpSettings> {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override { return _screenId; }
  /// An argument-out-of-range error for a status outside the enumeration.
  void Open(EventFinishedPopUpSettings settings) override;
  PopupType WindowType() const { return _windowType; }

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;

  void UpdateFonts();
  void BuildLayout();
  void Finish();
  void OnActiveButtonPressed();

  base::Ref<engine::Button> _activeButton;
  base::Ref<engine::Label> _titleText;
  base::Ref<engine::Label> _messageText;
  base::Ref<engine::Label> _buttonText;
  /// Found on the texts when not set.
  base::Ref<presentation::LocalizedTextFont> _titleFont;
  base::Ref<presentation::LocalizedTextFont> _messageFont;
  base::Ref<LiveOpsFinishPopupDynamicConfigurator> _dynamicConfigurator;
  base::Ref<engine::Node> _timerTemplate;
  base::Ref<engine::Node> _templatesParent;
  base::Ref<LiveOpsController> _controller;
  std::string _screenId = "all_finished_event_popup";
  bool _isFinished = false;
  EventFinishedPopUpSettings _settings;
  PopupType _windowType = PopupType::g_event_win;
  std::int32_t _eventId = -1;
  std::string _eventName;
  std::int32_t _segmentId = -1;
  base::Ref<engine::Node> _timerInstance;
  base::Ref<LiveOpsFinishLayoutBase> _finishLayoutInstance;
};

}  // namespace tessaly::liveops
