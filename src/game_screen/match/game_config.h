#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "game/rules/player_id.h"

namespace tessaly::engine {
class Sprite;
}
namespace tessaly::game {
class CellConfig;
}

namespace tessaly::game_screen {

class AnswerConfig;
class BoardConfig;

/// How one side's tiles look. Each list has an entry for every protection level from 1.
class PlayerConfig final : public engine::DataAsset {
 public:
  std::vector<base::Ref<engine::Sprite>> Protection;
  std::vector<engine::Color> BackColor;
  std::vector<engine::Color> LetterColor;
  engine::Color ExtraPoints;

  void Describe(base::Fields& fields) override;
};

/// The look and proportions of a match.
class GameConfig final : public engine::DataAsset {
 public:
  base::Ref<engine::Sprite> Default;
  base::Ref<engine::Sprite> LetterReveal;
  engine::Color DefaultBack;
  engine::Color LockedBack;
  engine::Color DefaultLetter;
  /// The human's first.
  std::vector<base::Ref<PlayerConfig>> PlayerConfigs;
  base::Ref<game_screen::AnswerConfig> AnswerConfig;
  base::Ref<game_screen::BoardConfig> BoardConfig;
  base::Ref<game::CellConfig> CellConfig;

  void Describe(base::Fields& fields) override;

  /// Empty for nobody, and for a player that is not listed. Such tiles are drawn as neutral.
  base::Ref<PlayerConfig> GetPlayerConfig(game::PlayerId playerId) const;
  base::Ref<engine::Sprite> GetBackSprite(bool isRevealEnabled, int protectionLevel, game::PlayerId playerId) const;
  engine::Color GetBackColor(bool isRevealEnabled, int protectionLevel, game::PlayerId playerId) const;
  engine::Color GetLetterColor(int protectionLevel, game::PlayerId playerId) const;
  /// The owner's colour, or the player's for a neutral tile.
  engine::Color GetExtraPointsColor(game::PlayerId ownerPlayerId, game::PlayerId playerId) const;
};

}  // namespace tessaly::game_screen
