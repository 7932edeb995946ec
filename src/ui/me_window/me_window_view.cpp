/*
 * Owns what the Me window shows: the tab bar, the toast, the spawned controls and contents, and
 * the two ways a content comes and goes. The controller decides when; this code builds, places and
 * animates, leaving pane geometry to the layout configurator. Slide moves the content pane over
 * the list, while PlayShow and PlayHide swap content behind a fading overlay. The tab bar is
 * optional, and its height feeds the layouts, so it should be spawned before they are configured.
 */
#include "ui/me_window/me_window_view.h"

#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas.h"
#include "engine/drawing/image.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "presentation/labels/localized_label_field.h"
#include "ui/design/design_constants.h"
#include "ui/me_window/controls/me_window_control.h"
#include "ui/popups/toast_controller.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/widgets/abstract_window_content.h"

namespace tessaly::ui {

using engine::Axis;

void MeWindowView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("canvas", _canvas);
  fields.Required("tabBarContainer", _tabBarContainer);
  fields.Required("layoutConfigurator", _layoutConfigurator);
  fields.Required("fadeImage", _fadeImage);
  fields.Required("toastParent", _toastParent);
  fields.Optional("fadeAlpha", _fadeAlpha);
  fields.Required("controlsParent", _controlsParent);
  fields.Required("controlsParentRoot", _controlsParentRoot);
  fields.Optional("controlsLeftPadding", _controlsLeftPadding);
  fields.Optional("controlsRightPadding", _controlsRightPadding);
  fields.Required("contentParent", _contentParent);
  fields.Required("contentParentRoot", _contentParentRoot);
  fields.Required("contentHeaderTextField", _contentHeaderTextField);
  fields.Required("contentBackButton", _contentBackButton);
  fields.Required("contentHeaderSeparator", _contentHeaderSeparator);
}

void MeWindowView::Init() {
  AbstractWindowView::Init();
  _showHideCurve = DesignConstants::Default;
  // Only phones need the button, since there the content covers the list; on a tablet the list
  // stays beside it.
  _contentBackButton->GetNode().SetActive(!core::ScreenUtils::IsTablet());
}

void MeWindowView::Subscribe(std::function<void(TabBarButtonType)> onTabBarClicked, base::Action onTabBarSound,
                             base::Action onContentBackClick) {
  // Without a tab bar its two callbacks are dropped, so the bar has to be spawned before this
  // call.
  if (_tabBarController) _tabBarController->Subscribe(std::move(onTabBarClicked), std::move(onTabBarSound));
  _contentBackButton->Clicked.Subscribe(this, std::move(onContentBackClick));
}

void MeWindowView::OnUnsubscribe() {
  if (_tabBarController) _tabBarController->Unsubscribe();
  _contentBackButton->Clicked.Clear();
  if (_toastControllerInstance) _toastControllerInstance->OnUnsubscribe();
}

void MeWindowView::HideLogic(base::Action onComplete) {
  // Brings a running slide to its end before hiding, so it does not go on moving the pane of a
  // hidden window.
  _showHideTween.Complete();
  if (_toastControllerInstance) _toastControllerInstance->PlayHide(nullptr, false);
  AbstractWindowView::HideLogic(std::move(onComplete));
}

void MeWindowView::OnUnload() {
  if (_toastControllerInstance) _toastControllerInstance->OnUnload();
}

void MeWindowView::SetSorting(bool overrideSorting, int sortingOrder) {
  _canvas->SetOverrideSorting(overrideSorting);
  _canvas->SetSortingOrder(sortingOrder);
}

// Makes the toast on first use, already hidden, and returns the same one afterwards. The result is
// null while there is neither an instance nor a template, so callers have to check it.
base::Ref<ToastController> MeWindowView::ToastInstance() {
  if (!_toastControllerInstance && _toastControllerTemplate) {
    _toastControllerInstance = &engine::Instantiate(*_toastControllerTemplate, _toastParent);
    _toastControllerInstance->Rect().SetAnchoredPosition({});
    _toastControllerInstance->PlayHide(nullptr, false);
  }
  return _toastControllerInstance;
}

void MeWindowView::SpawnTabBar(const base::Ref<TabBarController>& tabBarTemplate) {
  // A bar that exists is kept at later openings, whatever template they bring.
  if (!_tabBarController && tabBarTemplate) _tabBarController = &engine::Instantiate(*tabBarTemplate, _tabBarContainer);
}

void MeWindowView::ShowTabBar(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeType) {
  if (!_tabBarController) return;
  _tabBarController->SetButtons(buttons, activeType);
  _tabBarController->Show();
  // The height is read after the buttons are set and the bar is shown, so that the container and
  // the overlay fit the bar as it now stands.
  _tabBarContainer->SetSize(Axis::Vertical, GetTabBarHeight());
  _layoutConfigurator->UpdateFadeImageSize(GetTabBarHeight());
}

void MeWindowView::HideTabBar() {
  if (_tabBarController) _tabBarController->Hide();
}

float MeWindowView::GetTabBarHeight() const {
  // A height of 0 lets the list and the content reach down to the bottom edge.
  return _tabBarController ? _tabBarController->GetPreferredHeight() : 0;
}

void MeWindowView::ConfigureWindowLayout(const MeWindowLayoutSettings& layoutSettings) {
  _layoutConfigurator->Configure(GetTabBarHeight(), layoutSettings);
  _layoutConfigurator->UpdateFadeImageSize(GetTabBarHeight());
}

