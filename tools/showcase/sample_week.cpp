/*
 * Runs a window with one widget that fades in after the window is shown and a back button that
 * swipes the window away. Two smaller components apply a theme colour and a grid layout to a
 * component on their own node. The methods dereference the references listed in Describe directly,
 * so these must be set before the window opens.
 */
#include "showcase/sample_week.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "presentation/themes/theme_manager.h"
#include "ui/buttons/zor_button.h"
#include "ui/effects/color_provider.h"
#include "ui/routine_utils.h"
#include "ui/screen/device_specific_value.h"
#include "ui/transitions/swipe_transitions.h"

namespace tessaly::showcase {

void SampleThemedTint::OnApply() {
  Target()->SetColor(presentation::ThemeManager::ColorOf(Key()));
}

void SampleGrid::Describe(base::Fields& fields) {
  fields.Required("value", _value);
}

void SampleGrid::OnAwake() {
  // Runs again at each change of orientation, through OnOrientationChanged, so it must stay
  // repeatable. The node needs a GridLayoutGroup.
  _value->Apply(*GetNode().GetComponent<engine::GridLayoutGroup>());
}

void SampleWidget::Describe(base::Fields& fields) {
  fields.Required("group", _group);
  fields.Required("accent", _accent);
  fields.Required("title", _title);
}

void SampleWidget::Show() {
  _title->SetColor(_accent->GetColor());
  _group->SetAlpha(0);
  OnShow.Raise();
}

void SampleWidget::LaunchAnimation(base::Action onComplete) {
  engine::Tweens::Fade(_group, 1, 0.5f).OnComplete(std::move(onComplete));
}

void SampleWeek::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("back", _back);
  fields.Required("widget", _widget);
}

void SampleWeek::OnInit() {
  _back->Subscribe(this, &SampleWeek::Leave);
  _widget->Initialize({});
}

void SampleWeek::AfterShow() {
  _widget->Show();
  // Show has already set the alpha to 0. The fade to 1 must start after that, or Show would reset
  // the alpha under it.
  ui::RoutineUtils::DoAfterFrame(this, [this] { _widget->LaunchAnimation(nullptr); });
}

void SampleWeek::Leave() {
  _manager->Back(
      std::make_shared<ui::WindowSwipeTransitionBack>(ui::ZSwipeAnimationType::FromLeftToRight, kSwipeSeconds));
}

}  // namespace tessaly::showcase
