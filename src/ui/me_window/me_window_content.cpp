// How the Me window opens, changes and closes the content beside or over its list.

#include "core/screen/screen_utils.h"
#include "ui/me_window/controls/me_window_control.h"
#include "ui/me_window/me_window_controller.h"
#include "ui/widgets/abstract_window_content.h"

namespace tessaly::ui {

using core::ScreenUtils;

void MeWindowController::OnControlPressed(MeWindowElementModel& model) {
  _appStateSender->OnClickSound();
  if (ScreenUtils::IsTablet()) return SwitchOnTablet(model);
  // On a phone, presses are ignored while a model is current, which lasts until the closing
  // animation of `ContentBack` has ended.
  if (!_currentModel) OpenOnPhone(model);
}

void MeWindowController::OpenOnPhone(MeWindowElementModel& model) {
  if (!MakeCurrent(model)) {
    // `MakeCurrent` has already set the model when it fails. Left in place, it would block every
    // later press on a phone.
    _currentModel = nullptr;
    return;
  }
  // The content is shown at once but subscribed only when the animation calls back. `IsSubscribed`
  // is read at that moment, so a window unsubscribed in the meantime leaves its content
  // unsubscribed.
  _view->PlayShowModalContent(base::Guard(this, [this] { SetContentSubscribed(IsSubscribed()); }));
  model.SpawnedContent->ShowLogic();
  ShowContentHeader(*model.Settings);
}

void MeWindowController::ContentBack() {
  const base::Ref<MeWindowElementModel> model = _currentModel;
  if (!model) return;
  // The host's action below can run any code, so the model is held until this method returns.
  const auto pin = base::Pin(model.Get());
  _appStateSender->OnClickSound();
  base::Invoke(model->Settings->PressActionContentBack, *model);
  SetContentSubscribed(false);
  _view->PlayHideModalContent(base::Guard(this, [this] {
    // `PutContentAway` finds the content through `_currentModel`, which is therefore cleared after
    // it.
    PutContentAway();
    _currentModel = nullptr;
  }));
}

void MeWindowController::SwitchOnTablet(MeWindowElementModel& model) {
  // An element with nothing to show doesn't displace the current one.
  if (_currentModel && !model.SpawnedContent && !model.Settings->GetContentTemplateFunc) return;
  // A set `_nextModel` means that a change is under way, so a press only alters its target. If C
  // is pressed while A makes room for B, C opens and B never does. This precedes the test for the
  // current model, so that pressing A again brings A back.
  if (_nextModel) {
    _nextModel = &model;
    return;
  }
  if (_currentModel == &model) return;
  // Nothing has to be hidden first.
  if (!CurrentContent()) return OpenOnTablet(model);

  const base::Ref<MeWindowElementModel> leaving = _currentModel;
  _nextModel = &model;
  leaving->SpawnedControl->Deselect();
  SetContentSubscribed(false);
  // Hiding the window calls the change off, while the content's animation plays on.
  const auto ifStillLeaving = [this, leaving](base::Action step) -> base::Action {
    return base::Guard(this, [this, leaving, step] {
      if (_nextModel && _currentModel == leaving) step();
    });
  };
  // Both steps go through the same check, as either may be called long after this method has
  // returned.
  const base::Action hide = ifStillLeaving([leaving] { leaving->SpawnedContent->HideLogic(); });
  const base::Action openNext = ifStillLeaving([this] {
    // `_currentModelSubscribed` speaks for whichever content is current, so the old content must
    // be unsubscribed before `OpenOnTablet` changes the model.
    SetContentSubscribed(false);
    // `_nextModel` is emptied before the opening, because a set one keeps the new content from
    // being subscribed.
    OpenOnTablet(*std::exchange(_nextModel, nullptr));
  });
  if (leaving->HideAnimation) return leaving->HideAnimation->PlayHide(hide, openNext);
  hide();
  openNext();
}

void MeWindowController::OpenOnTablet(MeWindowElementModel& model) {
  // On failure the model stays current without content and its control isn't selected. The next
  // press then opens its element directly.
  if (!MakeCurrent(model)) return;
  const base::Ref<AbstractWindowContent> content = model.SpawnedContent;
  model.ShowAnimation = content->GetNode().GetComponent<IShowAnimation>();
  model.HideAnimation = content->GetNode().GetComponent<IHideAnimation>();
  model.SpawnedControl->Select();
  const base::Action show = base::Guard(content.Get(), &AbstractWindowContent::ShowLogic);
  const base::Action subscribe = base::Guard(this, [this, content] {
    // By the end of the animation another content may be current or a change begun; subscribing
    // then would touch the wrong content or one about to leave.
    if (CurrentContent() == content && !_nextModel) SetContentSubscribed(IsSubscribed());
  });
  if (model.ShowAnimation) {
    model.ShowAnimation->PlayShow(show, subscribe);
  } else {
    show();
    subscribe();
  }
  ShowContentHeader(*model.Settings);
}

void MeWindowController::OpenElementIfNeeded() {
  const auto defaultModel = FindModel(_settings.DefaultElement);
  // The former element is kept only while it is available, and then only if reopening is on or it
  // is the default one.
  if (_currentModel && !(_currentModel->IsAvailable() && (_shouldReopenContent || _currentModel == defaultModel))) {
    // It is still out when this show has overtaken a hide.
    if (_view->GetNode().IsActive()) PutContentAway();
    _currentModel = nullptr;
  }
  // Needs the final `_currentModel`: a phone shows the pane only if there is one.
  PlaceContentPane();
  if (const auto content = CurrentContent()) {
    if (ScreenUtils::IsTablet()) _currentModel->SpawnedControl->Select();
    _view->ConfigureContentLayout(_currentModel->Settings->CustomContentPadding, _layoutSettings);
    content->ShowLogic();
    // Content that is already spawned comes back without its show animation, so it is subscribed
    // at once.
    SetContentSubscribed(IsSubscribed());
    ShowContentHeader(*_currentModel->Settings);
  } else if (!_currentModel && defaultModel && ScreenUtils::IsTablet()) {
    // A phone without a current element stays at its list.
    OpenOnTablet(*defaultModel);
  }
}

void MeWindowController::PutContentAway() {
  const auto content = CurrentContent();
  if (!content) return;
  _currentModel->SpawnedControl->Deselect();
  // Unsubscribed before it is hidden. If that has been done already, as in `ContentBack`, this
  // call has no effect.
  SetContentSubscribed(false);
  content->HideLogic();
}

bool MeWindowController::MakeCurrent(MeWindowElementModel& model) {
  _currentModel = &model;
  _view->ConfigureContentLayout(model.Settings->CustomContentPadding, _layoutSettings);
  // Content is spawned at the first opening and kept in the model, so later openings reuse it.
  if (!model.SpawnedContent) model.SpawnedContent = _view->SpawnContent(model);
  return static_cast<bool>(model.SpawnedContent);
}

void MeWindowController::ShowContentHeader(const MeWindowElementSettingsBase& element) {
  _view->SetContentSeparatorState(element.ShowContentHeaderSeparator);
  _view->SetContentKey(element.LocalizationKeyContentTitle);
}

void MeWindowController::PlaceContentPane() {
  if (ScreenUtils::IsTablet() || _currentModel) return _view->ShowModalContentImmediately();
  _view->HideModalContentImmediately();
}

void MeWindowController::SetContentSubscribed(bool isSubscribed) {
  const auto content = CurrentContent();
  // Without content the flag stays untouched, since the exchange isn't reached. With it, a
  // repeated state returns here, so a second `true` in a row doesn't call `OnSubscribe` again.
  if (!content || std::exchange(_currentModelSubscribed, isSubscribed) == isSubscribed) return;
  if (isSubscribed) return content->OnSubscribe();
  content->OnUnsubscribe();
}

base::Ref<AbstractWindowContent> MeWindowController::CurrentContent() const {
  return _currentModel ? _currentModel->SpawnedContent : nullptr;
}

}  // namespace tessaly::ui
