#pragma once

#include "engine/scene/node.h"

namespace tessaly::desktop {

/// The placeholder for a banner advertisement: a strip along one edge of the screen, above the game.
class Banner {
 public:
  static constexpr float kHeightPoints = 50;

  /// Moves it, if it is showing already.
  void Show(engine::Edge edge, int insetPixels);
  void Hide();

 private:
  base::Ref<engine::Node> _screen;
};

}  // namespace tessaly::desktop
