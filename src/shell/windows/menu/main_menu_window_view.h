#pragma once

#include <functional>
#include <memory>

#include "ui/tab_bar/tab_bar_button_type.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Image;
class Label;
class LayoutElement;
}  // namespace tessaly::engine

namespace tessaly::ui {
class TabBarController;
class ZorButton;
}  // namespace tessaly::ui

namespace tessaly::game_screen {
class MainMenuButtons;
class NavigationButtonBadge;
}  // namespace tessaly::game_screen

namespace tessaly::shell {

class IStartScreenPopupProvider;
class MainMenuBannersController;

/// The main menu's controls. It comes and goes behind a short fade or at once; its banners run from each show to the
/// next hide behind the fade.
class MainMenuWindowView final : public ui::AbstractWindowView, public ui::IShowAnimation, public ui::IHideAnimation {
 public:
  struct Actions {
    base::Action onNewGame, onContinue, onRestart, onSettings, onAwards;
    std::function<void(ui::TabBarButtonType)> onTab;
    base::Action onTabSound;
  };

  void Describe(base::Fields& fields) override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  /// Runs the banners once the menu is on screen, whether it comes with its fade or without.
  void Show(bool playAnimation, base::Action onComplete) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

  using AbstractWindowView::Subscribe;
  void Subscribe(const Actions& actions);

  MainMenuBannersController& Banners() const { return *_bannersController; }
  /// Empty unless live-ops has a banner here.
  std::shared_ptr<IStartScreenPopupProvider> TryGetLiveOpsPopUpProvider() const;
  ui::TabBarController& TabBarController() const { return *_tabBarController; }

  void UpdateStartButtons(int currentLevel, bool isRestart);
  void SetActiveAwardsButton(bool isActive);
  void SetUnwatchedAwardsCount(int count);
  void SetActiveTabBarBackground(bool isActive);
  void SetZendeskUnreadMessageCount(int count);

 private:
  void OnUnsubscribe() override;
  void OnUnload() override;
  /// Starts the carousel and shows every banner.
  void RunBanners();
  void UpdateTabBarHeight();

  base::Ref<MainMenuBannersController> _bannersController;
  base::Ref<game_screen::MainMenuButtons> _mainMenuButtons;
  base::Ref<ui::ZorButton> _settingsButton;
  base::Ref<ui::ZorButton> _awardsButton;
  base::Ref<engine::Node> _awardsCounterParent;
  base::Ref<engine::Label> _awardsCounterText;
  base::Ref<engine::Image> _fadeImage;
  base::Ref<ui::TabBarController> _tabBarController;
  base::Ref<engine::Node> _tabBarSafeArea;
  base::Ref<engine::LayoutElement> _tabBarLayoutElement;
  base::Ref<game_screen::NavigationButtonBadge> _zendeskBadge;
};

}  // namespace tessaly::shell
