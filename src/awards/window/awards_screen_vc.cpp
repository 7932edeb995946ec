/*
 * Frames the awards content as a window. The calls the window base makes for showing, hiding,
 * subscribing, rotating and unloading go on to the content, while `_data`, set by `Open`, decides
 * the header button and the closing transition. The content's close buttons and the escape handler
 * both end in `OnDone`, so each way out makes the same sound, reports the same action and uses the
 * same transition.
 */
#include "awards/window/awards_screen_vc.h"

#include "awards/core/analytics.h"
#include "awards/core/awards_manager.h"
#include "awards/window/awards_window_content.h"
#include "ui/transitions/zor_transition.h"

namespace tessaly::awards {

AwardsScreenData::AwardsScreenData(bool isBackButtonType, ui::TransitionPtr closeTransition)
    : IsBackButtonType(isBackButtonType), CloseTransition(std::move(closeTransition)) {
  if (CloseTransition) return;
  CloseTransition =
      std::make_shared<ui::ZorTransition>(ui::ZorTransitionType::Back, ui::ZorTransitionDirection::UpToDown);
}

void AwardsHeaderPanel::Describe(base::Fields& fields) {
  fields.Required("backButton", _backButton);
  fields.Required("doneButton", _doneButton);
}

// Keeps exactly one of the two buttons active: `true` leaves the back button, `false` the done
// button.
void AwardsHeaderPanel::Setup(bool useBackButton) {
  _backButton->SetActive(useBackButton);
  _doneButton->SetActive(!useBackButton);
}

void AwardsScreenVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("headerPanel", _headerPanel);
  fields.Required("awardsWindowContent", _awardsWindowContent);
}

void AwardsScreenVc::OnInit() {
  _awardManager = AwardsManager::Instance();
  // The empty last field makes the content keep the toast controller from its own fields.
  _awardsWindowContent->OnInit(AwardsWindowContentData{_awardManager, base::Guard(this, &AwardsScreenVc::OnDone), {}});
}

void AwardsScreenVc::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  _awardsWindowContent->OnOrientationChanged();
}

void AwardsScreenVc::OnUnload() {
  _awardsWindowContent->OnUnload();
}

void AwardsScreenVc::OnSubscribe() {
  _awardsWindowContent->OnSubscribe();
  _manager->SetOnEscape(base::Guard(this, &AwardsScreenVc::OnDone));
}

void AwardsScreenVc::OnUnsubscribe() {
  _awardsWindowContent->OnUnsubscribe();
  _manager->SetOnEscape(nullptr);
}

void AwardsScreenVc::ShowLogic(base::Action onComplete) {
  // Read at each show, because `Open` may have brought other data since the last one.
  _headerPanel->Setup(_data.IsBackButtonType);
  _awardsWindowContent->ShowLogic();
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void AwardsScreenVc::HideLogic(base::Action onComplete) {
  _awardsWindowContent->HideLogic();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void AwardsScreenVc::OnDone() {
  _awardManager->Sounds().SoundRequest(AwardsSoundPlacements::click);
  Analytics::Action(AwardsActions::back);
  _manager->Back(_data.CloseTransition);
  // Lets a visible toast slide out with the window; `HideLogic` hides it without animation.
  _awardsWindowContent->BeforeHideWithTransition();
}

}  // namespace tessaly::awards
