#pragma once

#include <memory>

#include "base/ref.h"

namespace tessaly::game {

class CellConfig;
class GameProfileManager;
class MatchProfileManager;
class MigrationDataWrapper;
class UserProfileManager;

/// Runs once an install. Versions before 1.2.0 stored no scores, so those of a running match are worked out from its
/// board.
class Migration120 {
 public:
  /// Takes the storage and the three profile managers from the project context.
  explicit Migration120(base::Ref<CellConfig> cellConfig);

  void Migrate();

 private:
  void MigrateScores();
  void FinishMigration();

  std::shared_ptr<UserProfileManager> _userProfileManager;
  std::shared_ptr<MatchProfileManager> _matchProfileManager;
  std::shared_ptr<GameProfileManager> _gameProfileManager;
  std::shared_ptr<MigrationDataWrapper> _wrapper;
  base::Ref<CellConfig> _cellConfig;
};

}  // namespace tessaly::game
