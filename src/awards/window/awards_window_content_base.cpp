/*
 * Keeps the tab switch, the viewer, the toast and the unwatched badges on one tab. `OnInit` wires
 * the parts, and each `ShowLogic` reads the tabs anew before anything that depends on them. A tap
 * goes from the switch to the viewer, a swipe from the viewer to the switch, and both finish in
 * `SetCurrentTab`. `_tabs` and `_currentIndex` are the shared state, and an index means the same
 * tab in the switch, the viewer and the list.
 */
#include "awards/window/awards_window_content_base.h"

#include "awards/core/awards_manager.h"
#include "awards/texts/award_texts.h"
#include "awards/window/awards_toast_controller.h"
#include "awards/window/palette.h"
#include "awards/window/viewer/awards_tabs_viewer_base.h"
#include "engine/scene/node.h"
#include "ui/segmented/segmented_controls_v2.h"

namespace tessaly::awards {

void AwardsWindowContentBase::Describe(base::Fields& fields) {
  fields.Optional("toastController", _toastController);
  fields.Required("segmentedControls", _segmentedControls);
  fields.Required("segmentedControlsGO", _segmentedControlsGO);
  fields.Required("separator", _separator);
  fields.Required("viewer", _viewer);
  fields.Required("viewerRT", _viewerRT);
  fields.Optional("viewerOffsetWithoutSegmented", _viewerOffsetWithoutSegmented);
  fields.Optional("viewerOffsetWithSegmented", _viewerOffsetWithSegmented);
}

void AwardsWindowContentBase::OnInit(const std::any& data) {
  _data = std::any_cast<AwardsWindowContentData>(data);
  _awardManager = _data.AwardsManager;
  // Must precede the making of `_toast`, which takes whichever controller is set by then.
  if (_data.ToastController) _toastController = _data.ToastController;
  _viewer->Initialize(*_awardManager);
  _toast = std::make_shared<AwardsToastController>(*_awardManager, _toastController);
}

void AwardsWindowContentBase::ShowLogic() {
  Analytics::Open();
  Palette::Configure();
  _tabs = _awardManager->GetAllTabs();
  // Done before the switch is built, as its badges are read from these counts.
  _awardManager->CheckUnwatched(/*disableNotify=*/true);
  // The index survives from the last showing, but the list may have shrunk: index 2 with two tabs
  // left falls back to 0.
  if (_currentIndex >= std::ssize(_tabs)) _currentIndex = 0;
  ConfigureSegmentedAndHeights();
  ConfigureSeparator();
  ConfigureSafeArea();
  _awardManager->UnwatchedCountChanged.Subscribe(this, &AwardsWindowContentBase::OnUnwatchedCountChanged);
  SetTabWatched();
  // `OnShowScreen` clears the watched kinds, so the current one is added after it. Both come
  // before the viewer is shown, so that a picture failing during that call is already heard.
  _toast->OnShowScreen();
  _toast->AddAwardType(AwardTypeOf(_currentIndex));
  _viewer->ShowLogic(_tabs, _currentIndex, WithSegmentControls());
}

void AwardsWindowContentBase::HideLogic() {
  _toast->OnHideScreen(false);
  if (_awardManager) _awardManager->UnwatchedCountChanged.UnsubscribeAll(this);
  _viewer->HideLogic();
}

void AwardsWindowContentBase::OnSubscribe() {
  _segmentedControls->Subscribe();
  _toast->Subscribe();
  _viewer->TabChanged.Subscribe(this, &AwardsWindowContentBase::OnSwiped);
  _viewer->TabActivated.Subscribe(this, &AwardsWindowContentBase::OnActivated);
  _viewer->Subscribe();
}

void AwardsWindowContentBase::OnUnsubscribe() {
  _segmentedControls->Unsubscribe();
  _toast->Unsubscribe();
  _viewer->TabChanged.UnsubscribeAll(this);
  _viewer->TabActivated.UnsubscribeAll(this);
  _viewer->Unsubscribe();
}

void AwardsWindowContentBase::OnUnload() {
  _toast->OnUnloadScreen();
}

void AwardsWindowContentBase::OnOrientationChanged() {
  // With a single tab the switch is inactive and was not set up for this showing.
  if (WithSegmentControls()) _segmentedControls->OnRotate();
  if (_toastController->IsActiveAndEnabled()) _toastController->OnOrientationChanged();
  _viewer->OnOrientationChanged();
}

void AwardsWindowContentBase::BeforeHideWithTransition() {
  _toast->OnHideScreen(true);
}

void AwardsWindowContentBase::SetTabWatched() {
  // `at` throws when the index is outside the list, as it would be with no tabs.
  _awardManager->SetTabWatched(_tabs.at(_currentIndex));
}

void AwardsWindowContentBase::ConfigureSegmentedAndHeights() {
  _segmentedControlsGO->SetActive(WithSegmentControls());
  if (WithSegmentControls()) InitializeSegmented();
  _viewerRT->SetOffsetMax(ViewerOffset());
}

void AwardsWindowContentBase::ConfigureSeparator() {
  _separator->SetAnchoredPosition(ViewerOffset());
}

engine::Vec2 AwardsWindowContentBase::ViewerOffset() const {
  // With the default values, two tabs give (0, -44), which leaves a strip 44 high for the switch;
  // a single tab gives (0, 0).
  return WithSegmentControls() ? _viewerOffsetWithSegmented : _viewerOffsetWithoutSegmented;
}

AwardType AwardsWindowContentBase::AwardTypeOf(int index) const {
  // Every tab other than `Challenges` counts as `Event`.
  return _tabs.at(index) == AwardsTabType::Challenges ? AwardType::Challenge : AwardType::Event;
}

std::optional<std::string> AwardsWindowContentBase::BadgeOf(AwardsTabType tab) const {
  const int count = _awardManager->GetUnwatchedCountByTab(tab);
  // A count of 3 becomes "3", while 0 gives no badge at all.
  return count == 0 ? std::nullopt : std::optional(std::to_string(count));
}

void AwardsWindowContentBase::InitializeSegmented() {
  std::vector<ui::SegmentedControlsSetupItemV2> items;
  for (const AwardsTabType tab : _tabs) items.push_back({_awardManager->Texts().GetLocalizedTab(tab), BadgeOf(tab)});
  // Starts unsubscribed because `OnSubscribe` subscribes the switch itself.
  _segmentedControls->Init(
      {std::move(items), base::Guard(this, &AwardsWindowContentBase::OnTabClick), _currentIndex, /*subscribed=*/false});
}

void AwardsWindowContentBase::OnTabClick(int newIndex) {
  // Runs before the comparison, so a tap on the current tab still clicks and confirms the
  // selection, but changes nothing else.
  ShowChoice(newIndex);
  if (newIndex == _currentIndex) return;
  // Set before the viewer moves, so that failures caused by the selection are judged by the new
  // tab's kind.
  _toast->SetAwardType(AwardTypeOf(newIndex));
  _viewer->Select(newIndex);
  SetCurrentTab(newIndex);
}

void AwardsWindowContentBase::OnSwiped(int newIndex) {
  // Checked first, unlike for a tap: a report of the current tab makes no sound. The viewer has
  // already moved, so it is not told to select.
  if (newIndex == _currentIndex) return;
  ShowChoice(newIndex);
  _toast->SetAwardType(AwardTypeOf(newIndex));
  SetCurrentTab(newIndex);
}

void AwardsWindowContentBase::OnActivated(int index) {
  // Adds to the watched kinds instead of replacing them, so failures in both tabs count until a
  // change of tab narrows the set to one.
  _toast->AddAwardType(AwardTypeOf(index));
}

void AwardsWindowContentBase::ShowChoice(int index) {
  _awardManager->Sounds().SoundRequest(AwardsSoundPlacements::click);
  _segmentedControls->SelectControl(index, true);
}

void AwardsWindowContentBase::SetCurrentTab(int index) {
  // The index changes first because `SetTabWatched` reads it, and `TabChanged` is raised last, so
  // its listeners find the new tab in place.
  _currentIndex = index;
  OnUnwatchedCountChanged();
  SetTabWatched();
  TabChanged.Raise();
}

void AwardsWindowContentBase::OnUnwatchedCountChanged() {
  if (!WithSegmentControls()) return;
  // Refreshes every badge, as the handler is not told which tab changed. Positions match because
  // the switch was filled in the order of `_tabs`.
  for (int index = 0; index < std::ssize(_tabs); ++index) {
    _segmentedControls->SetControlBadge(index, BadgeOf(_tabs[index]), true);
  }
}

}  // namespace tessaly::awards
