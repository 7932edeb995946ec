#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game_screen/host/i_game_window_view.h"

namespace tessaly::engine {
class LayoutElement;
class LayoutGroup;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

class GameWindowAdaptiveScale;
class GameWindowComponentsProvider;

/// Measures the blocks of the game field, and fits board and deck into what they leave.
class GameFieldLayout final : public engine::Component, public IGameWindowView {
 public:
  void Describe(base::Fields& fields) override;

  float FixedElementsHeight() const override;
  engine::Node& Content() const override { return *_content; }

  /// Takes two frames, or four when the field had to shrink. The window keeps its cover up meanwhile. From then on
  /// the field follows by itself when a tablet turns or a banner comes.
  engine::Routine FitToWindow();

 private:
  void LateUpdate() override;
  engine::Vec2 FreeRoom() const;
  void FitDeck();
  /// Lines the score plates and the buttons up with the field, a little inside its edges as the tiles are.
  void AlignRowsWithField();

  base::Ref<GameWindowComponentsProvider> _componentsProvider;
  base::Ref<GameWindowAdaptiveScale> _adaptiveScaler;
  base::Ref<engine::Node> _content;
  base::Ref<engine::Node> _field;
  /// Their side padding follows the field. The plates stand `platesInset` inside the scores row.
  base::Ref<engine::LayoutGroup> _scoresRow;
  base::Ref<engine::LayoutGroup> _buttonsRow;
  float _platesInset = 16;
  /// These count with their minimum height, the fixed ones with their preferred height.
  std::vector<base::Ref<engine::LayoutElement>> _flexibleElements;
  std::vector<base::Ref<engine::LayoutElement>> _fixedElements;

  std::optional<engine::Vec2> _fittedRoom;
};

}  // namespace tessaly::game_screen
