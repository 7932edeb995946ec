#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace tessaly::engine {

class Material;

/// The colours with which the multiply-then-overlay shader changes a picture, each weighted by its own alpha: the
/// picture is multiplied by `multiply`, blended over `overlay` in overlay mode, and `add` is added on top. Alpha is
/// kept. Clear colours, and an overlay of 50% grey at any alpha, change nothing.
struct ColorGrade {
  /// The material colours that hold them. One that was never set changes nothing.
  static constexpr std::string_view kMultiplyColor = "_Color1";
  static constexpr std::string_view kOverlayColor = "_Color2";
  static constexpr std::string_view kAddColor = "_Color3";

  Color multiply;
  Color overlay;
  Color add;

  static ColorGrade Of(const Material& material);

  /// `color` is straight, not premultiplied; what comes back is straight too, and within 0..1.
  Color Apply(Color color) const;

  bool operator==(const ColorGrade&) const = default;
};

}  // namespace tessaly::engine
