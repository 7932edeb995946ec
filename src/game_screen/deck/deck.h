#pragma once

#include "engine/scene/component.h"

namespace tessaly::game_screen {

/// The tray behind the word that is being built.
class Deck final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  float SideMargin() const;
  /// Insets the tray by that much on both sides.
  void SetOffset(float offset);

 private:
  base::Ref<engine::Node> _container;
};

}  // namespace tessaly::game_screen
