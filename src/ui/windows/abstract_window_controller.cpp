/*
 * Carries a controller's life cycle over to a separate view: showing, hiding, input and unloading
 * are passed on to `_anyView`, with the subclass's hooks around them. A rotation can replace that
 * view while the window is open. In the other direction, the view given to `Init` reports its
 * destruction through a callback that leads to `Finalize`.
 */
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::ui {

void PlainWindowController::Init(IWindowsManager& manager, IWindowView* view,
                                 std::shared_ptr<core::ILocalizationListener> localization) {
  Attach(manager, std::move(localization));
  SetView(dynamic_cast<AbstractWindowView*>(view));
  if (_anyView) _anyView->SetFinalizeCallback(base::Guard(this, &PlainWindowController::Finalize));
  OnInit();
}

void PlainWindowController::SetView(const base::Ref<AbstractWindowView>& view) {
  _anyView = view;
  TakeView(view);
}

void PlainWindowController::StartInput() {
  OnSubscribe();
  // The hook may have opened another window.
  if (_input == InputState::Starting) _anyView->Subscribe();
}

void PlainWindowController::StopInput() {
  _anyView->Unsubscribe();
  OnUnsubscribe();
}

void PlainWindowController::Appear(bool playAnimation, base::Action onComplete) {
  ApplyCurrentLanguage();
  // The language is applied before the view appears, so its first visible frame has the right
  // texts. `onComplete` is called without a check and must not be empty.
  OnShow(playAnimation, base::Guard(this, [this, onComplete] {
           AfterShow();
           onComplete();
         }));
}

void PlainWindowController::OnShow(bool playAnimation, base::Action onComplete) {
  _anyView->Show(playAnimation, std::move(onComplete));
}

void PlainWindowController::OnHide(bool playAnimation, base::Action onComplete) {
  _anyView->Hide(playAnimation, std::move(onComplete));
}

void PlainWindowController::ApplyLocalization(const std::string& languageCode) {
  WindowControllerBase::ApplyLocalization(languageCode);
  OnLanguageChanged(languageCode);
}

void PlainWindowController::Rotate(ZorScreenOrientation orientation) {
  _orientation = _manager->Orientation();
  OnOrientationChanged(orientation);
  auto* view = dynamic_cast<AbstractWindowView*>(_manager->GetView(ViewType()));
  // The manager may answer with the view already in use, and then only the rotation is passed on.
  if (view && _anyView != view) SwapView(*view);
  _anyView->OnOrientationChanged(orientation);
}

void PlainWindowController::SwapView(AbstractWindowView& view) {
  AnnounceView(view);
  // The subscription and the place are read first, because the steps below change them.
  const bool wasSubscribed = IsSubscribed();
  const int place = _anyView->GetNode().SiblingIndex();
  Unsubscribe();
  // This still reaches the old view, and the `Show` below the new one, because `SetView` runs
  // between them.
  Hide(false, false, nullptr);
  SetView(&view);
  Show(false, nullptr);
  // Showing brings it to the front, where it would cover a popup that is open over this window.
  view.GetNode().SetSiblingIndex(place);
  // Input comes back only if the window had it, so one covered by a popup stays without.
  if (wasSubscribed) Subscribe();
}

void PlainWindowController::DestroyWindow() {
  if (_anyView) _anyView->Unload();
}

void PlainWindowController::Finalize() {
  OnFinalize();
  // No callback may reach a controller whose view is gone.
  if (_unloaded) MarkDead();
}

}  // namespace tessaly::ui
