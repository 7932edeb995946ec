#pragma once

#include "engine/math/vector.h"
#include "ui/screen/device_specific_value.h"

namespace tessaly::banners {

/// Lengths are in the row's units, and speeds in those a second.
struct BannersLayoutSettings {
  float ScrollSpeed = 220;
  float SnapSpeed = 165;
  /// A coasting row snaps once it is slower than this.
  float SnapVelocityThreshold = 165;
  float MaxScrollDuration = 1;
  float Spacing = 8;
  /// Whether the number of banners that share the viewport follows its width, up to the maximum, or is fixed.
  bool DynamicReferencedBannersCount = false;
  int ReferencedBannersCount = 0;
  int MaxReferencedBannersCount = 0;
  engine::Vec2 PreferredSize;

  void Describe(base::Fields& fields);

  /// The least space before the first banner and after the last, on the screen as it is now.
  float HorizontalPadding() const;

 private:
  float _horizontalPadding = 16;
  bool _allowAlternativePadding = false;
  /// Screens up to this many density-independent pixels wide take the alternative padding.
  float _minWidthDPForAlternativePadding = 320;
  float _alternativePadding = 8;
};

class DeviceSpecificBannersLayoutSettings final : public ui::DeviceSpecificValue<BannersLayoutSettings> {};

}  // namespace tessaly::banners
