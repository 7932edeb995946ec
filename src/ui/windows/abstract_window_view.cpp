/*
 * Shows and hides a window's root, at once or when its animation calls for it. `Init` looks up the
 * parts this depends on, and each may be absent: without an animation the change is immediate, and
 * without a canvas group the node itself is switched. `ShowLogic` and `HideLogic` do the actual
 * change and can be overridden.
 */
#include "ui/windows/abstract_window_view.h"

#include "engine/canvas/canvas_group.h"

namespace tessaly::ui {

void AbstractWindowView::Describe(base::Fields& fields) {
  _windowSettings.Describe(fields);
  fields.Optional("orientation", _orientation);
}

void AbstractWindowView::Init() {
  _canvasGroup = GetNode().GetComponent<engine::CanvasGroup>();
  ShowAnimation = GetNode().GetComponent<IShowAnimation>();
  HideAnimation = GetNode().GetComponent<IHideAnimation>();
}

void AbstractWindowView::Show(bool playAnimation, base::Action onComplete) {
  _isWanted = true;
  _windowSettings.ApplySafeAreaOnce();
  // Wrapped so that an override or an animation can call it without a check, even when the caller
  // passed nothing.
  base::Action done = [onComplete] { base::Invoke(onComplete); };
  if (!playAnimation || !ShowAnimation) return ShowLogic(done);
  const auto showLogic = [this] {
    // If `Hide` is called while the show animation runs, `_isWanted` is false by the time this
    // step arrives, and the window stays hidden.
    if (_isWanted) ShowLogic([] {});
  };
  // Completion is the animation's to report. `ShowLogic` got a callback that does nothing, so the
  // caller is not told twice.
  ShowAnimation->PlayShow(base::Guard(this, showLogic), done);
}

void AbstractWindowView::Hide(bool playAnimation, base::Action onComplete) {
  _isWanted = false;
  base::Action done = [onComplete] { base::Invoke(onComplete); };
  if (!playAnimation || !HideAnimation) return HideLogic(done);
  const auto hideLogic = [this] {
    if (!_isWanted) HideLogic([] {});
  };
  HideAnimation->PlayHide(base::Guard(this, hideLogic), done);
}

void AbstractWindowView::ShowLogic(base::Action onComplete) {
  SetVisible(true);
  GetNode().SetAsLastSibling();
  base::Invoke(onComplete);
}

void AbstractWindowView::HideLogic(base::Action onComplete) {
  SetVisible(false);
  base::Invoke(onComplete);
}

void AbstractWindowView::SetVisible(bool isVisible) {
  if (!_canvasGroup) return GetNode().SetActive(isVisible);
  // The three change together: with alpha alone at 0, an unseen window would go on blocking taps.
  _canvasGroup->SetAlpha(isVisible ? 1 : 0);
  _canvasGroup->SetInteractable(isVisible);
  _canvasGroup->SetBlocksRaycasts(isVisible);
}

void AbstractWindowView::Subscribe() {
  SetTakesInput(GetNode(), true);
}

void AbstractWindowView::Unsubscribe() {
  SetTakesInput(GetNode(), false);
  OnUnsubscribe();
}

void AbstractWindowView::OnOrientationChanged(ZorScreenOrientation orientation) {
  if (const auto safeArea = SafeArea()) safeArea->OnRotate(orientation);
}

void AbstractWindowView::Unload() {
  OnUnload();
  GetNode().Destroy();
}

void AbstractWindowView::OnDestroy() {
  // The subclass's hook runs before the controller hears of the destruction.
  OnObjectDestroyed();
  base::Invoke(_finalizeCallback);
}

}  // namespace tessaly::ui
