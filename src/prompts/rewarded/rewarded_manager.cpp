/*
 * Carries a reward request from GetReward to its FinallyDone report. The request either opens the
 * popup, which calls back into ShowReward or ShowBySpecial, or goes to the ads service directly.
 * Advertisement states then arrive in OnAdStateChanged and are passed to the popup, the requester
 * or both. A requester's callback may abort or start another request, so steps that follow a
 * report compare _requestId first. With a popup, the last report comes from the popup's hiding;
 * without one, from OnAdClosed or OnNoAd.
 */
#include "prompts/rewarded/rewarded_manager.h"

#include "base/format.h"
#include "engine/device/device.h"
#include "platform/ads/ads_manager.h"
#include "platform/config/config_controller.h"
#include "presentation/localization/localization_controller.h"
#include "prompts/rewarded/rewarded_manager_context.h"

namespace tessaly::prompts {

using platform::AdState;

void RewardedManager::Init(RewardedManagerSetup setup, base::Ref<RewardedManagerSettings> settings) {
  // Bound first, so that a second manager throws before it takes any services.
  RewardedManagerContext::Bind(*this);
  _services = std::move(setup);
  _settings = std::move(settings);
}

void RewardedManager::SetFreeStatus(std::string_view rewardKey, bool isFree) {
  if (isFree) {
    _freeKeys.emplace(rewardKey);
  } else {
    // The set can look up a string_view, but erasing by key needs a string here.
    _freeKeys.erase(std::string(rewardKey));
  }
}

void RewardedManager::GetReward(std::string_view rewardKey, int countRewards, std::string countRewardsFormatted,
                                RewardCallback callback, bool overrideSorting, int sortingOrder) {
  // Makes the steps still running for the previous request stop at their next comparison.
  ++_requestId;
  _isAborted = false;
  _acceptance = RewardAcceptance::NotAccepted;
  _callback = std::move(callback);

  const auto* item = _settings->GetItemByKey(rewardKey);
  if (!item) {
    const auto failure = std::make_shared<core::MessageFallbackData>(
        base::Format("[Rewarded] reward key \"{0}\" not exist in settings", rewardKey));
    base::Invoke(_callback, RewardedState::Error, 0, failure, std::nullopt);
    return;
  }

  // A copy, so that replacing the settings does not alter a request under way.
  _item = *item;
  _countRewards = countRewards >= 1 ? countRewards : _item.CountRewards;
  _countRewardsFormatted = std::move(countRewardsFormatted);
  // Read once per request. A later SetFreeStatus takes effect from the next one.
  _isFree = _freeKeys.contains(_item.Key);
  _overrideSorting = overrideSorting;
  _sortingOrder = sortingOrder;
  if (_item.ShowPopup) return OpenPopup(OpenReason::show_popup);
  _analytics.StartWithoutPopup();
  ShowReward(false, nullptr, overrideSorting, sortingOrder);
}

void RewardedManager::Abort() {
  ++_requestId;
  _isAborted = true;
  // The callbacks are dropped before OnAborted is raised, so whatever the listeners do while
  // closing cannot reach the old requester.
  _callback = nullptr;
  _popupCallback = nullptr;
  StopListeningToAds();
  OnAborted.Raise();
}

void RewardedManager::OpenPopup(OpenReason reason) {
  _reason = reason;
  // The actions hold the adapter itself and not the manager, so they keep it alive for as long as
  // the window keeps them.
  const auto ui = _services.UiAdapter;
  ui->OpenPopup({.CloseAction = [ui] { ui->PopupClose(); },
                 .BackAction = [ui] { ui->PopupBack(); },
                 .OverrideSorting = _overrideSorting,
                 .SortingOrder = _sortingOrder,
                 .IsTitleEnabled = _item.IsTitleEnabled,
                 .ClickCrossAction = [ui] { ui->PopupCrossClick(); },
                 .MaskTargetGetter = [ui] { return ui->GetMaskTarget(); }});
}

void RewardedManager::ShowReward(bool fromPopup, platform::AdStateEventHandler onAdState, bool overrideSorting,
                                 int sortingOrder) {
  _popupCallback = std::move(onAdState);
  // Each try starts as not accepted, so that only a grant changes the final status.
  _acceptance = RewardAcceptance::NotAccepted;
  _isFromPopup = fromPopup;
  _overrideSorting = overrideSorting;
  _sortingOrder = sortingOrder;
  // A free reward takes the same steps without subscribing to the ads service.
  if (_isFree) return ForceComplete();

  // A second try from the same popup would otherwise add a second subscription.
  StopListeningToAds();
  _services.Ads->RewardedStateChanged.Subscribe(this, &RewardedManager::OnAdStateChanged);
  // A refusal is handled as a noads state, and so is answered before this call returns.
  if (!_services.Ads->ShowRewardedVideo(_item.Placement)) OnAdStateChanged(AdState::noads);
}

void RewardedManager::ShowBySpecial(platform::AdStateEventHandler onAdState) {
  // Set before ForceComplete, since OnAdCompleted reads it to choose the special count.
  _acceptance = RewardAcceptance::Special;
  _isFromPopup = true;
  _popupCallback = std::move(onAdState);
  ForceComplete();
}

void RewardedManager::ForceComplete() {
  const unsigned request = _requestId;
  OnAdCompleted();
  // The grant may have aborted or replaced the request, and the closing would then reach the wrong
  // one.
  if (request == _requestId) OnAdClosed();
}

void RewardedManager::OnAdStateChanged(AdState state) {
  if (_isAborted) return;
  // The callbacks below may release the manager, so it is kept alive until the handler returns.
  const auto pin = base::Pin(this);
  if (state == AdState::noads) {
    OnNoAd();
  } else if (state == AdState::shown) {
    TellPopup(state);
    Report(RewardedState::ShownAd);
  } else if (state == AdState::completed) {
    OnAdCompleted();
  } else if (state == AdState::closed) {
    OnAdClosed();
  }
}

void RewardedManager::OnNoAd() {
  StopListeningToAds();
  // The popup is open already and decides itself whether another try is offered.
  if (_isFromPopup) return TellPopup(AdState::noads);
  // With FreeAfter 1 the direct attempt was the only try needed, so the reward is granted with no
  // popup. Other values open the no-ads popup.
  if (_item.FreeAfter != 1) return OpenPopup(OpenReason::no_ads);

  const unsigned request = _requestId;
  InvokeCompleted(/*isFreeKey=*/false, /*isFreeAfter=*/true, /*isSpecial=*/false);
  if (request == _requestId) InvokeFinallyDone();
}

void RewardedManager::OnAdCompleted() {
  // The popup hears of the completion before the requester, so it knows by the closed state that
  // it has to close.
  TellPopup(AdState::completed);
  InvokeCompleted(_isFree, /*isFreeAfter=*/false, _acceptance == RewardAcceptance::Special);
}

void RewardedManager::OnAdClosed() {
  StopListeningToAds();
  // Stops if the requester aborted or replaced the request on this report.
  if (!Report(RewardedState::ClosedAd)) return;
  if (_isFromPopup) {
    // The popup closes on this state, and its HideLogic sends FinallyDone. Sending it here too
    // would report the end twice.
    TellPopup(AdState::closed);
  } else {
    InvokeFinallyDone();
  }
}

void RewardedManager::StopListeningToAds() {
  // There is no ads service before Init, and Abort may be called then.
  if (_services.Ads) _services.Ads->RewardedStateChanged.Unsubscribe(this, &RewardedManager::OnAdStateChanged);
}

void RewardedManager::TellPopup(AdState state) {
  if (_isFromPopup) base::Invoke(_popupCallback, state);
}

void RewardedManager::InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial) {
  // Recorded before the report, so that InvokeFinallyDone does not send a second status.
  _acceptance = isSpecial ? RewardAcceptance::Special : RewardAcceptance::Accepted;
  _analytics.SendStatus(_item.Placement, _acceptance);
  Report(RewardedState::CompletedAd, isSpecial ? _item.SpecialCountReward : _countRewards,
         RewardedAdditionalData{isFreeKey, isFreeAfter});
}

