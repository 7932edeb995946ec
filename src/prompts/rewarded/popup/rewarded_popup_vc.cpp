/*
 * Runs the window of one reward request, from taking it from the manager to reporting its end.
 * ShowLogic takes the request and announces the popup, and OnSubscribe connects the buttons. A
 * press goes to the manager, whose answers come back through OnAdState and either unlock the
 * buttons or close the window. HideLogic then sends the closing reports, so each way out leads
 * through Close. An abort can arrive inside a callback, which is why _isAborted is asked again
 * after calls that report to the requester.
 */
#include "prompts/rewarded/popup/rewarded_popup_vc.h"

#include "engine/widgets/button.h"
#include "prompts/rewarded/buttons/rewarded_ad_button.h"
#include "prompts/rewarded/buttons/rewarded_cancel_button.h"
#include "prompts/rewarded/buttons/rewarded_special_button.h"
#include "prompts/rewarded/rewarded_manager.h"
#include "prompts/rewarded/rewarded_manager_context.h"

namespace tessaly::prompts {

using base::Guard;
using platform::AdState;

void RewardedPopupVc::OnInit() {
  _rewardedManager = RewardedManagerContext::GetInstance<RewardedManager>();
  _rewardedManager->OnAborted.Subscribe(this, &RewardedPopupVc::OnAborted);
}

// Not part of `OnInit`: a request made while the popup is still closing gets this same window.
void RewardedPopupVc::TakeRequest() {
  // The window can serve several requests, so each flag of the last one is overwritten here.
  _isNoAd = _rewardedManager->Reason() == OpenReason::no_ads;
  _forceAttempt = _rewardedManager->NeedForceAttempt();
  // The direct attempt that found no advertisement counts as a try.
  _triesUsed = _isNoAd ? 1 : 0;
  _isCompleted = false;
  _isAborted = false;
  _rewardedManager->SendAnalyticsPopupOpen();
  Build();
  SetAdRunning(false);
}

void RewardedPopupVc::ShowLogic(base::Action onComplete) {
  // The parts start routines as they are built.
  GetNode().SetActive(true);
  TakeRequest();
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  _rewardedManager->InvokePopupShown();
}

void RewardedPopupVc::HideLogic(base::Action onComplete) {
  // The base class hides first and the requester hears of the closing after that. The manager is
  // empty until OnInit has run, hence the check.
  AbstractWindowViewController::HideLogic(std::move(onComplete));
  if (!_rewardedManager) return;
  // Asked before each report, since the callback of the first may abort.
  if (!_isAborted) _rewardedManager->InvokeClosedPopup();
  if (!_isAborted) _rewardedManager->InvokeFinallyDone();
}

void RewardedPopupVc::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  ConfigureBackground();
}

void RewardedPopupVc::OnSubscribe() {
  // Aborted on its way in, and opened again before it could close.
  if (_isAborted && !_rewardedManager->IsAborted()) {
    _settings.IsTitleEnabled = _rewardedManager->RewardedItem().IsTitleEnabled;
    TakeRequest();
    _rewardedManager->InvokePopupShown();
    // The requester may abort from within the PopupShown report, and then there is nothing left to
    // connect.
    if (_isAborted) return;
  }

  _adButton->Subscribe(Guard(this, &RewardedPopupVc::OnAccept), Guard(this, &RewardedPopupVc::OnTryUsed));
  _cancelButton->Subscribe(Guard(this, &RewardedPopupVc::OnCancel), _settings.ClickCrossAction);
  if (_specialButton) _specialButton->OnSubscribe();
  if (_rewardedManager->RewardedItem().CloseByBackgroundClick) {
    _backgroundCloseButton->Clicked.Subscribe(this, &RewardedPopupVc::OnCancel);
  }
  _manager->SetOnEscape(Guard(this, &RewardedPopupVc::OnBackKey));
  // Comes last, since the automatic click needs the handlers subscribed above.
  if (_isNoAd && _forceAttempt && !_isAdRunning) _adButton->AutomaticClick();
}

