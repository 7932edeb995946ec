/*
 * Runs the button that starts a rewarded ad, as a small state machine over the connection, the
 * readiness of an ad and whether the reward is free. Show must come first, because the other steps
 * use the manager it stores. A press either calls the click action at once or starts a wait: a
 * countdown for an ad, or a poll for the connection. Both waits share one routine handle, which is
 * stopped before the button is locked, unlocked or clicked.
 */
#include "prompts/rewarded/buttons/rewarded_ad_button.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/themes/theme_manager.h"
#include "prompts/rewarded/popup_text.h"
#include "prompts/rewarded/rewarded_manager.h"
#include "prompts/rewarded/rewarded_theme.h"

namespace tessaly::prompts {

using enum RewardedButtonAdState;

void RewardedAdButtonBase::Show(bool isNoAd, bool isForceAd, RewardedManager& manager) {
  _rewardedManager = &manager;
  IsNoAd = isNoAd;
  IsForceAd = isForceAd;
  // Read once for each showing, and before ConfigureButton, which depends on it.
  IsFree = manager.IsFree();
  ConfigureButton();
}

void RewardedAdButton::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("buttonText", _buttonText);
  fields.Required("buttonBg", _buttonBg);
  fields.Required("wifiIcon", _wifiIcon);
  fields.Required("adsObject", _adsObject);
  fields.Required("spinnerObject", _spinnerObject);
  fields.Required("spinnerImage", _spinnerImage);
  fields.Required("spinnerTimerText", _spinnerTimerText);
  fields.Required("buttonShadow", _buttonShadow);
}

void RewardedAdButton::ConfigureButton() {
  ChooseButtonText();
  // A free reward needs neither a connection nor an ad, so it skips both waits. With an ad
  // expected, the button looks ready even if none is loaded yet, and the press finds out.
  if (!IsFree && !_rewardedManager->IsReachable()) {
    StartConnectionCheck();
  } else if (!IsFree && IsNoAd) {
    StartLoading();
  } else {
    SetButtonState(good);
  }
}

void RewardedAdButton::Subscribe(base::Action onClick, base::Action onTryUsed) {
  _onClick = std::move(onClick);
  _onTryUsed = std::move(onTryUsed);
  _button->Clicked.Subscribe(this, &RewardedAdButton::OnPress);
  // Another popup covered this one while it waited; the button would stay locked for good.
  if (std::exchange(_wasWaitCutShort, false)) UnlockAndSetActual();
}

void RewardedAdButton::Unsubscribe() {
  // This must be read before Stop, after which the routine no longer runs. The next Subscribe uses
  // it to bring the button back.
  _wasWaitCutShort = _waiting.IsRunning();
  _waiting.Stop();
  _onClick = nullptr;
  _onTryUsed = nullptr;
  _button->Clicked.Unsubscribe(this, &RewardedAdButton::OnPress);
}

void RewardedAdButton::OnPress() {
  _rewardedManager->InvokeSoundRequested(SoundPlacement::click);
  _rewardedManager->SendAnalyticsPopupAction(AnalyticsAction::action);
  AutomaticClick();
}

// Does the work of a press without its sound and analytics, so that a wait can also end in it.
void RewardedAdButton::AutomaticClick() {
  _waiting.Stop();
  // A ready ad is enough by itself: the connection is checked only when there is none.
  if (IsFree || _rewardedManager->IsRewardedReady()) {
    base::Invoke(_onClick);
  } else if (_rewardedManager->IsReachable()) {
    StartLoading();
  } else {
    StartConnectionCheck();
  }
}

void RewardedAdButton::LockAndSetStub() {
  _waiting.Stop();
  // The stub looks just like the good state but does not take presses.
  SetButtonState(good_stub);
}

// Unlike LockAndSetStub, this leaves the look alone, so a spinner stays visible with its last
// number.
void RewardedAdButton::Lock() {
  _waiting.Stop();
  _button->SetInteractable(false);
}

void RewardedAdButton::UnlockAndSetActual() {
  _waiting.Stop();
  // The text is chosen anew because the loading_no_ad state replaces it.
  ChooseButtonText();
  if (_rewardedManager->IsReachable()) {
    SetButtonState(good);
  } else {
    StartConnectionCheck();
  }
}

void RewardedAdButton::StartLoading() {
  // Set before the state, which writes the number at once. From 3, the label shows 3 immediately,
  // then 2, 1 and 0 at one-second steps, and then the try counts as used.
  Seconds = _rewardedManager->WaitSeconds();
  SetButtonState(IsNoAd ? loading_no_ad : loading);
  _waiting = StartRoutine(CountDown());
}

void RewardedAdButton::StartConnectionCheck() {
  SetButtonState(no_wifi);
  _waiting = StartRoutine(WaitForConnection());
}

engine::Routine RewardedAdButton::CountDown() {
  do {
    co_await engine::Seconds(1);
    --Seconds;
    // Checked at every tick, so an ad that becomes ready ends the wait early and the try is not
    // used up.
    if (_rewardedManager->IsRewardedReady()) {
      base::Invoke(_onClick);
      co_return;
    }
    UpdateSpinnerText();
  } while (Seconds > 0);
  base::Invoke(_onTryUsed);
}

engine::Routine RewardedAdButton::WaitForConnection() {
  do {
    co_await engine::Seconds(1);
  } while (!_rewardedManager->IsReachable());

  // A forced ad goes on without a second press once the connection is back; otherwise the player
  // has to press again.
  if (IsNoAd && IsForceAd) {
    AutomaticClick();
  } else {
    SetButtonState(good);
  }
}

void RewardedAdButton::ChooseButtonText() {
  const RewardedManager& manager = *_rewardedManager;
  SetPopupText(*_buttonText, IsNoAd ? manager.GetTextLocalized(RewardedLocalizationKeys::noads_tryagain_button)
                                    : manager.GetTextLocalized(manager.RewardedItem().ButtonOkKey));
}

void RewardedAdButton::UpdateSpinnerText() {
  SetPopupText(*_spinnerTimerText, _rewardedManager->GetTextFixed(std::to_string(Seconds)));
}

void RewardedAdButton::SetButtonState(RewardedButtonAdState state) {
  using enum RewardedThemeColorsKey;
  using presentation::ThemeManager;
  if (!_button) return;

  _state = state;
  const bool isLoading = state == loading || state == loading_no_ad;
  // Waiting for an expected ad keeps the normal colours; only a missing connection or a retry
  // without an ad turns the button grey.
  const bool isGrey = state == no_wifi || state == loading_no_ad;
  _wifiIcon->GetNode().SetActive(state == no_wifi);
  _spinnerObject->SetActive(isLoading);
  _adsObject->GetNode().SetActive((state == good || state == good_stub) && !IsFree);
  _buttonShadow->GetNode().SetActive(!isGrey);
  // Only the good state takes presses, so both waits and the stub lock the button.
  _button->SetInteractable(state == good);

  _buttonBg->SetColor(ThemeManager::ColorOf(isGrey ? rw_main_disabled : rw_main));
  _buttonShadow->SetColor(ThemeManager::ColorOf(rw_btn_ok_shadow));
  const base::Ref<engine::Graphic> inked[] = {_buttonText, _wifiIcon, _adsObject, _spinnerImage, _spinnerTimerText};
  for (const auto& graphic : inked) graphic->SetColor(ThemeManager::ColorOf(isGrey ? rw_callout_disabled : rw_callout));

  if (state == loading_no_ad) {
    SetPopupText(*_buttonText, _rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_loadingad_button));
  }
  if (isLoading) UpdateSpinnerText();
}

}  // namespace tessaly::prompts
