#pragma once

#include <vector>

#include "ui/screen/canvas_helpers.h"

namespace tessaly::game_screen {

/// An invisible target graphic for a button, through which the alpha of each state reaches all the button's graphics.
class MultiGraphicsOpacityButton final : public ui::EmptyGraphic {
 public:
  void Describe(base::Fields& fields) override;
  void CrossFadeColor(engine::Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha) override;

 private:
  std::vector<base::Ref<engine::Graphic>> _graphics;
};

}  // namespace tessaly::game_screen
