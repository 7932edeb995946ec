#pragma once

#include <cstdint>
#include <string>

#include "game/rules/player_id.h"
#include "storage/serializer/schema.h"

namespace tessaly::game {

enum class CellType : std::uint8_t {
  Default,
  /// A hidden letter that is counting down.
  LetterReveal,
  /// Locked for good, under the new rule set.
  Captured,
};
TESSALY_ENUM_NAMES(CellType, Default, LetterReveal, Captured)

/// One tile as stored.
struct CellData {
  char16_t Character = 0;
  PlayerId OwnerPlayerId = kNobody;
  std::uint8_t ProtectionLevel = 0;
  std::uint8_t RevealRounds = 0;
  CellType Type = CellType::Default;

  using Schema =
      storage::RecordSchema<storage::ZorSerializerClassAttribute<4>, storage::Field<1, &CellData::Character>,
                            storage::Field<2, &CellData::OwnerPlayerId>, storage::Field<3, &CellData::ProtectionLevel>,
                            storage::Field<4, &CellData::RevealRounds>, storage::Field<5, &CellData::Type>>;

  /// A neutral tile, hidden when `revealRounds` is above 0.
  static CellData GetFreshCell(char16_t character, int revealRounds);

  void Check(const base::RecordCheck& check) const;

  std::string ToString() const;
  bool operator==(const CellData&) const = default;
};
using CellDataGeneratedClass = storage::GeneratedClassV2<CellData>;

}  // namespace tessaly::game
