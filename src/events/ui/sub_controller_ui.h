#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/guard.h"
#include "base/object.h"
#include "base/ref.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/ui/common_event_core_popup_vc_base.h"
#include "events/ui/events_alert_popup_type.h"
#include "events/ui/events_ui_scene_settings_processor.h"
#include "ui/popups/zor_popup_data.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::platform {
class IZorZendesk;
}

namespace tessaly::events {

class EventsController;
class EventCoreSettingsUiScriptable;
class IEventsAdapterUi;
struct CommonFinishPopupSettings;
template <class Page>
struct CommonPagedPopupSettings;
class CommonRewardSliderPage;
class CommonTutorialSliderPage;

/// What an alert asks of the popup utilities that build its data.
struct EventsAlertRequest {
  EventsAlertPopupType popupType = EventsAlertPopupType::SomethingWrong;
  base::Ref<ui::IWindowsManager> windowsManager;
  std::shared_ptr<platform::IZorZendesk> zendesk;
  base::Action onClickButton1;
  base::Action onClickButton2;
  AnalyticsEventMeta analyticsEventMeta;
  std::uint32_t segment = 0;
  EventsCoreAnalytics::Additions additions;
  bool overrideSorting = false;
  int sortingIndex = 0;
  bool useBack = false;
};
/// The toolkit's popup utilities; nothing when they have no data for the alert.
using EventsAlertPopupDataBuilder = std::function<std::optional<ui::ZorPopupData>(const EventsAlertRequest&)>;

/// Event types' door to the host's windows: the common popups and the loading screen, the standard alerts with their
/// analytics, the host's start and win screens, and whose window templates are in force.
class SubControllerUi final : public base::Object {
 public:
  explicit SubControllerUi(EventsController& controller) : _controller(controller) {}

  void Initialize(base::Ref<EventCoreSettingsSceneScriptable> settingsScene,
                  base::Ref<EventCoreSettingsUiScriptable> settingsUi, std::shared_ptr<IEventsAdapterUi> adapterUi,
                  std::shared_ptr<platform::IZorZendesk> zendesk);
  /// In place of the toolkit's alert utilities, which `Initialize` sets when nothing else was.
  void SetAlertPopupDataBuilder(EventsAlertPopupDataBuilder builder) { _alertBuilder = std::move(builder); }

  void SetCurrent(std::uint32_t eventType, std::uint32_t eventId) { _settingsProcessor.SetCurrent(eventType, eventId); }
  void AddSceneSettingsSub(std::uint32_t eventType, base::Ref<ui::UiSceneSettingsBase> settings) {
    _settingsProcessor.AddSettingsSub(eventType, std::move(settings));
  }
  void AddSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                             base::Ref<ui::UiSceneSettingsBase> settings) {
    _settingsProcessor.AddSettingsEvent(eventType, eventId, std::move(settings));
  }
  void RemoveSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId) {
    _settingsProcessor.RemoveSettingsEvent(eventType, eventId);
  }
  const EventsUiSceneSettingsProcessor& SettingsProcessor() const { return _settingsProcessor; }

  base::Ref<ui::IWindowsManager> GetWindowsManager() const;
  /// Raises the public API's `ShowPopupRequest`.
  void RequestShowPopup();
  void OpenStartScreen();
  void ReturnToWinScreen();
  /// (override sorting, sorting index) and the same for particles.
  std::pair<bool, int> GetOverrideSettings() const;
  std::pair<bool, int> GetParticlesOverrideSettings() const;

  /// Opens the generic popup as a popup and sends "lo_screen" with the alert's screen.
  bool ShowAlertPopup(EventsAlertPopupType popupType, base::Action onClickButton1, base::Action onClickButton2,
                      EventsCoreAnalytics::Name placement, const AnalyticsEventMeta& analyticsEventMeta,
                      std::uint32_t segment, const EventsCoreAnalytics::Additions& additions = {},
                      bool overrideSorting = false, int sortingIndex = 0, bool useBack = false);
  /// Not as a popup; `onClosed` runs when it closes. Sends "lo_show_loading".
  bool ShowLoadingScreen(base::Action onClosed, const AnalyticsEventMeta& meta);
  bool CloseLoadingScreen();

  /// The framework's common popups, each opened as a popup with its settings; false without a windows manager or when
  /// the window did not open. With `animated` false it appears without animation, that one time.
  bool OpenCommonFinish(CommonFinishPopupSettings settings, bool animated);
  bool OpenCommonReward(CommonPagedPopupSettings<CommonRewardSliderPage> settings, bool animated);
  bool OpenCommonTutorial(CommonPagedPopupSettings<CommonTutorialSliderPage> settings, bool animated);
  /// Closes it, opening the one before again when `withOpenPrevious` is true.
  bool CloseCommonFinish(bool withOpenPrevious);
  bool CloseCommonReward(bool withOpenPrevious);
  bool CloseCommonTutorial(bool withOpenPrevious);

  /// What the six above do, for any popup window. A common popup just made takes the one-shot switch before its data.
  template <class Window>
  bool OpenCommon(typename Window::OpenData settings, bool animated) {
    if (!animated) _isAnimatedOpen = false;
    const auto windows = GetWindowsManager();
    const auto passData = [this, &settings](ui::IWindowController& window) {
      if constexpr (std::derived_from<Window, CommonEventCorePopupVcBase>) {
        dynamic_cast<CommonEventCorePopupVcBase&>(window).TakeAnimationSwitch(*this);
      }
      auto* receiver = dynamic_cast<ui::IOpen<typename Window::OpenData>*>(&window);
      if (!receiver) throw base::InvalidOperationError("This window need to inherited from IOpen<T> class for open");
      receiver->Open(std::move(settings));
    };
    if (windows && windows->Open(ui::WindowType::Of<Window>(), ui::OpenRequest{true, nullptr, passData})) return true;
    _isAnimatedOpen = true;
    return false;
  }
  template <class Window>
  bool CloseCommon(bool withOpenPrevious) {
    const auto windows = GetWindowsManager();
    return windows && windows->template Close<Window>(withOpenPrevious);
  }

  /// Read once by a common popup just made, as it is opened; reading sets it back to true.
  bool IsAnimatedOpen() { return std::exchange(_isAnimatedOpen, true); }
  void SetOffIsAnimatedOnce() { _isAnimatedOpen = false; }
  void ResetIsAnimatedOnce() { _isAnimatedOpen = true; }

 private:
  EventsController& _controller;
  EventsUiSceneSettingsProcessor _settingsProcessor;
  base::Ref<EventCoreSettingsUiScriptable> _settingsUi;
  std::shared_ptr<IEventsAdapterUi> _adapterUi;
  std::shared_ptr<platform::IZorZendesk> _zendesk;
  EventsAlertPopupDataBuilder _alertBuilder;
  bool _isAnimatedOpen = true;
};

}  // namespace tessaly::events
