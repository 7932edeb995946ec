#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/win_condition.h"
#include "storage/serializer/schema.h"

namespace tessaly::game {

/// One level. Its CSV line has six fields, with "|" between the items of a list:
///
///     letters,hidden tiles,their rounds,target,win condition,points
///     abcdefghijklmnopqrst,3|7,2|4,30,0,1
///
/// The letters fill a board of 20, 25, 30 or 36 tiles. Hidden tiles are positions from 0, the target and the rounds
/// numbers up to 255, the win condition a `WinCondition` by number, and points 0 or 1. Blanks around a field do not
/// count, and a blank line is no level. A shipped level must also have letters a to z only, one number of rounds for
/// each hidden tile, and a target above 0 unless it plays for neutral tiles (`LevelParser::FindShippingFault`).
struct GeneratedLevelData {
  /// The letters, row by row.
  std::string Level;
  /// The positions of the tiles that start hidden.
  std::vector<std::uint8_t> LetterRevealIds;
  std::uint8_t ScoreToWin = 0;
  game::WinCondition WinCondition = game::WinCondition::Default;
  bool PointsEnabled = false;
  /// For the id at the same position, the moves before that tile shows.
  std::vector<std::uint8_t> LetterRevealRounds;

  using Self = GeneratedLevelData;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<9>, storage::Field<1, &Self::Level>,
                                       storage::Field<2, &Self::LetterRevealIds>, storage::Field<3, &Self::ScoreToWin>,
                                       storage::Field<4, &Self::WinCondition>, storage::Field<5, &Self::PointsEnabled>,
                                       storage::Field<6, &Self::LetterRevealRounds>>;

  /// The rounds of the id at `position` of `LetterRevealIds`; 0 where the list of rounds is too short.
  std::uint8_t RoundsAt(std::size_t position) const {
    return position < LetterRevealRounds.size() ? LetterRevealRounds[position] : 0;
  }

  std::string ToCsv() const;
  static std::optional<GeneratedLevelData> FromCsv(std::string_view csv);

  bool operator==(const GeneratedLevelData&) const = default;
};
using GeneratedLevelDataGeneratedClass = storage::GeneratedClassV2<GeneratedLevelData>;

/// One balance: a ladder of levels, of which the first is the tutorial.
struct GeneratedLevelsData {
  std::vector<GeneratedLevelData> Levels;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<4, 5>,
                                       storage::Field<1, &GeneratedLevelsData::Levels>>;
};
using GeneratedLevelsDataGeneratedClass = storage::GeneratedClassV2<GeneratedLevelsData>;
using GeneratedLevelsDataGeneratedContainer = storage::GeneratedContainerV2<GeneratedLevelsData>;

}  // namespace tessaly::game
