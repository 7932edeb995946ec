/*
 * Shows and hides the main menu behind a fading cover, and passes its buttons' clicks on to the
 * actions it is given. The banner carousel follows these transitions: a show with or without the
 * fade ends in `RunBanners`, and `PlayHide` pauses it. The tab bar's height is read again on each
 * faded show and each change of orientation, then handed to the layout. `Subscribe` and
 * `OnUnsubscribe` go over the same five controls, so a control added to one belongs in the other
 * too.
 */
#include "shell/windows/menu/main_menu_window_view.h"

#include "engine/drawing/image.h"
#include "engine/layout/layout_element_component.h"
#include "engine/text/label.h"
#include "game_screen/menu/main_menu_buttons.h"
#include "game_screen/menu/navigation_button_badge.h"
#include "shell/windows/menu/main_menu_banners_controller.h"
#include "shell/windows/window_cover.h"
#include "ui/buttons/zor_button.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace tessaly::shell {
namespace {

constexpr float kShowHideFadeDuration = 0.1f;

}  // namespace

void MainMenuWindowView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("bannersController", _bannersController);
  fields.Required("mainMenuButtons", _mainMenuButtons);
  fields.Required("settingsButton", _settingsButton);
  fields.Required("awardsButton", _awardsButton);
  fields.Required("awardsCounterParent", _awardsCounterParent);
  fields.Required("awardsCounterText", _awardsCounterText);
  fields.Required("fadeImage", _fadeImage);
  fields.Required("tabBarController", _tabBarController);
  fields.Required("tabBarSafeArea", _tabBarSafeArea);
  fields.Required("tabBarLayoutElement", _tabBarLayoutElement);
  fields.Required("zendeskBadge", _zendeskBadge);
}

void MainMenuWindowView::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowView::OnOrientationChanged(orientation);
  // The base class and the banners take the new orientation first; the tab bar's preferred height
  // is read after that.
  _bannersController->OnOrientationChanged();
  UpdateTabBarHeight();
}

void MainMenuWindowView::Show(bool playAnimation, base::Action onComplete) {
  // `PlayShow` starts the banners itself, so here `onComplete` goes on unwrapped.
  if (playAnimation) return AbstractWindowView::Show(true, std::move(onComplete));
  // Without the fade the menu is on screen at once: under a popup, at the end of another window's transition. A hide
  // behind the fade paused the carousel, whose banners would otherwise wait for the next show with it.
  AbstractWindowView::Show(false, base::Guard(this, [this, onComplete] {
                             RunBanners();
                             base::Invoke(onComplete);
                           }));
}

void MainMenuWindowView::PlayShow(base::Action showLogic, base::Action onComplete) {
  showLogic();
  // Measured before the cover starts to fade, so the bar has its height by the time the menu comes
  // into sight.
  UpdateTabBarHeight();
  FadeCoverOut(*_fadeImage, kShowHideFadeDuration, base::Guard(this, [this, onComplete] {
    RunBanners();
    onComplete();
  }));
}

void MainMenuWindowView::PlayHide(base::Action hideLogic, base::Action onComplete) {
  // The carousel stops before the cover closes, while `hideLogic` waits until the fade has ended.
  _bannersController->PauseProcessing();
  FadeCoverIn(*_fadeImage, kShowHideFadeDuration, base::Guard(this, [this, hideLogic, onComplete] {
    // These steps share one callback, so no frame comes between the cover going and `hideLogic`.
    _fadeImage->GetNode().SetActive(false);
    hideLogic();
    onComplete();
  }));
}

void MainMenuWindowView::Subscribe(const Actions& actions) {
  _mainMenuButtons->Subscribe(actions.onNewGame, actions.onContinue, actions.onRestart);
  _settingsButton->Subscribe(this, actions.onSettings);
  _awardsButton->Subscribe(this, actions.onAwards);
  _tabBarController->Subscribe(actions.onTab, actions.onTabSound);
  _bannersController->Subscribe();
}

void MainMenuWindowView::OnUnsubscribe() {
  _mainMenuButtons->Unsubscribe();
  _settingsButton->UnsubscribeAll();
  _awardsButton->UnsubscribeAll();
  _tabBarController->Unsubscribe();
  _bannersController->Unsubscribe();
}

void MainMenuWindowView::OnUnload() {
  _bannersController->OnUnload();
}

std::shared_ptr<IStartScreenPopupProvider> MainMenuWindowView::TryGetLiveOpsPopUpProvider() const {
  const auto liveOps = _bannersController->TryGetController<ILiveOpsBannersController>();
  return liveOps ? liveOps->StartScreenPopupProvider() : nullptr;
}

void MainMenuWindowView::UpdateStartButtons(int currentLevel, bool isRestart) {
  _mainMenuButtons->UpdateButtons(currentLevel, isRestart);
}

void MainMenuWindowView::SetActiveAwardsButton(bool isActive) {
  _awardsButton->GetNode().SetActive(isActive);
}

void MainMenuWindowView::SetUnwatchedAwardsCount(int count) {
  // A count of 3 shows the counter with "3"; zero or less hides it and empties its text.
  _awardsCounterParent->SetActive(count > 0);
  _awardsCounterText->SetText(count > 0 ? std::to_string(count) : "");
}

void MainMenuWindowView::SetActiveTabBarBackground(bool isActive) {
  _tabBarSafeArea->SetActive(isActive);
}

void MainMenuWindowView::SetZendeskUnreadMessageCount(int count) {
  _zendeskBadge->SetCount(count);
}

void MainMenuWindowView::RunBanners() {
  // This may run again with no pause since the last time, because a hide without the fade does not
  // pause the carousel.
  _bannersController->StartProcessing();
  _bannersController->ShowBanners();
}

void MainMenuWindowView::UpdateTabBarHeight() {
  const float height = _tabBarController->GetPreferredHeight();
  // The minimum equals the preferred height, so the layout is given no smaller height to squeeze
  // the bar to.
  _tabBarLayoutElement->SetMinHeight(height);
  _tabBarLayoutElement->SetPreferredHeight(height);
}

}  // namespace tessaly::shell
