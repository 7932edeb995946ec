#pragma once

#include "engine/scene/component.h"
#include "game/rules/player_id.h"

namespace tessaly::engine {
class Label;
}
namespace tessaly::game {
class TileState;
}

namespace tessaly::game_screen {

class GameConfig;

/// The label that carries a played tile's points to a score counter.
class CellPoints final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// `tile` is as it was before `playerId` played it.
  void Init(const GameConfig& gameConfig, const game::TileState& tile, game::PlayerId playerId,
            bool newFeaturesEnabled);

  engine::Label& Text() const { return *_text; }
  /// Whose counter it flies to.
  game::PlayerId FlyPlayerId() const { return _flyPlayerId; }

 private:
  base::Ref<engine::Label> _text;
  game::PlayerId _flyPlayerId = game::kNobody;
};

}  // namespace tessaly::game_screen
