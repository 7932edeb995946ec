#pragma once

#include "base/enum_names.h"

namespace tessaly::engine {

// clang-format off
enum class Ease {
  Linear,
  InSine,  OutSine,  InOutSine,
  InQuad,  OutQuad,  InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo,  OutExpo,  InOutExpo,
  InCirc,  OutCirc,  InOutCirc,
  InBack,  OutBack,  InOutBack,
};
// clang-format on
TESSALY_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                   InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack,
                   OutBack, InOutBack)

/// Takes a back ease a tenth beyond its range.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased form of a progress within 0..1. Only the back eases use `overshoot`.
float Evaluate(Ease ease, float progress, float overshoot = kDefaultOvershoot);

}  // namespace tessaly::engine
