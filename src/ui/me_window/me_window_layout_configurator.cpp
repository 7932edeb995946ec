/*
 * Turns the tab bar height, the screen kind and the layout settings into anchors and offsets for
 * the two panes. Configure sets the panes themselves and picks the tablet or the phone
 * arrangement; UpdateInnerContentLayout then insets what lies inside the content pane. Whether the
 * list scrolls depends on sizes that settle later, so Configure leaves that check for two frames
 * afterwards, and it can also be called directly when the list's height changes.
 */
#include "ui/me_window/me_window_layout_configurator.h"

#include "core/extensions/delays.h"
#include "core/screen/screen_utils.h"
#include "core/utils/routine_manager.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::ui {
namespace {

using core::ScreenUtils;

/// Makes `pane` cover its parent between two shares of the width.
void Span(engine::Node& pane, float from, float to) {
  pane.SetAnchors({from, 0}, {to, 1});
  // Zero offsets put the edges exactly on the anchors, so the pane follows its parent's width.
  pane.SetOffsets({}, {});
}

bool Overrides(const MeWindowLayoutConfigurator::Padding& padding) {
  // Padding that is present but has OverridePadding off counts as none, and the window's default
  // applies.
  return padding && padding->OverridePadding;
}

}  // namespace

void MeWindowLayoutConfigurator::Describe(base::Fields& fields) {
  fields.Required("controlsRectTransform", _controlsRectTransform);
  fields.Required("innerControlsParent", _innerControlsParent);
  fields.Required("controlsViewport", _controlsViewport);
  fields.Required("controlsScrollRect", _controlsScrollRect);
  fields.Required("verticalSeparator", _verticalSeparator);
  fields.Required("contentRectTransform", _contentRectTransform);
  fields.Required("innerContentParent", _innerContentParent);
  fields.Required("fadeImageRect", _fadeImageRect);
  fields.Required("fullRect", _fullRect);
}

void MeWindowLayoutConfigurator::Configure(float tabBarHeight, const MeWindowLayoutSettings& layoutSettings) {
  constexpr int kFramesToSettle = 2;
  _contentRectTransform->SetActive(true);
  // Lifts the bottom of the list's viewport above the tab bar and keeps its left edge.
  _controlsViewport->SetOffsetMin({_controlsViewport->OffsetMin().x, tabBarHeight});
  _innerControlsParent->SetAnchoredPosition({_innerContentParent->AnchoredPosition().x, 0});
  core::DelayFrames(*core::RoutineManager::Instance(),
                    base::Guard(this, &MeWindowLayoutConfigurator::UpdateScrollAvailability), kFramesToSettle);
  if (ScreenUtils::IsTablet()) return UpdateTabletsLayout(layoutSettings);
  UpdatePhonesLayout();
}

void MeWindowLayoutConfigurator::UpdateTabletsLayout(const MeWindowLayoutSettings& layoutSettings) {
  // With the default shares, a 1000 wide tablet gives the list 413 in portrait and 313 in
  // landscape, and the content takes the rest.
  const float split = ScreenUtils::IsLandscape() ? layoutSettings.TabletLandscapeScreenPartControls
                                                 : layoutSettings.TabletPortraitScreenPartControls;
  _verticalSeparator->SetActive(true);
  Span(*_controlsRectTransform, 0, split);
  Span(*_contentRectTransform, split, 1);
}

void MeWindowLayoutConfigurator::UpdatePhonesLayout() {
  _verticalSeparator->SetActive(false);
  Span(*_controlsRectTransform, 0, 1);
  Span(*_contentRectTransform, 0, 1);
  // Has to follow Span, which resets the pane's edges. Both panes are as wide as the parent, so a
  // shift of one list width, say 390, puts the content just past the right edge.
  _contentRectTransform->SetAnchoredPosition({_controlsRectTransform->Size().x, 0});
}

void MeWindowLayoutConfigurator::UpdateFadeImageSize(float tabBarHeight) {
  // A safe area y of 34 and a bar of 50 make the height delta -84.
  _fadeImageRect->SetSizeDelta({0, -(ScreenUtils::ScaledSafeArea(*_fullRect).y + tabBarHeight)});
}

void MeWindowLayoutConfigurator::UpdateInnerContentLayout(float tabBarHeight, const Padding& padding,
                                                          const MeWindowLayoutSettings& layoutSettings) {
  const auto tabletPadding = ScreenUtils::IsLandscape() ? GetPaddingTabletLandscape : GetPaddingTabletPortrait;
  const float side = (ScreenUtils::IsTablet() ? tabletPadding : GetPaddingPhones)(padding, layoutSettings);
  _innerContentParent->SetAnchors({0, 0}, {1, 1});
  // The right inset is negative because it is measured inwards from the right anchor: a side of 16
  // and a bar of 50 give {16, 50} and {-16, top}. The top offset is carried over unchanged.
  _innerContentParent->SetOffsets({side, tabBarHeight}, {-side, _innerContentParent->OffsetMax().y});
}

void MeWindowLayoutConfigurator::UpdateScrollAvailability() {
  const bool overflows = _innerControlsParent->Size().y >= _controlsViewport->Size().y;
  _controlsScrollRect->SetScrolls(engine::Axis::Vertical, overflows);
  // A list scrolled down earlier would otherwise stay shifted, with scrolling now off and no way
  // for the player to bring it back.
  if (!overflows) ResetScrollPosition();
}

void MeWindowLayoutConfigurator::ResetScrollPosition() {
  _controlsScrollRect->Content()->SetAnchoredPosition({});
}

float MeWindowLayoutConfigurator::GetPaddingPhones(const Padding& padding,
                                                   const MeWindowLayoutSettings& layoutSettings) {
  // An override of 0 is a real value and gives no padding; it does not fall back to the default.
  return Overrides(padding) ? padding->PhoneValue : layoutSettings.PhonesDefaultPaddingContent;
}

float MeWindowLayoutConfigurator::GetPaddingTabletPortrait(const Padding& padding,
                                                           const MeWindowLayoutSettings& layoutSettings) {
  return Overrides(padding) ? padding->TabletPortraitValue : layoutSettings.TabletPortraitDefaultPaddingContent;
}

float MeWindowLayoutConfigurator::GetPaddingTabletLandscape(const Padding& padding,
                                                            const MeWindowLayoutSettings& layoutSettings) {
  return Overrides(padding) ? padding->TabletLandscapeValue : layoutSettings.TabletLandscapeDefaultPaddingContent;
}

}  // namespace tessaly::ui
