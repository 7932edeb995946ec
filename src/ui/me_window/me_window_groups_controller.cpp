/*
 * Keeps the elements that share a positive group id in sorted blocks and answers where one stands
 * among the shown members. Nothing about visibility is stored: the answers are worked out from the
 * spawned controls at the time of the call, so they follow controls that appear or vanish.
 */
#include "ui/me_window/me_window_groups_controller.h"

#include <algorithm>

#include "ui/me_window/controls/me_window_control_button.h"

namespace tessaly::ui {
namespace {

bool IsShown(const base::Ref<MeWindowElementModel>& model) {
  return model->SpawnedControl && model->SpawnedControl->IsShown();
}

// Whatever is not a button counts as a line in UpdateGroupLineVisibility.
bool IsButton(const MeWindowElementModel& model) {
  return static_cast<bool>(model.SpawnedControl.As<MeWindowControlButton>());
}

}  // namespace

void MeWindowGroupsController::Add(MeWindowElementModel& model) {
  if (model.Settings->GroupId < 1) return;
  Group& group = _groups[model.Settings->GroupId];
  const auto orderOf = [](const auto& each) { return each->Settings->GroupOrder; };
  // The upper bound puts a newcomer behind its equals: with orders 1, 2, 2 in place, another 1
  // lands at index 1 and another 2 at the end.
  group.insert(std::ranges::upper_bound(group, model.Settings->GroupOrder, {}, orderOf), &model);
}

void MeWindowGroupsController::Remove(const MeWindowElementModel& model) {
  // Searches all the groups by address, so it does not depend on GroupId still being what it was
  // in Add. An emptied group stays in the map, and HasGroup then returns an empty list, not null.
  for (auto& [id, group] : _groups) std::erase_if(group, [&](const auto& each) { return each.Get() == &model; });
}

const MeWindowGroupsController::Group* MeWindowGroupsController::HasGroup(const MeWindowElementModel& model) const {
  const auto found = _groups.find(model.Settings->GroupId);
  return found == _groups.end() ? nullptr : &found->second;
}

std::vector<const MeWindowElementModel*> MeWindowGroupsController::ShownInGroupOf(
    const MeWindowElementModel& model) const {
  std::vector<const MeWindowElementModel*> shown;
  if (const Group* group = HasGroup(model)) {
    for (const auto& each : *group) {
      if (IsShown(each)) shown.push_back(each.Get());
    }
  }
  return shown;
}

bool MeWindowGroupsController::IsOneVisibleElementInGroup(const MeWindowElementModel& model) const {
  return !HasGroup(model) || ShownInGroupOf(model).size() == 1;
}

bool MeWindowGroupsController::IsFirstVisibleElement(const MeWindowElementModel& model) const {
  const auto shown = ShownInGroupOf(model);
  return !shown.empty() && shown.front() == &model;
}

bool MeWindowGroupsController::IsLastVisibleElement(const MeWindowElementModel& model) const {
  const auto shown = ShownInGroupOf(model);
  return !shown.empty() && shown.back() == &model;
}

bool MeWindowGroupsController::IsLastVisibleElement(const Group& list, std::size_t index) {
  // The clamp keeps the start within the list: for size 3, an index of 2 or more gives an empty
  // range, hence true.
  return std::none_of(list.begin() + std::min(index + 1, list.size()), list.end(), IsShown);
}

void MeWindowGroupsController::UpdateGroupLineVisibility(const MeWindowElementModel& model) const {
  const Group* group = HasGroup(model);
  if (!group || !IsButton(model)) return;
  bool followsButton = false;
  for (std::size_t i = 0; i < group->size(); ++i) {
    const bool isButton = IsButton(*(*group)[i]);
    MeWindowControl& control = *(*group)[i]->SpawnedControl;
    if (!isButton && followsButton && !IsLastVisibleElement(*group, i)) {
      control.ShowLogic();
      control.Subscribe();
    } else if (!isButton) {
      control.Unsubscribe();
      control.HideLogic();
    }
    if (control.IsShown()) followsButton = isButton;
  }
}

}  // namespace tessaly::ui
