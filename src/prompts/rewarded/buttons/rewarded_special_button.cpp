/*
 * Gives the offer its second way of being accepted, with a sample that shows a price and accepts
 * at once. Show stores the manager and only then lets the subclass fill itself, and a press
 * travels from the button through OnClick to the RewardedAccepted event.
 */
#include "prompts/rewarded/buttons/rewarded_special_button.h"

#include "base/format.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"
#include "prompts/rewarded/popup_text.h"
#include "prompts/rewarded/rewarded_manager.h"

namespace tessaly::prompts {

void RewardedSpecialButtonBase::Show(bool isNoAd, RewardedManager& manager) {
  _rewardedManager = &manager;
  _isNoAd = isNoAd;
  // This comes last because the sample's override reads the manager straight away.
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
  // The event is sent before acceptance is raised, so it does not depend on what the listeners
  // then do with the request.
  InvokeAnalyticAction();
  InvokeAccepted();
}

void RewardedSpecialButtonSample::ConfigureUi() {
  const RewardedItem& item = _rewardedManager->RewardedItem();
  // In English "Price: {0} for {1}".
  const std::string mask =
      presentation::LocalizationControllerBase::Instance()->GetValueByKey("rewarded_special_price");
  // A SpecialPrice of 5 and a SpecialCountReward of 3 give "Price: 5 for 3" in English.
  SetPopupText(*_text, _rewardedManager->GetTextFixed(base::Format(mask, item.SpecialPrice, item.SpecialCountReward)));
}

}  // namespace tessaly::prompts
