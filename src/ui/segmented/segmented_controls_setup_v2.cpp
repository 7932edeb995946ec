/*
 * Gathers what a row of segments needs: its texts, its callback and selection, and a set of five
 * colours. `Describe` declares the colours and the theme keys as fields, and `Apply` then replaces
 * the colours with those of the theme, unless updating is turned off.
 */
#include "ui/segmented/segmented_controls_setup_v2.h"

#include "presentation/themes/theme_keys.h"
#include "presentation/themes/theme_manager.h"
#include "ui/theme/ui_elements_theme.h"

namespace tessaly::ui {

SegmentedControlsSetupV2::SegmentedControlsSetupV2(std::vector<SegmentedControlsSetupItemV2> segments,
                                                   std::function<void(int)> onClick, int selection, bool subscribed)
    : Segments(std::move(segments)), OnClick(std::move(onClick)), Subscribed(subscribed), Selection(selection) {}

// Each title becomes a segment without a badge, in the order given, so {"A", "B"} makes segments 0
// and 1.
SegmentedControlsSetupV2::SegmentedControlsSetupV2(const std::vector<std::string>& titles,
                                                   std::function<void(int)> onClick, int selection, bool subscribed)
    : OnClick(std::move(onClick)), Subscribed(subscribed), Selection(selection) {
  for (const std::string& title : titles) Segments.push_back({title, std::nullopt});
}

void SegmentedControlsColorSetup::Describe(base::Fields& fields) {
  constexpr auto kColorKeys = presentation::ThemedKeyType::kColor;
  fields.Optional("needUpdateColors", NeedUpdateColors);
  fields.Optional("useDefaultKeys", UseDefaultKeys);
  fields.Optional("separatorColor", SeparatorColor);
  fields.Optional("textSelectedColor", TextSelectedColor);
  fields.Optional("textDeselectedColor", TextDeselectedColor);
  fields.Optional("badgeColor", BadgeColor);
  fields.Optional("badgeTextColor", BadgeTextColor);
  fields.Key("separatorKey", SeparatorKey, kColorKeys);
  fields.Key("textSelectedKey", TextSelectedKey, kColorKeys);
  fields.Key("textDeselectedKey", TextDeselectedKey, kColorKeys);
  fields.Key("badgeKey", BadgeKey, kColorKeys);
  fields.Key("badgeTextKey", BadgeTextKey, kColorKeys);
}

// Overwrites all five colours or none: with `NeedUpdateColors` off, those already in the fields
// stay. It keeps the results as plain colours, so a change of theme shows only after another call.
void SegmentedControlsColorSetup::Apply() {
  if (!NeedUpdateColors) return;
  // The default keys come from two different enums, hence the `auto` parameter; the name of the
  // enumerator serves as the theme key.
  const auto resolve = [this](auto defaultKey, std::string_view customKey) {
    return presentation::ThemeManager::ColorOf(UseDefaultKeys ? base::EnumName(defaultKey) : customKey);
  };
  using enum UiElementsThemeColorKey;
  SeparatorColor = resolve(segmented_controls_separator, SeparatorKey);
  TextSelectedColor = resolve(presentation::CommonThemeColor::CalloutText, TextSelectedKey);
  TextDeselectedColor = resolve(segmented_controls_deselect_text, TextDeselectedKey);
  BadgeColor = resolve(segmented_controls_counter_bg, BadgeKey);
  BadgeTextColor = resolve(segmented_controls_counter_text, BadgeTextKey);
}

}  // namespace tessaly::ui
