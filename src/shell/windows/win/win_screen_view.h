#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "shell/windows/win/widgets/win_screen_widget_adapter.h"
#include "shell/windows/win/win_screen_settings.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Image;
class Label;
class ScrollView;
class VerticalLayoutGroup;
}  // namespace tessaly::engine

namespace tessaly::ui {
class ZorButton;
}

namespace tessaly::game_screen {
class WinResultView;
class WinScreenGradients;
class WinScreenParticles;
}  // namespace tessaly::game_screen

namespace tessaly::shell {

class WidgetsViewController;

/// The title, both scores and the features' widgets in a column that scrolls when it has to, above two buttons.
class WinScreenView final : public ui::AbstractWindowView, public ui::IShowAnimation, public ui::IHideAnimation {
 public:
  void Describe(base::Fields& fields) override;

  using AbstractWindowView::Init;
  void Init(const WinScreenSettings& settings, WidgetAdapters widgetAdapters);
  using AbstractWindowView::Subscribe;
  void Subscribe(base::Action onMainMenu, base::Action onNewGame);
  void CreateAndSubscribeWidgets();
  void UpdateViewComponents(bool isOrientationChange);

  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

 private:
  /// Also when it is shown without its animation, as under a transition back to it: the column lays itself out again.
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void OnUnsubscribe() override;

  void ShowTexts();
  /// The next-game button names no level: it says the one word that leads on.
  void ShowContinueOnly(const std::string& text);
  void FinishAppearing();
  void UpdateGradients();
  void OnWidgetsResized();
  void UpdateScrollAvailability();
  /// Shows the pill above the buttons while the column hides part of its cards below its edge.
  void UpdateMoreButton();
  void ScrollToCards();

  base::Ref<engine::ScrollView> _scrollView;
  base::Ref<engine::VerticalLayoutGroup> _scrollLayoutGroup;
  WidgetPositioningData _widgetPositioning;
  base::Ref<ui::ZorButton> _mainMenuButton;
  base::Ref<ui::ZorButton> _nextGameButton;
  base::Ref<ui::ZorButton> _moreButton;
  base::Ref<engine::Label> _nextGameMainText;
  base::Ref<engine::Label> _nextGameSecondaryText;
  base::Ref<game_screen::WinScreenParticles> _particles;
  base::Ref<game_screen::WinScreenGradients> _gradients;
  base::Ref<engine::Image> _whiteCover;
  base::Ref<engine::Label> _levelText;
  base::Ref<engine::Label> _titleText;
  base::Ref<game_screen::WinResultView> _resultView;
  base::Ref<engine::Node> _rays;

  std::shared_ptr<WidgetsViewController> _widgetsController;
  game_screen::WinScreenGameInfo _result;
  engine::Tween _appearing;
  engine::Tween _scrollingToCards;
  base::EventToken _scrollToken{};
  bool _needAnimation = false;
  /// Of the level that the first button starts; none when it leads on to the mode's own screen.
  std::optional<int> _namedLevel;
  bool _wasAnimationPlayed = false;
};

}  // namespace tessaly::shell
