#include "prompts/rewarded/buttons/rewarded_special_button.h"

#include "base/format.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "prompts/rewarded/popup_text.h"
#include "prompts/rewarded/rewarded_manager.h"

namespace tessaly::prompts {

void RewardedSpecialButtonBase::Show(bool isNoAd, RewardedManager& manager) {
  _rewardedManager = &manager;
  _isNoAd = isNoAd;
  OnShow();
}

void RewardedSpecialButtonBase::InvokeAnalyticAction() {
  _rewardedManager->SendAnalyticsPopupAction(AnalyticsAction::custom_button);
}

void RewardedSpecialButtonSample::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("text", _text);
}

void RewardedSpecialButtonSample::OnSubscribe() {
  _button->Clicked.Subscribe(this, &RewardedSpecialButtonSample::OnClick);
}

void RewardedSpecialButtonSample::OnUnsubscribe() {
  _button->Clicked.Unsubscribe(this, &RewardedSpecialButtonSample::OnClick);
}

void RewardedSpecialButtonSample::SetLockState(bool isLocked) {
  _button->SetInteractable(!isLocked);
}

void RewardedSpecialButtonSample::OnClick() {
  InvokeAnalyticAction();
  InvokeAccepted();
}

void RewardedSpecialButtonSample::ConfigureUi() {
  const RewardedItem& item = _rewardedManager->RewardedItem();
  SetPopupText(*_text, base::Format("Price: {0} for {1}", item.SpecialPrice, item.SpecialCountReward));
}

}  // namespace tessaly::prompts
