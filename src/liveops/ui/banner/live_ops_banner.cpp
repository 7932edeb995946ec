/*
 * Turns the state of the controller's current event into a banner on the start screen. Controller
 * events, a return of focus and the closing of the finish popup lead to `UpdateBannerState`, which
 * goes through the date check to `UpdateShownState`; that picks a target, creates the view if
 * needed, and leaves the showing or hiding to `SetBannerState`. Controller events and view input
 * are subscribed separately, each with its own flag, and `_isNeedUpdate` remembers that changes
 * may have been missed in between. `Initialize` has to come first, as the other entry points do
 * nothing without a controller.
 */
#include "liveops/ui/banner/live_ops_banner.h"

#include "base/errors.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_backend_api.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/core/live_ops_services.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/ui/banner/live_ops_banner_vc.h"
#include "liveops/ui/finish/live_ops_finish_time.h"
#include "liveops/ui/finish/live_ops_start_screen_popup_provider.h"
#include "ui/banner/default_banner_animation.h"

namespace tessaly::liveops {

void LiveOpsBanner::Describe(base::Fields& fields) {
  fields.Optional("rootBannerObject", _rootBannerObject);
  fields.Optional("canvasGroup", _canvasGroup);
}

engine::Node& LiveOpsBanner::GetRoot() const {
  return _rootBannerObject ? *_rootBannerObject : GetNode();
}

// Differs from `IsBannerActive`, which reads the requested state: a view under an inactive parent
// can be active by state and still not visible.
bool LiveOpsBanner::IsBannerVisible() const {
  return _eventBannerVc && _eventBannerVc->GetNode().IsActiveInHierarchy();
}

std::shared_ptr<IStartScreenPopupProvider> LiveOpsBanner::StartScreenPopupProvider() const {
  return _startScreenPopupProvider;
}

void LiveOpsBanner::Initialize(const LiveOpsServices& services, std::shared_ptr<ui::IBannerAnimation> bannerAnimation) {
  _liveOpsController = services.Controller;
  _adapter = _liveOpsController ? _liveOpsController->UiAdapter().get() : nullptr;
  // Made before the controller is checked, so `StartScreenPopupProvider` answers an object after
  // `Initialize` even when there is no controller.
  _startScreenPopupProvider = std::make_shared<LiveOpsStartScreenPopupProvider>(
      _liveOpsController, base::Guard(this, &LiveOpsBanner::OnFinishPopupOpened),
      base::Guard(this, &LiveOpsBanner::OnFinishPopupClosed));
  // Without a controller `_animation` stays null. `Show`, `Hide`, `Subscribe` and `Unsubscribe`
  // test this flag first, which is what lets `Hide` use the animation without a null check.
  _isLiveOpsInitialized = static_cast<bool>(_liveOpsController);
  if (!_isLiveOpsInitialized) return;
  _windowsManagerLiveOps = _liveOpsController->WindowsManager();
  // Outside the carousel the banner pops up from half its size.
  _animation = bannerAnimation
                   ? std::move(bannerAnimation)
                   : std::make_shared<ui::DefaultBannerAnimation>(GetRoot(), _canvasGroup, ui::BannerMotion::Pop());
}

// Attaches to the controller's events but not to the view's taps and timer, which wait for
// `Subscribe`.
void LiveOpsBanner::Show() {
  if (!_isLiveOpsInitialized) return;
  _isShown = true;
  _startScreenPopupProvider->ClearShownFlag();
  SubscribeInternal();
  // The evaluation follows at once; were the flag left set, the next `Subscribe` would run it a
  // second time.
  _isNeedUpdate = false;
  UpdateBannerState();
}

void LiveOpsBanner::Hide() {
  if (!_isLiveOpsInitialized) return;
  _isNeedUpdate = true;
  UnsubscribeInternal();
  _isShown = false;
  _animation->DoFinalize();
  // With a view the change goes through `SetBannerState`, so that the view is told to hide as
  // well; without one there is only the state to record.
  if (_eventBannerVc) return SetBannerState(LiveOpsBannerState::Hidden, false, nullptr);
  _state = LiveOpsBannerState::Hidden;
}

void LiveOpsBanner::Subscribe() {
  if (!_isLiveOpsInitialized || _startScreenPopupProvider->IsFinishPopupShown()) return;
  // Comes before the `_isSubscribed` test because `Hide` detaches the controller's events but
  // leaves that flag alone. A `Subscribe` after `Hide` must attach them again even if the view
  // input was never dropped.
  SubscribeInternal();
  if (std::exchange(_isSubscribed, true)) return;
  SubscribeView();
  if (std::exchange(_isNeedUpdate, false)) UpdateBannerState();
}

void LiveOpsBanner::Unsubscribe() {
  if (!_isLiveOpsInitialized) return;
  // Controller events no longer arrive after this, so the next `Subscribe` has to evaluate the
  // event afresh.
  _isNeedUpdate = true;
  UnsubscribeInternal();
  if (!std::exchange(_isSubscribed, false)) return;
  if (_eventBannerVc) _eventBannerVc->Unsubscribe();
}

void LiveOpsBanner::OnDestroy() {
  Unsubscribe();
}

// Does nothing while there is no view; `UpdateShownState` calls it again for a view created after
// `Subscribe`.
void LiveOpsBanner::SubscribeView() {
  if (_eventBannerVc) {
    _eventBannerVc->Subscribe(base::Guard(this, &LiveOpsBanner::OnBannerClick),
                              base::Guard(this, &LiveOpsBanner::OnFinishTimer));
  }
}

void LiveOpsBanner::SubscribeInternal() {
  // `Show` and `Subscribe` both come here, in either order; the flag keeps each handler attached
  // once, so that one event does not cause two evaluations.
  if (std::exchange(_isSubscribedInternal, true) || !_liveOpsController) return;
  _liveOpsController->EventChanged.Subscribe(this, &LiveOpsBanner::OnEventChanged);
  _liveOpsController->EventInitializationStateChanged.Subscribe(this, &LiveOpsBanner::OnEventInitialization);
  _liveOpsController->EventStateChanged.Subscribe(this, &LiveOpsBanner::OnEventState);
}

void LiveOpsBanner::UnsubscribeInternal() {
  if (!std::exchange(_isSubscribedInternal, false) || !_liveOpsController) return;
  _liveOpsController->EventChanged.UnsubscribeAll(this);
  _liveOpsController->EventInitializationStateChanged.UnsubscribeAll(this);
  _liveOpsController->EventStateChanged.UnsubscribeAll(this);
}

void LiveOpsBanner::OnApplicationFocus(bool isFocused) {
  // The event may have run out while the application was in the background. The evaluation waits
  // for the end of the frame, and is skipped while the banner takes no input.
  if (isFocused && _isSubscribed) StartRoutine(UpdateAtEndOfFrame());
}

engine::Routine LiveOpsBanner::UpdateAtEndOfFrame() {
  co_await engine::EndOfFrame();
  UpdateBannerState();
}

void LiveOpsBanner::DestroyView() {
  if (!_eventBannerVc) return;
  _eventBannerVc->Unsubscribe();
  _eventBannerVc->GetNode().SetActive(false);
  _eventBannerVc->GetNode().Destroy();
  _eventBannerVc = nullptr;
  // Lets the next view start the show animation, which `SetBannerState` skips while this flag is
  // set. `_state` may stay `Active`, because a request for `Active` is carried out even when the
  // state is unchanged.
  _isBannerShown = false;
}

// Collects the reason for a failure and handles all of them in one place: report, hide the banner,
// answer false. `_eventBannerVc` is set only on success, so after a failure the next evaluation
// tries again.
bool LiveOpsBanner::TryCreateBanner(const engine::Node* original) {
  const char* failure = nullptr;
  base::Ref<LiveOpsBannerVcBase> view;
  if (!IsAlive()) {
    failure = "the banner's own object is gone";
  } else if (!original) {
    failure = "the event has no banner view template";
  } else {
    engine::Node& instance = engine::Instantiate(*original, &GetNode());
    view = instance.GetComponent<LiveOpsBannerVcBase>();
    if (!view) {
      // The copy is already in the scene by now; without this each failed attempt would leave
      // another one behind.
      instance.Destroy();
      failure = "the banner view template has no banner view";
    }
  }
  if (failure) {
    LiveOpsAnalytics::LiveOpsHandledException("banner", "LiveOpsBanner.TryCreateBanner", failure, "invalid_usage");
    SetBannerState(LiveOpsBannerState::Hidden, false, nullptr);
    return false;
  }
  engine::Node& node = view->GetNode();
  node.SetPivot({0.5f, 0.5f});
  // Anchored to opposite corners of the parent with no size difference, the view fills the
  // banner's node whatever size the template had.
  node.SetAnchors({0, 0}, {1, 1});
  node.SetSizeDelta({0, 0});
  node.SetAnchoredPosition({0, 0});
  _eventBannerVc = view;
  return true;
}

// `BannerShown` has three conditions: absent, present without a value, and "1". If the first
// showing comes before the full interface is ready, the key is stored without a value and
// `animated` becomes true. Once the interface is ready, the second branch reports the banner again
// and stores "1", with `animated` false. Later evaluations report nothing.
bool LiveOpsBanner::ShowStarted(LiveOpsEvent& event, bool& animated) {
  if (event.FinishDate() < LiveOpsTimeManager::Now()) {
    _liveOpsController->UpdateState(true);
    return false;
  }
  std::optional<std::string> shown;
  const bool present = event.GetCustomValue(progress_keys::BannerShown, shown);
  if (!present) {
    event.SetCustomValue(progress_keys::BannerShown,
                         event.CanShowFullUi() ? std::optional<std::string>("1") : std::nullopt);
    LiveOpsAnalytics::LiveopsShowBanner(event.AnalyticsId(), event.Id(), event.SegmentId(),
                                        event.PackagesValidation().IsPackagesDownloadedAll());
  } else if (!shown && event.CanShowFullUi()) {
    LiveOpsAnalytics::LiveopsShowBanner(event.AnalyticsId(), event.Id(), event.SegmentId(), true);
    event.SetCustomValue(progress_keys::BannerShown, "1");
  }
  animated = !present;
  return true;
}

void LiveOpsBanner::UpdateBannerState() {
  LiveOpsEvent* event = _liveOpsController ? _liveOpsController->CurrentEvent() : nullptr;
  if (!event) return UpdateShownState(event);
  // The lambda captures the local `event` by reference, so it is meant to run inside `TryUpdate`,
  // not to be kept. A false answer hides the banner without animation.
  if (!_dates.TryUpdate(std::to_string(event->Id()), [&] { UpdateShownState(event); })) {
    SetBannerState(LiveOpsBannerState::Hidden, false, nullptr);
  }
}

// The target starts as `Hidden`, so a disabled controller, a missing event or one that may not
// show a banner falls through to a hide at the end. The early returns skip that last step because
// the banner is to be left as it is or has been dealt with already.
void LiveOpsBanner::UpdateShownState(LiveOpsEvent* event) {
  LiveOpsBannerState target = LiveOpsBannerState::Hidden;
  bool animated = false;
  if (_liveOpsController && _liveOpsController->IsEnabled() && event && event->CanShowBanner()) {
    if (event->State() == LiveOpsEventState::Missed && !event->CanShowFullUi()) {
      _liveOpsController->SetEventFinished(event->Id());
      _liveOpsController->UpdateState(true);
      return;
    }
    // A view is bound to the event id it was initialized with, so it is not reused for another
    // event.
    if (_eventBannerVc && _eventBannerVc->EventId() != event->Id()) DestroyView();
    if (!_eventBannerVc) {
      const auto& original = event->BannerVc;
      if (!TryCreateBanner(original ? &original->Root() : nullptr)) return;
      _eventBannerVc->Initialize(*_liveOpsController, event->Id());
      // Starts inactive because some paths below return without showing the banner, and the fresh
      // copy must not appear then.
      _eventBannerVc->GetNode().SetActive(false);
      if (_isSubscribed) SubscribeView();
    }
    switch (event->State()) {
      case LiveOpsEventState::Started:
        if (!ShowStarted(*event, animated)) return;
        target = LiveOpsBannerState::Active;
        break;
      case LiveOpsEventState::Missed:
        if (!event->IsCustomValue(progress_keys::WasInitialized)) return;
        // `ShowStarted` writes this key, so its absence means the banner never came up while the
        // event ran; such an event gets no finish popup.
        if (!event->IsCustomValue(progress_keys::BannerShown)) {
          _animation->Hide(false, nullptr);
          return;
        }
        [[fallthrough]];
      case LiveOpsEventState::Lost:
      case LiveOpsEventState::Won:
        if (_startScreenPopupProvider->IsNeedToShowPopup()) {
          // The view stops taking taps before the popup is requested, and the banner is put up
          // without animation.
          _eventBannerVc->Unsubscribe();
          SetBannerState(LiveOpsBannerState::Active, false, nullptr);
          _startScreenPopupProvider->InvokeRequest();
          return;
        }
        // The provider may have retired the event; what it leaves is evaluated by the controller's events.
        event = _liveOpsController->CurrentEvent();
        if (!event) return;
        if (LiveOpsTimeManager::Now() > GetUiFinishTime(event->Progress(), event->Config().duration)) return;
        target = LiveOpsBannerState::Active;
        break;
      default:
        _animation->Hide(false, nullptr);
        return;
    }
  }
  SetBannerState(target, animated, nullptr);
}

// Asking for `Hidden` twice only runs the callback. Asking for `Active` again is let through,
// since the view may be new or need refreshing; `_isBannerShown` then keeps the show animation
// from starting over.
void LiveOpsBanner::SetBannerState(LiveOpsBannerState state, bool animated, base::Action callback) {
  if (state == _state && state != LiveOpsBannerState::Active) {
    if (callback) callback();
    return;
  }
  if (state != LiveOpsBannerState::Active && state != LiveOpsBannerState::Hidden) {
    throw base::ArgumentOutOfRangeError("state: " + base::EnumName(state));
  }
  _state = state;
  if (state == LiveOpsBannerState::Active) {
    if (!_isBannerShown && _animation) {
      _isBannerShown = true;
      _animation->Show(animated, std::move(callback));
    }
    if (_eventBannerVc) _eventBannerVc->ShowBanner();
    return;
  }
  if (_isBannerShown && _animation) {
    _isBannerShown = false;
    _animation->Hide(animated, std::move(callback));
  }
  if (_eventBannerVc) _eventBannerVc->HideBanner();
}

// The sound comes before the state check, so a tap on a banner that is not active is still heard.
// The causes of a delay are tested in order and the first match wins: no connection, no disk
// space, broken packages, then plain loading.
void LiveOpsBanner::OnBannerClick() {
  if (!_liveOpsController) return;
  if (_liveOpsController->Sounds()) _liveOpsController->Sounds()->PlaySound(SoundPlacement::ButtonClick);
  if (_state != LiveOpsBannerState::Active) return;
  _liveOpsController->OnBannerClicked();
  // Read after `OnBannerClicked`, which may have changed the current event.
  LiveOpsEvent* event = _liveOpsController->CurrentEvent();
  if (!event) return;
  if (event->CanShowFullUi()) {
    // Pinned: closing the start screen may take this banner with it.
    const base::Ref<LiveOpsController> controller = _liveOpsController;
    // Copied for the same reason as the controller: after `CloseStartScreen` no member of this
    // banner may be touched.
    ILiveOpsUiAdapter* adapter = _adapter;
    if (adapter) adapter->CloseStartScreen();
    // An event without a screen of its kind must not leave the player on an empty screen.
    if (!controller->OpenLiveOpsFromBanner() && adapter) adapter->OpenStartScreen();
    return;
  }
  PopupType popup;
  LiveOpsAlertPopupType alert;
  const LiveOpsSubControllerBackendApi* backend = _liveOpsController->BackendApi();
  if (backend && !backend->IsInternetConnection()) {
    popup = PopupType::g_event_no_connection;
    alert = LiveOpsAlertPopupType::NoInternet;
  } else if (LiveOpsResourceManager::IsNoDiskSpace) {
    popup = PopupType::g_event_full_storage;
    alert = LiveOpsAlertPopupType::NoDiskSpace;
  } else if (event->PackagesValidation().IsAnyPackageGivenUp() ||
             (event->PackagesValidation().IsPackagesDownloadedAll() &&
              !event->PackagesValidation().IsPackagesValidAll())) {
    // Reached when a package was given up, or when all are downloaded but not all valid. With
    // three packages, three downloaded and one invalid lands here; two downloaded and none given
    // up goes on to the loading screen.
    popup = PopupType::g_event_smth_wrong;
    alert = LiveOpsAlertPopupType::SomethingWrong;
  } else {
    LiveOpsAnalytics::LiveopsShowLoading(*event);
    if (_adapter) _adapter->OpenLoadingScreen();
    _liveOpsController->WaitForCurrentEvent();
    return;
  }
  LiveOpsAnalytics::LiveopsPopupOpen(event->AnalyticsId(), event->Id(), popup, OpenPlacement::g_startscreen,
                                     event->SegmentId());
  if (_adapter) _adapter->OpenAlertPopup(alert);
}

void LiveOpsBanner::OnFinishTimer() {
  // The countdown is ignored only if the banner is neither shown by its host nor active in the
  // scene; either one is enough to act on it.
  if (!_isShown && !GetNode().IsActiveInHierarchy()) return;
  LiveOpsEvent* event = _liveOpsController ? _liveOpsController->CurrentEvent() : nullptr;
  if (!event || event->State() != LiveOpsEventState::Started) return UpdateBannerState();
  event->SetCustomValue(progress_keys::LastLevel);
  _liveOpsController->UpdateState(true);
}

void LiveOpsBanner::OnFinishPopupOpened() {
  Unsubscribe();
}

void LiveOpsBanner::OnFinishPopupClosed(base::Action callback) {
  if (_animation) _animation->DoFinalize();
  if (callback) callback();
  SetBannerState(LiveOpsBannerState::Hidden, true, base::Guard(this, [this] {
                   // `Unsubscribe` set this flag when the popup opened. Cleared here, it keeps
                   // `Subscribe` from evaluating the ended event before the controller has updated
                   // its state; the evaluation comes last instead.
                   _isNeedUpdate = false;
                   Subscribe();
                   if (_liveOpsController) _liveOpsController->UpdateState(true);
                   UpdateBannerState();
                 }));
}

}  // namespace tessaly::liveops
