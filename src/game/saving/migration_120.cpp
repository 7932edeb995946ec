/*
 * Converts the saved data for 1.2.0 once, with `Is120` as the mark that it is done. For an install
 * version below that of the new features it works out both scores from the tiles of the stored
 * match; otherwise it marks the extra points animation as shown.
 */
#include "game/saving/migration_120.h"

#include "core/di/project_context.h"
#include "game/board/cell_config.h"
#include "game/rules/game_constants.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/data_wrappers.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game/saving/user_profile_manager.h"
#include "storage/local_storage/local_storage.h"

namespace tessaly::game {

using core::ProjectContext;

Migration120::Migration120(base::Ref<CellConfig> cellConfig)
    : _userProfileManager(ProjectContext::GetInstance<UserProfileManager>()),
      _matchProfileManager(ProjectContext::GetInstance<MatchProfileManager>()),
      _gameProfileManager(ProjectContext::GetInstance<GameProfileManager>()),
      _wrapper(MigrationDataWrapper::CreateWrapper(*ProjectContext::GetInstance<storage::LocalStorage>())),
      _cellConfig(std::move(cellConfig)) {}

void Migration120::Migrate() {
  if (_wrapper->Data()->Is120) return;
  if (_userProfileManager->InstallVersion() < NewFeaturesProvider::NewFeaturesVersion()) {
    MigrateScores();
  } else {
    _gameProfileManager->SetExtraPointsAnimationShown(true);
  }
  FinishMigration();
}

void Migration120::MigrateScores() {
  const std::shared_ptr<MatchProfileData> match = _matchProfileManager->MatchProfileData();
  // With the map gone, the first `UpdateScoreForPlayer` below makes a new one. An empty board
  // gives both players 0.
  match->Scores = nullptr;
  for (const PlayerId player : {GameConstants::Player1Id, GameConstants::Player2Id}) {
    int score = 0;
    for (const CellData& cell : match->Board) {
      if (cell.OwnerPlayerId != player) continue;
      // A letter worth 3 points at protection level 2 adds 6; an owned tile at level 0 adds
      // nothing.
      score += _cellConfig->GetPointsForLetter(cell.Character, match->PointsEnabled) * cell.ProtectionLevel;
    }
    _matchProfileManager->UpdateScoreForPlayer(player, score);
  }
}

void Migration120::FinishMigration() {
  // Set after the work, so an exception on the way leaves the migration to be tried again.
  _wrapper->Data()->Is120 = true;
  _wrapper->WriteAsync();
}

}  // namespace tessaly::game
