#include "game/saving/cell_data.h"

#include "base/format.h"
#include "base/unicode.h"
#include "game/rules/game_constants.h"

namespace tessaly::game {

CellData CellData::GetFreshCell(char16_t character, int revealRounds) {
  return {.Character = character,
          .RevealRounds = static_cast<std::uint8_t>(revealRounds),
          .Type = revealRounds > 0 ? CellType::LetterReveal : CellType::Default};
}

void CellData::Check(const base::RecordCheck& check) const {
  check.Require(base::IsLetter(Character), "Character");
  check.OneOf(OwnerPlayerId, {kNobody, GameConstants::Player1Id, GameConstants::Player2Id}, "OwnerPlayerId");
  check.Within<int>(ProtectionLevel, 0, GameConstants::LetterCapture::MaxProtection, "ProtectionLevel");
  // The capture rule gives protection with an owner and takes the owner with the last of it, and locks only a tile
  // that its owner has played again.
  check.Require(OwnerPlayerId != kNobody || ProtectionLevel == 0, "ProtectionLevel");
  check.Known(Type, "Type");
  check.Require(Type != CellType::Captured || OwnerPlayerId != kNobody, "Type");
}

std::string CellData::ToString() const {
  return base::Format("Character = {0}, OwnerPlayerId = {1}, ProtectionLevel = {2}, RevealRounds = {3}, Type = {4}",
                      base::ToUtf8(char32_t{Character}), OwnerPlayerId, ProtectionLevel, RevealRounds, Type);
}

}  // namespace tessaly::game
