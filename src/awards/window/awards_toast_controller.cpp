/*
 * Turns the first failed picture of a watched kind into one toast per showing of the window.
 * `OnShowScreen` must come first: it resets the state and starts listening. A failure that arrives
 * before `Subscribe` is remembered in `_isRequested` and shown by that call. The toast then leaves
 * by its timer, by a click or with the screen.
 */
#include "awards/window/awards_toast_controller.h"

#include "awards/core/awards_manager.h"
#include "awards/texts/award_texts.h"
#include "awards/window/palette.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::awards {

AwardsToastController::AwardsToastController(AwardsManager& awardManager,
                                             base::Ref<ui::ToastController> toastController)
    : _awardManager(&awardManager), _toastController(std::move(toastController)) {}

void AwardsToastController::OnShowScreen() {
  // Forgets the kinds of the last showing, so the caller must add the current kind after this
  // call, not before.
  _awardTypes.clear();
  _isSubscribed = _isRequested = false;
  _tween.Kill();
  using enum PaletteKeys;
  _toastSettings = ui::ToastControllerSettings(
      "", "", base::Guard(this, &AwardsToastController::OnToastClick), Palette::Of(awards_toast_bg),
      Palette::Of(awards_toast_icon_bg), Palette::Of(awards_toast_icon), Palette::Of(awards_toast_title),
      Palette::Of(awards_toast_description), Palette::Of(awards_toast_btn_bg), Palette::Of(awards_toast_btn_icon));
  _toastController->OnInit(_toastSettings);
  // Removes a subscription that an earlier showing without a failure may have left, so the handler
  // is registered once.
  StopListening();
  _awardManager->AwardLoadFail.Subscribe(this, &AwardsToastController::OnAwardLoadFail);
}

void AwardsToastController::Subscribe() {
  _toastController->OnSubscribe();
  _isSubscribed = true;
  // The exchange clears the request as it is read, so a second `Subscribe` does not show the same
  // toast again.
  if (std::exchange(_isRequested, false)) ShowToastInternal();
}

void AwardsToastController::Unsubscribe() {
  StopListening();
  _toastController->OnUnsubscribe();
  _isSubscribed = false;
}

void AwardsToastController::OnHideScreen(bool animated) {
  _tween.Kill();
  // A hidden toast must not slide: the next show would take the place where it ended for its own.
  _toastController->PlayHide(nullptr, animated && _toastController->GetNode().IsActive());
}

void AwardsToastController::OnUnloadScreen() {
  _toastController->OnUnload();
}

void AwardsToastController::StopListening() {
  if (_awardManager) _awardManager->AwardLoadFail.UnsubscribeAll(this);
}

void AwardsToastController::OnAwardLoadFail(AwardType type, std::uint32_t /*awardId*/) {
  // A failure of another kind is ignored and listening goes on; the first match ends it, which
  // limits the toast to one.
  if (!_awardTypes.contains(type)) return;
  StopListening();
  if (_isSubscribed) return ShowToastInternal();
  _isRequested = true;
}

void AwardsToastController::ShowToastInternal() {
  // Comes before the texts are handed to the toast, since both calls work on `_toastSettings`.
  Analytics::ToastShow(_awardManager->Texts().ConfigureToastTexts(_toastSettings));
  _toastController->OnLanguageChange(_toastSettings.TitleText, _toastSettings.DescriptionText);
  _toastController->PlayShow(nullptr, true);
  // Kept in `_tween` so that hiding the screen or a new show can cancel it; a timer left running
  // could hide the toast of a later showing too early.
  _tween = engine::Tweens::After(this, kShownSeconds, [this] { _toastController->PlayHide(nullptr, true); })
               .TiedTo(_toastController)
               .Unscaled();
}

void AwardsToastController::OnToastClick() {
  _awardManager->Sounds().SoundRequest(AwardsSoundPlacements::click);
  OnHideScreen(true);
}

}  // namespace tessaly::awards
