#pragma once

#include "engine/scene/component.h"

namespace tessaly::game_screen {

/// The tray behind the word that is being built.
class Deck final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The tray itself, which may be narrower than the deck.
  engine::Node& Container() const { return *_container; }
  float SideMargin() const;
  /// Insets the tray by that much on both sides.
  void SetOffset(float offset);

 private:
  base::Ref<engine::Node> _container;
};

}  // namespace tessaly::game_screen
