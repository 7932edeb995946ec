#pragma once

#include "engine/tween/tween.h"
#include "ui/me_window/me_window_layout_configurator.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Button;
class Canvas;
class Image;
}  // namespace tessaly::engine

namespace tessaly::presentation {
class LocalizedLabelField;
}

namespace tessaly::ui {

/// The nodes of the Me window (the template "ui/me_window/window"): the list, the content pane, the tab bar, the toast,
/// and the overlay with which it fades in and out.
class MeWindowView final : public AbstractWindowView, public IShowAnimation, public IHideAnimation {
 public:
  bool IsFadeAnimation = true;
  float FadeAnimationDuration = 0;
  engine::Ease FadeAnimationEase = engine::Ease::InOutQuad;

  void Describe(base::Fields& fields) override;
  void Init() override;
  using AbstractWindowView::Subscribe;
  void Subscribe(std::function<void(TabBarButtonType)> onTabBarClicked, base::Action onTabBarSound,
                 base::Action onContentBackClick);
  void SetSorting(bool overrideSorting, int sortingOrder);

  void SetToastTemplate(const base::Ref<ToastController>& toast) { _toastControllerTemplate = toast; }
  /// Made, hidden, at the first call; empty without a template. Its user calls its `OnInit`.
  base::Ref<ToastController> ToastInstance();

  void SpawnTabBar(const base::Ref<TabBarController>& tabBarTemplate);
  void ShowTabBar(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeType);
  void HideTabBar();
  float GetTabBarHeight() const;

  void ConfigureWindowLayout(const MeWindowLayoutSettings& layoutSettings);
  void ConfigureContentLayout(const MeWindowLayoutConfigurator::Padding& padding,
                              const MeWindowLayoutSettings& layoutSettings);
  void UpdateScrollAvailability() { _layoutConfigurator->UpdateScrollAvailability(); }
  void ResetScrollPosition() { _layoutConfigurator->ResetScrollPosition(); }

  MeWindowControl& SpawnControl(MeWindowElementModel& model);
  void DespawnControl(const base::Ref<MeWindowControl>& control);
  void UpdateControlsSizeAndPosition(const MeWindowModels& models);

  /// Empty for an element without content.
  base::Ref<AbstractWindowContent> SpawnContent(MeWindowElementModel& model);
  void DespawnContent(const base::Ref<AbstractWindowContent>& content);
  void SetContentKey(const std::string& key);
  void SetContentSeparatorState(bool state);

  // The content pane of a phone. A slide that is asked for during another is dropped, along with its callback.
  void PlayShowModalContent(base::Action onComplete) { Slide(1, 0, std::move(onComplete)); }
  void PlayHideModalContent(base::Action onComplete) { Slide(0, 1, std::move(onComplete)); }
  void ShowModalContentImmediately() { ShiftContent(0); }
  void HideModalContentImmediately() { ShiftContent(1); }

  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

 private:
  static constexpr float kShowHideAnimationDuration = 0.3f;

  void OnUnsubscribe() override;
  void OnUnload() override;
  void HideLogic(base::Action onComplete) override;

  /// Both count in widths of the list.
  void Slide(float from, float to, base::Action onComplete);
  void ShiftContent(float widths);
  void Fade(float from, float to, base::Action onComplete);

  base::Ref<engine::Canvas> _canvas;
  base::Ref<engine::Node> _tabBarContainer;
  base::Ref<MeWindowLayoutConfigurator> _layoutConfigurator;
  base::Ref<engine::Image> _fadeImage;
  base::Ref<engine::Node> _toastParent;
  float _fadeAlpha = 1;
  base::Ref<engine::Node> _controlsParent;
  base::Ref<engine::Node> _controlsParentRoot;
  float _controlsLeftPadding = 0;
  float _controlsRightPadding = 0;
  base::Ref<engine::Node> _contentParent;
  base::Ref<engine::Node> _contentParentRoot;
  base::Ref<presentation::LocalizedLabelField> _contentHeaderTextField;
  base::Ref<engine::Button> _contentBackButton;
  base::Ref<engine::Node> _contentHeaderSeparator;

  engine::Curve _showHideCurve;
  engine::Tween _showHideTween;
  engine::Tween _fadeTween;
  base::Ref<TabBarController> _tabBarController;
  base::Ref<ToastController> _toastControllerTemplate;
  base::Ref<ToastController> _toastControllerInstance;
};

}  // namespace tessaly::ui
