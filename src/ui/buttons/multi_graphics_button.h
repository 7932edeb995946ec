#pragma once

#include <vector>

#include "ui/screen/canvas_helpers.h"

namespace tessaly::ui {

/// A button's unseen target graphic, which passes each state's tint on to several `graphics`. Those listed as
/// `flippedAlphaGraphics` show when the others are transparent, and hide when they are opaque.
class MultiGraphicsButton final : public EmptyGraphic {
 public:
  void Describe(base::Fields& fields) override;
  void CrossFadeColor(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) override;

 private:
  std::vector<base::Ref<engine::Graphic>> _graphics;
  std::vector<base::Ref<engine::Graphic>> _flippedAlphaGraphics;
};

}  // namespace tessaly::ui
