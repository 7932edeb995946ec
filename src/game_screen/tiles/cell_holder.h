#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::game {
class CellConfig;
}

namespace tessaly::game_screen {

/// One slot of the board. Its tile is its child while at rest.
class CellHolder final : public engine::Component {
 public:
  void Init(base::Ref<game::CellConfig> cellConfig) { _cellConfig = std::move(cellConfig); }

  engine::Vec2 BoardScale() const;
  /// Where its tile rests.
  engine::Vec2 CellAnchoredPosition() const;

 private:
  base::Ref<game::CellConfig> _cellConfig;
};

}  // namespace tessaly::game_screen
