/*
 * Runs the Me window from its opening to its hiding. Open takes the host's list of elements and
 * reconciles it with the models kept from earlier openings, so a control and its content last as
 * long as their element stays listed. The models are the shared state: the view spawns and places
 * their controls, the groups controller sorts them into blocks, and the current one names the open
 * content. OnInit has to come before Open, and Open before showing or subscribing, which use the
 * host.
 */
#include "ui/me_window/me_window_controller.h"

#include <algorithm>

#include "core/extensions/delays.h"
#include "core/screen/screen_utils.h"
#include "presentation/themes/theme_manager.h"
#include "ui/me_window/controls/me_window_control.h"
#include "ui/me_window/me_window_groups_controller.h"
#include "ui/widgets/abstract_window_content.h"

namespace tessaly::ui {

using presentation::ThemeManager;

std::string MeWindowController::ScreenId() const {
  return _screenId.empty() ? std::string(kDefaultScreenId) : _screenId;
}

void MeWindowController::OnInit() {
  _groupsController = std::make_shared<MeWindowGroupsController>();
}

void MeWindowController::Open(MeWindowSettings settings) {
  if (!settings.AppStateSender) throw base::ArgumentError("The Me window needs a host");
  _appStateSender = std::move(settings.AppStateSender);
  _tabBarButtons = std::move(settings.TabBarButtons);
  _shouldReopenContent = settings.ShouldReopenContent;
  _screenId = std::move(settings.ScreenId);
  _layoutSettings = settings.LayoutSettings;
  _view->SetToastTemplate(settings.ToastTemplate);
  // Asked only after the members above are set, because the host receives this controller and may
  // read them, for instance through ScreenId.
  _settings = _appStateSender->GetElementsSettings(*this);

  _view->SetSorting(_layoutSettings.OverrideSorting, _layoutSettings.SortingOrder);
  // The bar has to exist before the layouts below, which take its height as their bottom inset.
  _view->SpawnTabBar(settings.TabBarTemplate);
  _view->ConfigureWindowLayout(_layoutSettings);
  _view->ConfigureContentLayout(std::nullopt, _layoutSettings);
  // With models for A and B and a new list of B and C, this adds C, the next call drops A, and B
  // keeps its control.
  CreateNewElements();
  RemoveDroppedElements();
  _view->UpdateControlsSizeAndPosition(_models);
  PlaceContentPane();
  _view->IsFadeAnimation = _layoutSettings.IsFadeAnimation;
  _view->FadeAnimationDuration = _layoutSettings.FadeAnimationDuration;
  _view->FadeAnimationEase = _layoutSettings.FadeAnimationEase;
}

void MeWindowController::CreateNewElements() {
  for (const MeWindowElement& element : _settings.ElementsList) {
    if (FindModel(element)) continue;
    const auto model = std::make_shared<MeWindowElementModel>(element, _groupsController,
                                                              base::Guard(this, &MeWindowController::OnControlPressed));
    model->SpawnedControl = &_view->SpawnControl(*model);
    _models.push_back(model);
    // A model joins its block only once SpawnedControl is set, since UpdateGroupLineVisibility
    // dereferences the control of each member.
    _groupsController->Add(*model);
  }
}

void MeWindowController::RemoveDroppedElements() {
  // Walks a copy because the loop erases from _models. The copy also keeps the erased model alive
  // for the comparison with _currentModel.
  for (const auto& model : MeWindowModels(_models)) {
    if (std::ranges::count(_settings.ElementsList, model->Settings) > 0) continue;
    _view->DespawnControl(model->SpawnedControl);
    _view->DespawnContent(model->SpawnedContent);
    _groupsController->Remove(*model);
    std::erase(_models, model);
    if (_currentModel != model.get()) continue;
    _currentModel = _nextModel = nullptr;
    _currentModelSubscribed = false;
  }
}

base::Ref<MeWindowElementModel> MeWindowController::FindModel(const MeWindowElement& element) const {
  const auto found = std::ranges::find(_models, element, &MeWindowElementModel::Settings);
  return found == _models.end() ? nullptr : found->get();
}

void MeWindowController::ForEachControl(void (MeWindowControl::*step)()) const {
  for (const auto& model : MeWindowModels(_models)) {
    if (MeWindowControl* control = model->SpawnedControl.Get()) (control->*step)();
  }
}

// Finishes UpdateLayout on all the controls before the first PostUpdateLayout, so the second pass
// can build on the first. Placement comes last because it stacks the controls by their heights.
void MeWindowController::UpdateControlsLayout() {
  ForEachControl(&MeWindowControl::UpdateLayout);
  ForEachControl(&MeWindowControl::PostUpdateLayout);
  _view->UpdateControlsSizeAndPosition(_models);
}

void MeWindowController::OnThemeChanged() {
  ForEachControl(&MeWindowControl::OnThemeChanged);
}

void MeWindowController::OnShow(bool playAnimation, base::Action onComplete) {
  _view->SetContentKey({});
  _view->SetContentSeparatorState(true);
  _view->ShowTabBar(_tabBarButtons, TabBarButtonType::Me);
  ForEachControl(&MeWindowControl::ShowLogic);
  UpdateControlsLayout();
  OpenElementIfNeeded();
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void MeWindowController::OnHide(bool playAnimation, base::Action onComplete) {
  _nextModel = nullptr;
  AbstractWindowController::OnHide(playAnimation, base::Guard(this, [this, onComplete] {
                                     onComplete();
                                     // It may have been shown again since, or unloaded.
                                     if (IsShown() || !_view) return;
                                     _view->HideTabBar();
                                     ForEachControl(&MeWindowControl::HideLogic);
                                     PutContentAway();
                                   }));
}

void MeWindowController::OnSubscribe() {
  _appStateSender->RequestUpdate.Subscribe(this, &MeWindowController::UpdateControlsLayout);
  _manager->SetOnEscape(base::Guard(this, &MeWindowController::Back));
  // The two tab bar callbacks hold the host itself, not this controller, so the host lives at
  // least as long as they do.
  _view->Subscribe([host = _appStateSender](TabBarButtonType type) { host->OnTabBarClick(type); },
                   [host = _appStateSender] { host->OnClickSound(); },
                   base::Guard(this, &MeWindowController::ContentBack));
  ForEachControl(&MeWindowControl::Subscribe);
  SetContentSubscribed(true);
  ThemeManager::OnThemeChanged().Subscribe(this, &MeWindowController::OnThemeChanged);
}

void MeWindowController::OnUnsubscribe() {
  _appStateSender->RequestUpdate.UnsubscribeAll(this);
  _manager->SetOnEscape(nullptr);
  ForEachControl(&MeWindowControl::Unsubscribe);
  SetContentSubscribed(false);
  ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

void MeWindowController::Back() {
  if (!core::ScreenUtils::IsTablet() && CurrentContent()) return ContentBack();
  // The local copy keeps the host alive through OnBack, even if that call opens the window with
  // another host.
  const auto host = _appStateSender;
  host->OnClickSound();
  host->OnBack();
}

void MeWindowController::OnOrientationChanged(ZorScreenOrientation /*orientation*/) {
  // By then the canvas and the safe area have their new sizes.
  constexpr int kFramesToSettle = 3;
  // A second turn within the three frames cancels the pending pass, so the wait is counted from
  // the last turn.
  _orientationRoutine.Stop();
  _view->ConfigureWindowLayout(_layoutSettings);
  _view->ConfigureContentLayout(_currentModel ? _currentModel->Settings->CustomContentPadding : std::nullopt,
                                _layoutSettings);
  // ConfigureWindowLayout parks a phone's content pane off screen whether or not content is open,
  // so the pane has to be placed after it.
  PlaceContentPane();
  // A hidden window gets its panes configured but no pass over its controls; OnShow lays those
  // out.
  if (!_view->GetNode().IsActive()) return;
  Relayout();
  _orientationRoutine = core::DelayFrames(*_view, base::Guard(this, &MeWindowController::Relayout), kFramesToSettle);
}

void MeWindowController::Relayout() {
  UpdateControlsLayout();
  if (const auto content = CurrentContent()) content->OnOrientationChanged();
  _view->UpdateControlsSizeAndPosition(_models);
  _view->ResetScrollPosition();
  PlaceContentPane();
}

}  // namespace tessaly::ui
