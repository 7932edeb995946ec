/*
 * Picks the sprites and colours of a tile from its owner, its protection level and whether its
 * letter is hidden. The lookups go through `GetPlayerConfig` and fall back to a neutral look when
 * it finds no entry, then `StyleAt` chooses within the owner's list.
 */
#include "game_screen/match/game_config.h"

#include <algorithm>
#include "engine/drawing/sprite.h"
#include "game/board/cell_config.h"
#include "game_screen/deck/answer_config.h"
#include "game_screen/match/board_config.h"

namespace tessaly::game_screen {

namespace {

/// A stored tile may have any protection, so the level is clamped to the list.
template <class T>
T StyleAt(const std::vector<T>& styles, int protectionLevel) {
  // `std::clamp` needs a low bound no greater than the high one, which an empty list would break.
  if (styles.empty()) return {};
  // With three entries, level 2 takes index 1, level 0 takes index 0 and level 7 takes index 2.
  // Negative levels are raised to 0 before the conversion to unsigned, which would otherwise turn
  // them into huge ones and pick the last entry.
  return styles[std::clamp<std::size_t>(std::max(protectionLevel, 0), 1, styles.size()) - 1];
}

}  // namespace

void PlayerConfig::Describe(base::Fields& fields) {
  fields.Required("protection", Protection);
  fields.Required("backColor", BackColor);
  fields.Required("letterColor", LetterColor);
  fields.Required("extraPoints", ExtraPoints);
}

void GameConfig::Describe(base::Fields& fields) {
  fields.Required("default", Default);
  fields.Required("letterReveal", LetterReveal);
  fields.Required("defaultBack", DefaultBack);
  fields.Required("lockedBack", LockedBack);
  fields.Required("defaultLetter", DefaultLetter);
  fields.Required("playerConfigs", PlayerConfigs);
  fields.Required("answerConfig", AnswerConfig);
  fields.Required("boardConfig", BoardConfig);
  fields.Required("cellConfig", CellConfig);
}

base::Ref<PlayerConfig> GameConfig::GetPlayerConfig(game::PlayerId playerId) const {
  // Ids count from 1 and the list from 0, so player 2 reads entry 1.
  return playerId == game::kNobody || playerId > PlayerConfigs.size() ? nullptr : PlayerConfigs[playerId - 1];
}

base::Ref<engine::Sprite> GameConfig::GetBackSprite(bool isRevealEnabled, int protectionLevel,
                                                    game::PlayerId playerId) const {
  // Comes before the owner is looked at, so a hidden tile looks the same whoever holds it.
  if (isRevealEnabled) return LetterReveal;
  const auto owner = GetPlayerConfig(playerId);
  return owner ? StyleAt(owner->Protection, protectionLevel) : Default;
}

engine::Color GameConfig::GetBackColor(bool isRevealEnabled, int protectionLevel, game::PlayerId playerId) const {
  if (isRevealEnabled) return LockedBack;
  const auto owner = GetPlayerConfig(playerId);
  return owner ? StyleAt(owner->BackColor, protectionLevel) : DefaultBack;
}

engine::Color GameConfig::GetLetterColor(int protectionLevel, game::PlayerId playerId) const {
  const auto owner = GetPlayerConfig(playerId);
  return owner ? StyleAt(owner->LetterColor, protectionLevel) : DefaultLetter;
}

engine::Color GameConfig::GetExtraPointsColor(game::PlayerId ownerPlayerId, game::PlayerId playerId) const {
  const auto owner = GetPlayerConfig(ownerPlayerId);
  // At least one of the two players must be listed, since the result is dereferenced.
  return (owner ? owner : GetPlayerConfig(playerId))->ExtraPoints;
}

}  // namespace tessaly::game_screen
