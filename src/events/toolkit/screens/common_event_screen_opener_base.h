#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/guard.h"
#include "base/object.h"
#include "events/framework/network/sub_controller_network.h"
#include "events/toolkit/processing/common_event_instance.h"
#include "events/ui/events_alert_popup_type.h"

namespace tessaly::events {

/// What the opener learns of an event's packages.
struct CommonEventDownloadInfo {
  bool offlineError = false;
  bool spaceError = false;
  bool otherError = false;
  /// A fresh download request is due before the screen can open.
  bool restart = false;
};

/// The reachability that decides between restarting a download and the offline alert; the device's by default.
bool IsNetworkReachable();

/// Opens one event's full screen once its packages are on the device and valid: at once, or after a loading screen
/// that waits for them (restarting the download when due), or it shows one of the three alerts. The delegates and the
/// placement are given anew with every `TryOpen`; the event type supplies the checks.
template <std::derived_from<ICommonEventInstance> T>
class CommonEventScreenOpenerBase : public base::Object {
 public:
  static constexpr std::string_view _tag = "[event_screen_opener]";

  using OpenEventScreen = std::function<bool(const std::shared_ptr<T>& ev, const std::string& placement)>;
  /// `onClosed` is for a close by the player.
  using OpenLoadingScreen = std::function<bool(const std::shared_ptr<T>& ev, base::Action onClosed)>;
  using ShowAlertPopup =
      std::function<bool(const std::shared_ptr<T>& ev, EventsAlertPopupType type, base::Action onClick1,
                         base::Action onClick2, const std::string& placement, bool useBack)>;
  using OpenStartScreen = std::function<void()>;

  virtual ~CommonEventScreenOpenerBase() { DropSubscriptions(); }

  /// True when a screen or an alert was shown.
  bool TryOpen(OpenEventScreen openEventScreen, OpenLoadingScreen openLoadingScreen, ShowAlertPopup showAlertPopup,
               OpenStartScreen openStartScreen, std::string placement) {
    _openEventScreen = std::move(openEventScreen);
    _openLoadingScreen = std::move(openLoadingScreen);
    _showAlertPopup = std::move(showAlertPopup);
    _openStartScreen = std::move(openStartScreen);
    _placement = std::move(placement);

    std::string error;
    if (!IsCanTryOpenEventScreen(error)) return false;
    if (Ev->IsCanShowFullUi()) return _openEventScreen && _openEventScreen(Ev, _placement);
    if (IsHasValidationError() || IsHasCrossValidationError()) {
      return ShowAlert(EventsAlertPopupType::SomethingWrong, true);
    }
    const CommonEventDownloadInfo info = GetDownloadInfo();
    if (info.restart) {
      if (IsNetworkReachable()) return ListenDownload(true);
      return ShowAlert(EventsAlertPopupType::NoInternet, true);
    }
    if (!info.offlineError && !info.spaceError && !info.otherError) return ListenDownload(false);
    return ShowAlert(info.spaceError     ? EventsAlertPopupType::NoDiskSpace
                     : info.offlineError ? EventsAlertPopupType::NoInternet
                                         : EventsAlertPopupType::SomethingWrong,
                     true);
  }

  /// The event ended: an opener that waits on the loading screen gives up and returns to the start screen.
  void OnTerminated() {
    if (!_isWaitOnLoadingScreen) return;
    StopWaiting();
    if (_openStartScreen) _openStartScreen();
  }

  bool IsWaitOnLoadingScreen() const { return _isWaitOnLoadingScreen; }

 protected:
  CommonEventScreenOpenerBase(std::uint32_t eventTypeId, std::shared_ptr<T> ev)
      : Ev(std::move(ev)), _eventTypeId(eventTypeId) {}

  virtual bool IsCanTryOpenEventScreen(std::string& error) = 0;
  virtual bool IsHasValidationError() = 0;
  virtual bool IsHasCrossValidationError() = 0;
  virtual CommonEventDownloadInfo GetDownloadInfo() = 0;
  virtual void ResetFailsAndRestartDownload() = 0;
  /// Until `UnsubscribeFromFails`, the three handlers hear the event's download, validation and combination fails.
  virtual void SubscribeToFails(std::function<void(PackageCallbackReason)> downloadFail, base::Action validationFail,
                                base::Action combinationFail) = 0;
  virtual void UnsubscribeFromFails() = 0;

  /// The handler for a failed download while waiting.
  void OnDownloadProblem(PackageCallbackReason reason) {
    if (!StopWaiting()) return;
    AlertOrStart(reason == PackageCallbackReason::NoSpace      ? EventsAlertPopupType::NoDiskSpace
                 : reason == PackageCallbackReason::NoInternet ? EventsAlertPopupType::NoInternet
                                                               : EventsAlertPopupType::SomethingWrong);
  }
  void OnValidationFail() {
    if (StopWaiting()) AlertOrStart(EventsAlertPopupType::SomethingWrong);
  }

  std::shared_ptr<T> Ev;

 private:
  bool ListenDownload(bool requestDownload) {
    if (!_openLoadingScreen || !_openLoadingScreen(Ev, base::Guard(this, [this] { OnLoadingClosedByPlayer(); }))) {
      return false;
    }
    SubscribeToFails(base::Guard(this, [this](PackageCallbackReason reason) { OnDownloadProblem(reason); }),
                     base::Guard(this, [this] { OnValidationFail(); }),
                     base::Guard(this, [this] { OnValidationFail(); }));
    _fullUiToken = Ev->CanShowFullUi.Subscribe(base::Guard(this, [this] { OnCanShowFullUi(); }));
    _isWaitOnLoadingScreen = true;
    if (requestDownload) ResetFailsAndRestartDownload();
    return true;
  }

  void OnCanShowFullUi() {
    if (!StopWaiting()) return;
    if (_openEventScreen) _openEventScreen(Ev, _placement);
  }
  void OnLoadingClosedByPlayer() { StopWaiting(); }

  /// False when it was not waiting.
  bool StopWaiting() {
    if (!_isWaitOnLoadingScreen) return false;
    _isWaitOnLoadingScreen = false;
    DropSubscriptions();
    return true;
  }
  void DropSubscriptions() {
    if (!_fullUiToken) return;
    UnsubscribeFromFails();
    Ev->CanShowFullUi.Unsubscribe(*std::exchange(_fullUiToken, std::nullopt));
  }

  /// With `useBack` the alert closes itself and its buttons do nothing more; otherwise both buttons lead to the start
  /// screen.
  bool ShowAlert(EventsAlertPopupType type, bool useBack) {
    if (!_showAlertPopup) return false;
    base::Action toStart;
    if (!useBack) toStart = [start = _openStartScreen] { base::Invoke(start); };
    return _showAlertPopup(Ev, type, toStart, toStart, _placement, useBack);
  }
  void AlertOrStart(EventsAlertPopupType type) {
    if (!ShowAlert(type, false) && _openStartScreen) _openStartScreen();
  }

  std::uint32_t _eventTypeId;
  OpenEventScreen _openEventScreen;
  OpenLoadingScreen _openLoadingScreen;
  ShowAlertPopup _showAlertPopup;
  OpenStartScreen _openStartScreen;
  std::string _placement;
  bool _isWaitOnLoadingScreen = false;
  std::optional<base::EventToken> _fullUiToken;
};

}  // namespace tessaly::events