void RewardedManager::InvokeFinallyDone() {
  // An accepted request has sent its status with the grant.
  if (_acceptance == RewardAcceptance::NotAccepted) _analytics.SendStatus(_item.Placement, _acceptance);
  Report(RewardedState::FinallyDone);
}

bool RewardedManager::Report(RewardedState state, int count, std::optional<RewardedAdditionalData> additionalData) {
  // Taken before the call, as the callback may change it through GetReward or Abort.
  const unsigned request = _requestId;
  base::Invoke(_callback, state, count, nullptr, additionalData);
  return request == _requestId;
}

bool RewardedManager::IsRewardedReady() const {
  return _services.Ads->IsRewardedReady(_item.Placement);
}

bool RewardedManager::IsReachable() const {
  return engine::Device::IsOnline();
}

bool RewardedManager::NeedForceAttempt() const {
  // Off unless the configuration gives exactly 1.
  return _services.ConfigController->GetConfigValue("immediate_cash_attempt", 0) == 1;
}

void RewardedManager::SendAnalyticsPopupOpen() {
  _analytics.SendPopupOpen(_item, _reason, IsRewardedReady(), IsReachable());
}

void RewardedManager::SendAnalyticsPopupAction(AnalyticsAction action) {
  _analytics.SendPopupAction(_item.Placement, action, IsRewardedReady());
}

std::string RewardedManager::GetTextLocalized(std::string_view key) const {
  return GetTextFixed(presentation::LocalizationControllerBase::Instance()->GetValueByKey(key));
}

std::string RewardedManager::GetTextLocalized(RewardedLocalizationKeys key, int argument) const {
  // The number is filled in before the text is prepared for display, so that the shaping covers
  // the whole text.
  return GetTextFixed(base::Format(presentation::LocalizationControllerBase::Instance()->GetValueByKey(key), argument));
}

std::string RewardedManager::GetTextFixed(std::string_view text) const {
  return presentation::LocalizationControllerBase::Instance()->ForDisplay(text);
}

bool RewardedManager::IsArabic() const {
  return presentation::IsApplicationArabic();
}

}  // namespace tessaly::prompts
