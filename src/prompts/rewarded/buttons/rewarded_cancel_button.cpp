/*
 * Fills the decline button from the manager's request and turns a press into a sound, an analytics
 * event and then the callbacks. Show has to come before a press can arrive, because OnClick works
 * through the manager that Show stores.
 */
#include "prompts/rewarded/buttons/rewarded_cancel_button.h"

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "prompts/rewarded/popup_text.h"
#include "prompts/rewarded/rewarded_manager.h"

namespace tessaly::prompts {

void RewardedCancelButton::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Optional("text", _text);
}

void RewardedCancelButton::Show(bool isNoAd, RewardedManager& manager, bool isCross) {
  _rewardedManager = &manager;
  IsNoAd = isNoAd;
  _isCross = isCross;
  // The manager and both flags must be stored by now, since the text is chosen from them.
  ConfigureText();
  OnShow();
}

void RewardedCancelButton::ConfigureText() {
  // A cross keeps whatever its label already holds, and a template may have no label at all.
  if (!_text || _isCross) return;
  const RewardedManager& manager = *_rewardedManager;
  SetPopupText(*_text, IsNoAd ? manager.GetTextLocalized(RewardedLocalizationKeys::noads_cancel_button)
                              : manager.GetTextLocalized(manager.RewardedItem().ButtonCancelKey));
}

void RewardedCancelButton::Subscribe(base::Action onClick, base::Action onClickCross) {
  _onClick = std::move(onClick);
  _onClickCross = std::move(onClickCross);
  _button->Clicked.Subscribe(this, &RewardedCancelButton::OnClick);
}

void RewardedCancelButton::Unsubscribe() {
  // The cross's callback stays: closing the popup unsubscribes in the middle of the click, before that has run.
  _onClick = nullptr;
  _button->Clicked.Unsubscribe(this, &RewardedCancelButton::OnClick);
}

void RewardedCancelButton::SetInteractable(bool isInteractable) {
  _button->SetInteractable(isInteractable);
}

void RewardedCancelButton::OnClick() {
  // Sound and event go out first, while the request is still open, because the first callback may
  // close the popup.
  _rewardedManager->InvokeSoundRequested(SoundPlacement::click);
  _rewardedManager->SendAnalyticsPopupAction(AnalyticsAction::close);
  base::Invoke(_onClick);
  if (_isCross) base::Invoke(_onClickCross);
}

}  // namespace tessaly::prompts
