#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "engine/math/color.h"

namespace tessaly::ui {

/// Texts are shaped already.
struct SegmentedControlsSetupItemV2 {
  std::string Title;
  /// None hides the badge.
  std::optional<std::string> Badge;
};

struct SegmentedControlsSetupV2 {
  SegmentedControlsSetupV2() = default;
  SegmentedControlsSetupV2(std::vector<SegmentedControlsSetupItemV2> segments, std::function<void(int)> onClick,
                           int selection, bool subscribed);
  /// Segments without badges.
  SegmentedControlsSetupV2(const std::vector<std::string>& titles, std::function<void(int)> onClick, int selection,
                           bool subscribed);

  std::vector<SegmentedControlsSetupItemV2> Segments;
  std::function<void(int)> OnClick;
  /// Clicks are reported only while it is set.
  bool Subscribed = false;
  int Selection = 0;
};

/// The colours of a `SegmentedControlsV2`: the theme's usual ones, those of other keys, or as they are written.
struct SegmentedControlsColorSetup {
  bool NeedUpdateColors = true;
  bool UseDefaultKeys = true;
  engine::Color SeparatorColor, TextSelectedColor, TextDeselectedColor, BadgeColor, BadgeTextColor;
  std::string SeparatorKey, TextSelectedKey, TextDeselectedKey, BadgeKey, BadgeTextKey;

  void Describe(base::Fields& fields);
  /// Reads the colours from the current theme.
  void Apply();
};

}  // namespace tessaly::ui
