#pragma once

#include <cstdint>
#include <string>

#include "base/ordered_map.h"
#include "game/rules/game_mode.h"
#include "storage/serializer/schema.h"

namespace tessaly::game {

/// The player's settings and the facts of the install.
struct UserProfileData {
  bool IsSound = true;
  /// Whether the screen may lock itself during play.
  bool IsAutolock = false;
  /// The install date, as the decimal text of its packed form.
  std::string InstallData;
  std::string InstallVersion;
  bool HasAnyZendeskTickets = false;

  /// The install date is absent or a date.
  void Check(const base::RecordCheck& check) const;

  using Self = UserProfileData;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<1, 1>, storage::Field<1, &Self::IsSound>,
                            storage::Field<2, &Self::IsAutolock>, storage::Field<4, &Self::InstallData>,
                            storage::Field<5, &Self::InstallVersion>, storage::Field<6, &Self::HasAnyZendeskTickets>>;
};
using UserProfileDataGeneratedClass = storage::GeneratedClassV2<UserProfileData>;
using UserProfileDataGeneratedContainer = storage::GeneratedContainerV2<UserProfileData>;

using CountsByMode = base::OrderedMap<GameMode, std::int32_t>;

/// Progress over all matches.
struct GameProfileData {
  CountsByMode LevelsCompleted;
  CountsByMode LevelsAttempts;
  bool IsTutorialCompleted = false;
  std::uint8_t HintsCount = 0;
  /// The next level of the default mode; 0 is the tutorial.
  std::uint16_t DefaultModeLevelCatalogId = 0;
  std::uint8_t Player1PlayFirstStreak = 0;
  std::uint8_t Player2PlayFirstStreak = 0;
  CountsByMode LevelsFinished;
  std::int32_t Submits = 0;
  bool RoundsTutorialCompleted = false;
  bool NeutralTilesTutorialCompleted = false;
  bool ExtraPointsAnimationShown = false;
  bool IsDefaultConstantCapturedTutorialCompleted = false;

  /// Counts by the game modes that there are, none below 0.
  void Check(const base::RecordCheck& check) const;

  using Self = GameProfileData;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<2, 2>, storage::Field<1, &Self::LevelsCompleted>,
                            storage::Field<2, &Self::LevelsAttempts>, storage::Field<3, &Self::IsTutorialCompleted>,
                            storage::Field<4, &Self::HintsCount>, storage::Field<5, &Self::DefaultModeLevelCatalogId>,
                            storage::Field<6, &Self::Player1PlayFirstStreak>,
                            storage::Field<7, &Self::Player2PlayFirstStreak>, storage::Field<8, &Self::LevelsFinished>,
                            storage::Field<9, &Self::Submits>, storage::Field<10, &Self::RoundsTutorialCompleted>,
                            storage::Field<11, &Self::NeutralTilesTutorialCompleted>,
                            storage::Field<12, &Self::ExtraPointsAnimationShown>,
                            storage::Field<13, &Self::IsDefaultConstantCapturedTutorialCompleted>>;
};
using GameProfileDataGeneratedClass = storage::GeneratedClassV2<GameProfileData>;
using GameProfileDataGeneratedContainer = storage::GeneratedContainerV2<GameProfileData>;

struct MigrationData {
  /// The migration to the rules of 1.2.0 has run.
  bool Is120 = false;

  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<8, 11>, storage::Field<1, &MigrationData::Is120>>;
};
using MigrationDataGeneratedClass = storage::GeneratedClassV2<MigrationData>;
using MigrationDataGeneratedContainer = storage::GeneratedContainerV2<MigrationData>;

}  // namespace tessaly::game
