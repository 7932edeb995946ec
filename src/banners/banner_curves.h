#pragma once

#include "ui/design/animation_utils.h"

namespace tessaly::banners {

/// Overshoots its target and settles back.
inline engine::Curve MoveCurve() {
  return ui::AnimationUtils::CreateCurve(0.13f, 0.63f, 0.12f, 1.21f);
}

/// Backs away from its target first.
inline engine::Curve MoveReverseCurve() {
  return ui::AnimationUtils::CreateCurve(0.13f, -0.63f, 0.12f, 1.21f);
}

/// For fades and scales. It rises above 1 and settles back.
inline engine::Curve ScaleCurve() {
  return ui::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
}

}  // namespace tessaly::banners