void RewardedPopupVc::OnUnsubscribe() {
  _adButton->Unsubscribe();
  _cancelButton->Unsubscribe();
  if (_specialButton) _specialButton->OnUnsubscribe();
  _backgroundCloseButton->Clicked.Unsubscribe(this, &RewardedPopupVc::OnCancel);
}

// Only locks the advertisement button. Releasing it is left to the callers, which use
// UnlockAndSetActual.
void RewardedPopupVc::SetAdRunning(bool isRunning) {
  _isAdRunning = isRunning;
  if (isRunning) _adButton->Lock();
  _cancelButton->SetInteractable(!isRunning);
  _backgroundCloseButton->SetInteractable(!isRunning);
  if (_specialButton) _specialButton->SetLockState(isRunning);
}

void RewardedPopupVc::OnAccept() {
  // The lock comes before the call, since ShowReward can answer before it returns: a free reward
  // completes and closes at once, and a refused advertisement gives noads. Locked afterwards, the
  // buttons would stay locked.
  SetAdRunning(true);
  _rewardedManager->ShowReward(true, Guard(this, &RewardedPopupVc::OnAdState), _settings.OverrideSorting,
                               _settings.SortingOrder);
}

void RewardedPopupVc::OnTryUsed() {
  ++_triesUsed;
  const int freeAfter = _rewardedManager->RewardedItem().FreeAfter;
  // With FreeAfter 3 the offer popup grants on its third try. The no-ads popup starts at 1, so it
  // grants on its second.
  if (freeAfter == RewardedItem::kNeverFree || _triesUsed < freeAfter) return _adButton->UnlockAndSetActual();
  _rewardedManager->InvokeCompleted(/*isFreeKey=*/false, /*isFreeAfter=*/true, /*isSpecial=*/false);
  // An abort during the grant has already closed the popup through OnAborted.
  if (!_isAborted) Close();
}

void RewardedPopupVc::OnCancel() {
  _adButton->Lock();
  _cancelButton->SetInteractable(false);
  _backgroundCloseButton->SetInteractable(false);
  if (_specialButton) _specialButton->SetLockState(true);
  Close();
}

void RewardedPopupVc::OnBackKey() {
  if (!_isAdRunning) base::Invoke(_settings.BackAction);
}

void RewardedPopupVc::OnSpecialAccepted() {
  SetAdRunning(true);
  _rewardedManager->ShowBySpecial(Guard(this, &RewardedPopupVc::OnAdState));
}

void RewardedPopupVc::OnSpecialRequest(bool needLockAdsButton, bool needLockCancelButton) {
  if (needLockAdsButton) {
    _adButton->Lock();
  } else {
    _adButton->UnlockAndSetActual();
  }
  _cancelButton->SetInteractable(!needLockCancelButton);
}

void RewardedPopupVc::OnAdState(AdState state) {
  if (_isAborted) return;
  if (state == AdState::shown) {
    _adButton->LockAndSetStub();
  } else if (state == AdState::completed) {
    // Only remembered here. The popup stays until the closed state follows.
    _isCompleted = true;
  } else if (state == AdState::closed && (_isCompleted || _isNoAd)) {
    Close();
  } else if (state == AdState::closed || state == AdState::noads) {
    // Closed without completion in the offer popup, or no advertisement found: the player may try
    // again.
    SetAdRunning(false);
    _adButton->UnlockAndSetActual();
  }
}

void RewardedPopupVc::OnAborted() {
  // The flag is set even when the window is not shown, so that OnSubscribe can tell a new request
  // from the aborted one. It also precedes Close, so that HideLogic reports nothing.
  if (std::exchange(_isAborted, true) || !IsShown()) return;
  _adButton->Abort();
  if (_specialButton) _specialButton->Cancel();
  Close();
}

}  // namespace tessaly::prompts
