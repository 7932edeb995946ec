#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace tessaly::engine {
namespace {

/// An in-out ease spends half its time on each end, and needs this much more to overshoot as far.
constexpr float kInOutOvershoot = 1.525f;

float EaseIn(Ease family, float t, float overshoot) {
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
      return t * t * ((overshoot + 1) * t - overshoot);
    default:
      return t;
  }
}

}  // namespace

float Evaluate(Ease ease, float progress, float overshoot) {
  if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
  // The eases are listed in threes: in, out, in-out. The other two are the first one, mirrored.
  const int variant = (static_cast<int>(ease) - 1) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (variant == 0) return EaseIn(family, progress, overshoot);
  if (variant == 1) return 1 - EaseIn(family, 1 - progress, overshoot);
  const float half = EaseIn(family, 2 * std::min(progress, 1 - progress), overshoot * kInOutOvershoot) / 2;
  return progress < 0.5f ? half : 1 - half;
}

}  // namespace tessaly::engine
