/*
 * Runs two loading screens, each of which sends its back button and Escape to one handler.
 * `LoadingScreen` holds a single callback and runs it as it hides, while
 * `ZorLoadingScreenController` takes its actions and canvas sorting from the record given to
 * `Open`.
 */
#include "ui/popups/loading_screens.h"

#include "engine/canvas/canvas.h"
#include "engine/widgets/button.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::ui {

bool LoadingScreen::Close(IWindowsManager& windows) {
  // A close that comes while a move runs waits for its end.
  return windows.IsOpened<LoadingScreen>() && windows.Close<LoadingScreen>(/*withOpenPrevious=*/true);
}

void LoadingScreen::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("backButton", _backButton);
}

void LoadingScreen::OnSubscribe() {
  _backButton->Clicked.Subscribe(this, &LoadingScreen::OnBackButtonPressed);
  _manager->SetOnEscape(base::Guard(this, &LoadingScreen::OnBackButtonPressed));
}

void LoadingScreen::OnUnsubscribe() {
  _backButton->Clicked.UnsubscribeAll(this);
}

void LoadingScreen::HideLogic(base::Action onComplete) {
  // The callback leaves the field before it runs, so it runs once, and an `Open` made from inside
  // it can store a new one without losing it. If the screen is shown again, the base hide is
  // skipped, but `onComplete` still runs for whoever waits on it.
  base::Invoke(std::exchange(_screenClosed, nullptr));
  // That callback may have opened this screen again.
  if (IsShown()) return onComplete();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void LoadingScreen::OnBackButtonPressed() {
  _manager->Back();
}

void ZorLoadingScreenView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("backButton", _backButton);
  fields.Required("canvas", _canvas);
}

engine::Canvas& ZorLoadingScreenView::Canvas() const {
  return *_canvas;
}

engine::Button& ZorLoadingScreenView::BackButton() const {
  return *_backButton;
}

void ZorLoadingScreenView::OnUnsubscribe() {
  // This also ends the controller's subscription to the button, which the controller does not
  // remove itself.
  _backButton->Clicked.Clear();
}

void ZorLoadingScreenController::Open(ZorLoadingScreenData value) {
  _data = std::move(value);
  if (!_data.OverrideSorting) return;
  _view->Canvas().SetOverrideSorting(true);
  _view->Canvas().SetSortingOrder(_data.SortingOrder);
}

void ZorLoadingScreenController::OnSubscribe() {
  _view->BackButton().Clicked.Subscribe(this, &ZorLoadingScreenController::OnBackButtonPressed);
  _manager->SetOnEscape(base::Guard(this, &ZorLoadingScreenController::OnBackButtonPressed));
}

void ZorLoadingScreenController::OnUnsubscribe() {
  _manager->SetOnEscape(nullptr);
}

void ZorLoadingScreenController::OnHide(bool playAnimation, base::Action onComplete) {
  // The action is copied first, so the one of this opening runs even if `_data` is replaced during
  // the base hide. It runs when that call returns and is not tied to `onComplete`.
  const base::Action onClose = _data.OnClose;
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
  base::Invoke(onClose);
}

void ZorLoadingScreenController::OnBackButtonPressed() {
  // Copied for the same reason, as `Back` comes first. If `Back` hides the screen before
  // returning, `OnClose` runs ahead of this action.
  const base::Action onClick = _data.OnBackButtonClick;
  if (_data.NeedBackInvokeOnBackButtonClick) _manager->Back();
  base::Invoke(onClick);
}

}  // namespace tessaly::ui
