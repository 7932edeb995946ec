#include "game/saving/cell_data.h"

#include "base/format.h"
#include "base/unicode.h"

namespace tessaly::game {

CellData CellData::GetFreshCell(char16_t character, int revealRounds) {
  return {.Character = character,
          .RevealRounds = static_cast<std::uint8_t>(revealRounds),
          .Type = revealRounds > 0 ? CellType::LetterReveal : CellType::Default};
}

std::string CellData::ToString() const {
  return base::Format("Character = {0}, OwnerPlayerId = {1}, ProtectionLevel = {2}, RevealRounds = {3}, Type = {4}",
                      base::ToUtf8(char32_t{Character}), OwnerPlayerId, ProtectionLevel, RevealRounds, Type);
}

}  // namespace tessaly::game
