/*
 * Two forms of the shared awards content. One belongs to a full window, with close buttons that
 * call the action given at `OnInit` and an optional safe area; the other sits inside another
 * window and narrows itself by a margin chosen from the orientation. Both extend the base class's
 * steps and leave tabs, badges and toast to it.
 */
#include "awards/window/awards_window_content.h"

#include "core/screen/screen_utils.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "ui/screen/safe_area.h"

namespace tessaly::awards {

void AwardsWindowContent::Describe(base::Fields& fields) {
  AwardsWindowContentBase::Describe(fields);
  fields.Required("closeButtons", _closeButtons);
  fields.Optional("safeArea", _safeArea);
}

void AwardsWindowContent::OnSubscribe() {
  AwardsWindowContentBase::OnSubscribe();
  for (const auto& button : _closeButtons) {
    // The action is looked up in `_data` at the click, not copied at subscription.
    button->Clicked.Subscribe(this, [this] { base::Invoke(_data.OnBackButtonClick); });
  }
}

void AwardsWindowContent::OnUnsubscribe() {
  AwardsWindowContentBase::OnUnsubscribe();
  // Empties the whole event, so handlers that others put on these buttons go too.
  for (const auto& button : _closeButtons) button->Clicked.Clear();
}

void AwardsWindowContent::ConfigureSafeArea() {
  if (_safeArea && !core::ScreenUtils::IsTablet()) _safeArea->Apply();
}

void AwardsWindowContentInnerTablet::Describe(base::Fields& fields) {
  AwardsWindowContentBase::Describe(fields);
  fields.Required("innerContentRt", _innerContentRt);
  fields.Required("innerContentBgRt", _innerContentBgRt);
  fields.Optional("offsetXPortrait", _offsetXPortrait);
  fields.Optional("offsetXLandscape", _offsetXLandscape);
}

void AwardsWindowContentInnerTablet::ShowLogic() {
  // The width is set before the base class shows the viewer, and likewise before it passes on a
  // rotation.
  SetOffsets();
  AwardsWindowContentBase::ShowLogic();
}

void AwardsWindowContentInnerTablet::OnOrientationChanged() {
  SetOffsets();
  AwardsWindowContentBase::OnOrientationChanged();
}

void AwardsWindowContentInnerTablet::ConfigureSeparator() {
  // Replaces the base class's positioning: here the separator stays where the template has it, and
  // is active only with two or more tabs.
  _separator->SetActive(WithSegmentControls());
}

void AwardsWindowContentInnerTablet::SetOffsets() {
  const float margins = core::ScreenUtils::IsLandscape() ? _offsetXLandscape : _offsetXPortrait;
  // Only the width changes: by default landscape gives an x of -112 and portrait -32, while y
  // keeps its value.
  for (const auto& node : {_innerContentRt, _innerContentBgRt}) node->SetSizeDelta({-margins, node->SizeDelta().y});
}

}  // namespace tessaly::awards
