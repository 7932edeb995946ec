#include "game_screen/tiles/cell_points.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/board/tile_state.h"
#include "game_screen/match/game_config.h"

namespace tessaly::game_screen {

void CellPoints::Describe(base::Fields& fields) {
  fields.Required("text", _text);
}

void CellPoints::Init(const GameConfig& gameConfig, const game::TileState& tile, game::PlayerId playerId,
                      bool newFeaturesEnabled) {
  // Under the old rules an owned tile counts for or against its owner, and is worth nothing once fully protected.
  const bool countsForOwner = !newFeaturesEnabled && tile.BelongsToPlayer();
  _flyPlayerId = countsForOwner ? tile.OwnerPlayerId() : playerId;
  const bool isLoss = _flyPlayerId != playerId;
  const bool isSpent = countsForOwner && !isLoss && tile.ProtectionLevel() >= game::TileState::MaxProtection;

  GetNode().SetScale(1);
  _text->SetColor(gameConfig.GetExtraPointsColor(_flyPlayerId, playerId));
  _text->SetText((isLoss ? "-" : "+") + std::to_string(isSpent ? 0 : tile.PointsValue()));
}

}  // namespace tessaly::game_screen
