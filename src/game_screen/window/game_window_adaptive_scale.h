#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class LayoutElement;
}

namespace tessaly::game_screen {

/// Shrinks board and deck when the window's blocks together are taller than the window.
class GameWindowAdaptiveScale final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// For a settled layout. True when it shrank something; the board must then be fitted again.
  bool Adapt();

 private:
  float Overflow() const;

  base::Ref<engine::Node> _content;
  base::Ref<engine::Node> _flexibleLayoutElement;
  base::Ref<engine::LayoutElement> _answerLayoutElement;
  base::Ref<engine::LayoutElement> _fixedSpaceLayoutElement;
  base::Ref<engine::Node> _playGameField;
  base::Ref<engine::Node> _deckContainer;
};

}  // namespace tessaly::game_screen
