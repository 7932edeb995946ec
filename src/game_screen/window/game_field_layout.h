#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game_screen/host/i_game_window_view.h"

namespace tessaly::engine {
class LayoutElement;
}

namespace tessaly::game_screen {

class GameWindowAdaptiveScale;
class GameWindowComponentsProvider;

/// Measures the blocks of the game field, and fits board and deck into what they leave.
class GameFieldLayout final : public engine::Component, public IGameWindowView {
 public:
  void Describe(base::Fields& fields) override;

  float FixedElementsHeight() const override;
  engine::Node& Content() const override { return *_content; }

  /// Takes two frames, or four when the field had to shrink. The window keeps its cover up meanwhile.
  engine::Routine FitToWindow();

 private:
  base::Ref<GameWindowComponentsProvider> _componentsProvider;
  base::Ref<GameWindowAdaptiveScale> _adaptiveScaler;
  base::Ref<engine::Node> _content;
  /// These count with their minimum height, the fixed ones with their preferred height.
  std::vector<base::Ref<engine::LayoutElement>> _flexibleElements;
  std::vector<base::Ref<engine::LayoutElement>> _fixedElements;
};

}  // namespace tessaly::game_screen
