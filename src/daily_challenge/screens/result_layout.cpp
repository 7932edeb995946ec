/*
 * Adapts a result screen's layout to whether it holds widgets. Both components keep the flag they
 * are given, but the gap only stores it and takes its new height at the next UpdateHeight, while
 * the other applies the matching settings at once.
 */
#include "daily_challenge/screens/result_layout.h"

#include "core/screen/screen_utils.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "ui/screen/device_specific_value.h"

namespace tessaly::daily_challenge {

void DailyChallengeWinScreenDynamicEmptySpace::Describe(base::Fields& fields) {
  fields.Required("layoutElement", _layoutElement);
  fields.Required("value", _value);
  fields.Required("safeArea", _safeArea);
  fields.Optional("useDynamicForNoWidgetsLayout", _useDynamicForNoWidgetsLayout);
}

std::optional<float> DailyChallengeWinScreenDynamicEmptySpace::DynamicHeight(bool isTablet, bool hasWidgets,
                                                                             bool useDynamicForNoWidgetsLayout,
                                                                             float safeAreaHeight, float share) {
  // On a tablet with widgets, a safe area 1000 high and a share of 0.1 give 100. On a phone the
  // same input gives nullopt, and UpdateHeight leaves the layout element untouched.
  if (!isTablet || !(hasWidgets || useDynamicForNoWidgetsLayout)) return std::nullopt;
  return safeAreaHeight * share;
}

void DailyChallengeWinScreenDynamicEmptySpace::UpdateHeight() {
  if (const auto height = DynamicHeight(core::ScreenUtils::IsTablet(), _hasWidgets, _useDynamicForNoWidgetsLayout,
                                        _safeArea->Size().y, _value->Value()))
    _layoutElement->SetPreferredHeight(*height);
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::Describe(base::Fields& fields) {
  fields.Required("withWidgets", _withWidgets);
  fields.Required("withoutWidgets", _withoutWidgets);
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::SetHasWidgets(bool hasWidgets) {
  _hasWidgets = hasWidgets;
  UpdateLayout();
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::UpdateLayout() {
  // Looked up on first use and then kept; while the node has no such component, each update looks
  // again.
  if (!_layoutElement) _layoutElement = GetNode().GetComponent<engine::LayoutElement>();
  if (_layoutElement) (_hasWidgets ? _withWidgets : _withoutWidgets)->Apply(*_layoutElement);
}

}  // namespace tessaly::daily_challenge
