/*
 * Carries requests from event code to the host through the UI adapter and reports whether a window
 * really opened. `Initialize` supplies the adapter, support service and settings that the other
 * methods read; before it runs they fall back to doing nothing, false or an empty reference. The
 * windows manager is asked of the adapter on each call and not cached. Analytics go out only after
 * a window has opened.
 */
#include "events/ui/sub_controller_ui.h"

#include "events/framework/adapters/events_adapters.h"
#include "events/framework/events_controller.h"
#include "events/framework/settings/event_core_settings_network.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "events/toolkit/screens/zor_popup_utils.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/zor_popup_controller.h"

namespace tessaly::events {

void SubControllerUi::Initialize(base::Ref<EventCoreSettingsSceneScriptable> settingsScene,
                                 base::Ref<EventCoreSettingsUiScriptable> settingsUi,
                                 std::shared_ptr<IEventsAdapterUi> adapterUi,
                                 std::shared_ptr<platform::IZorZendesk> zendesk) {
  _adapterUi = std::move(adapterUi);
  _zendesk = std::move(zendesk);
  _settingsUi = std::move(settingsUi);
  _settingsProcessor.Initialize(std::move(settingsScene));
  // A builder set earlier through `SetAlertPopupDataBuilder` survives this call. One set later
  // simply replaces whichever is in place.
  if (!_alertBuilder) {
    _alertBuilder = [](const EventsAlertRequest& request) { return ZorPopupUtils::GetZorPopupData(request); };
  }
}

base::Ref<ui::IWindowsManager> SubControllerUi::GetWindowsManager() const {
  return _adapterUi ? _adapterUi->GetWindowsManager() : base::Ref<ui::IWindowsManager>();
}

void SubControllerUi::RequestShowPopup() {
  if (const auto& api = _controller.PublicApi()) api->Ui.RequestShowPopup();
}

void SubControllerUi::OpenStartScreen() {
  if (_adapterUi) _adapterUi->OpenStartScreen();
}

void SubControllerUi::ReturnToWinScreen() {
  if (_adapterUi) _adapterUi->ReturnToWinScreen();
}

std::pair<bool, int> SubControllerUi::GetOverrideSettings() const {
  // Without settings the pair says that nothing is overridden. With settings the index is filled
  // in even when the flag is false, so callers have to look at the flag first.
  if (!_settingsUi) return {false, 0};
  return {_settingsUi->IsOverrideSorting(), _settingsUi->SortingIndex()};
}

std::pair<bool, int> SubControllerUi::GetParticlesOverrideSettings() const {
  if (!_settingsUi) return {false, 0};
  return {_settingsUi->IsOverrideParticlesSortingLayer(), _settingsUi->ParticlesSortingLayer()};
}

bool SubControllerUi::ShowAlertPopup(EventsAlertPopupType popupType, base::Action onClickButton1,
                                     base::Action onClickButton2, EventsCoreAnalytics::Name placement,
                                     const AnalyticsEventMeta& analyticsEventMeta, std::uint32_t segment,
                                     const EventsCoreAnalytics::Additions& additions, bool overrideSorting,
                                     int sortingIndex, bool useBack) {
  // One manager serves the whole call: it goes into the request for the builder and then opens the
  // popup.
  const auto windows = GetWindowsManager();
  if (!windows || !_alertBuilder) return false;
  // Both button actions are moved into the request, so they are gone from here on even if the
  // alert fails to open.
  auto data = _alertBuilder(EventsAlertRequest{popupType, windows, _zendesk, std::move(onClickButton1),
                                               std::move(onClickButton2), analyticsEventMeta, segment, additions,
                                               overrideSorting, sortingIndex, useBack});
  if (!data) return false;
  if (!windows->Open<ui::ZorPopupController>(std::move(*data), true)) return false;
  // Comes after the last early return, so an alert that had no data or did not open is never
  // counted as a screen. `placement` is moved only here, at its last use.
  EventsCoreAnalytics::Screen(analyticsEventMeta, popupType, std::move(placement), segment, additions);
  return true;
}

bool SubControllerUi::ShowLoadingScreen(base::Action onClosed, const AnalyticsEventMeta& meta) {
  const auto windows = GetWindowsManager();
  if (!windows || !windows->Open<ui::LoadingScreen>(std::move(onClosed), false)) return false;
  EventsCoreAnalytics::ShowLoading(meta);
  return true;
}

bool SubControllerUi::CloseLoadingScreen() {
  const auto windows = GetWindowsManager();
  return windows && ui::LoadingScreen::Close(*windows);
}

}  // namespace tessaly::events
