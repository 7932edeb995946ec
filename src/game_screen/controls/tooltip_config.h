#pragma once

#include "base/fields.h"
#include "engine/scene/asset.h"

namespace tessaly::game_screen {

/// The shape of one kind of tooltip.
class TooltipConfig final : public engine::DataAsset {
 public:
  float Width = 0;
  /// Whether the bubble moves off its arrow towards the middle of the screen, for a point near a side.
  bool AutoArrowPosition = false;

  void Describe(base::Fields& fields) override {
    fields.Required("width", Width);
    fields.Optional("autoArrowPosition", AutoArrowPosition);
  }
};

}  // namespace tessaly::game_screen