void MeWindowView::ConfigureContentLayout(const MeWindowLayoutConfigurator::Padding& padding,
                                          const MeWindowLayoutSettings& layoutSettings) {
  _layoutConfigurator->UpdateInnerContentLayout(GetTabBarHeight(), padding, layoutSettings);
}

MeWindowControl& MeWindowView::SpawnControl(MeWindowElementModel& model) {
  // ControlTemplate must be set, as it is dereferenced unchecked; the content's template, by
  // contrast, may be missing.
  MeWindowControl& control = engine::Instantiate(*model.Settings->ControlTemplate, _controlsParent);
  control.Initialize(model);
  return control;
}

void MeWindowView::DespawnControl(const base::Ref<MeWindowControl>& control) {
  if (!control) return;
  control->HideLogic();
  control->Unsubscribe();
  control->GetNode().Destroy();
}

// Stacks the active controls from the top in the order of the models, which must all have a
// spawned control. Heights of 60 and 80 with an inactive control between them give tops at 0 and
// -60 and a list height of 140.
void MeWindowView::UpdateControlsSizeAndPosition(const MeWindowModels& models) {
  float y = 0;
  for (const auto& model : models) {
    engine::Node& control = model->SpawnedControl->Rect();
    if (!control.IsActive()) continue;
    control.SetAnchors({0, 1}, {1, 1});
    control.SetPivot({0.5f, 1});
    control.SetAnchoredPosition({_controlsLeftPadding - _controlsRightPadding, -y});
    // Paddings of 16 on both sides leave 358 of a 390 wide parent.
    control.SetSize(Axis::Horizontal, _controlsParent->Size().x - (_controlsLeftPadding + _controlsRightPadding));
    y += control.Size().y;
  }
  _controlsParent->SetSize(Axis::Vertical, y);
  // The new list height may have crossed the viewport's, so scrolling is decided again.
  UpdateScrollAvailability();
}

// Returns null when the host gave no template function or the function gave no template, which is
// how an element without content shows itself.
base::Ref<AbstractWindowContent> MeWindowView::SpawnContent(MeWindowElementModel& model) {
  const auto& getTemplate = model.Settings->GetContentTemplateFunc;
  const base::Ref<AbstractWindowContent> original = getTemplate ? getTemplate(model) : nullptr;
  if (!original) return nullptr;
  AbstractWindowContent& content = engine::Instantiate(*original, _contentParent);
  content.OnInit(model.Settings->ContentSettings);
  content.GetNode().Stretch();
  return &content;
}

void MeWindowView::DespawnContent(const base::Ref<AbstractWindowContent>& content) {
  if (!content) return;
  // The content is hidden, unsubscribed and unloaded while its node still exists; Destroy has to
  // stay last.
  content->HideLogic();
  content->OnUnsubscribe();
  content->OnUnload();
  content->GetNode().Destroy();
}

void MeWindowView::SetContentKey(const std::string& key) {
  _contentHeaderTextField->GetNode().SetActive(!key.empty());
  if (!key.empty()) _contentHeaderTextField->SetKeyProperty(key);
}

void MeWindowView::SetContentSeparatorState(bool state) {
  _contentHeaderSeparator->SetActive(state);
}

void MeWindowView::ShiftContent(float widths) {
  // The shift is counted in list widths: 0 covers the list, 1 is just off to the right, and 0.5 of
  // a 390 wide list is 195. The width is read at each call, so a slide follows a change of size.
  _contentParentRoot->SetAnchoredPosition({widths * _controlsParentRoot->Size().x, 0});
}

void MeWindowView::Slide(float from, float to, base::Action onComplete) {
  // A call during a running slide is ignored, and its onComplete with it.
  if (_showHideTween.IsPlaying()) return;
  // Puts the pane at its start at once, without waiting for the tween's first step.
  ShiftContent(from);
  _showHideTween =
      engine::Tweens::Value(this, from, to, kShowHideAnimationDuration, [this](float widths) { ShiftContent(widths); })
          .Eased(_showHideCurve)
          .Unscaled()
          .OnComplete(std::move(onComplete));
}

void MeWindowView::PlayShow(base::Action showLogic, base::Action onComplete) {
  // Ends the previous fade first, so that two tweens do not drive the overlay's alpha together.
  _fadeTween.Complete();
  showLogic();
  // The content is already set up by now, and the overlay clears from _fadeAlpha to 0 to reveal
  // it.
  Fade(_fadeAlpha, 0, std::move(onComplete));
}

void MeWindowView::PlayHide(base::Action hideLogic, base::Action onComplete) {
  _fadeTween.Complete();
  // The reverse of PlayShow: hideLogic waits until the overlay has reached _fadeAlpha, so the
  // content disappears behind it.
  Fade(0, _fadeAlpha, [hideLogic, onComplete] {
    hideLogic();
    onComplete();
  });
}

void MeWindowView::Fade(float from, float to, base::Action onComplete) {
  // With fading off, onComplete runs before this call returns, so PlayHide then hides its content
  // immediately.
  if (!IsFadeAnimation) return onComplete();
  _fadeImage->GetNode().SetActive(true);
  _fadeImage->SetAlpha(from);
  _fadeTween = engine::Tweens::Fade(_fadeImage, to, FadeAnimationDuration)
                   .Eased(FadeAnimationEase)
                   .OnComplete(this, [this, onComplete] {
                     // The overlay is switched off before onComplete, which may start the next
                     // fade; in the other order, that fade's overlay would be switched off as it
                     // began.
                     _fadeImage->GetNode().SetActive(false);
                     onComplete();
                   });
}

}  // namespace tessaly::ui
