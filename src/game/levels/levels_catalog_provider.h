#pragma once

#include <map>

#include "core/di/z_initialize_base.h"
#include "game/levels/generated_level_data.h"
#include "game/rules/game_mode.h"
#include "game/saving/cell_data.h"

namespace tessaly::game {

class ConfigValidator;
class LevelsCatalog;
class NewFeaturesProvider;

/// The levels of this install: the balances of its group, and which of them the remote configuration makes active.
/// It reads that configuration when it starts, so bind it after the first one has arrived.
class LevelsCatalogProvider final : public core::ZInitializeBase {
 public:
  /// A slot for one level, which the match does not read.
  std::optional<GeneratedLevelData> CustomLevel;

  explicit LevelsCatalogProvider(base::Ref<LevelsCatalog> levelsCatalog);

  int ActiveBalanceId() const;
  int BalancesCount() const { return static_cast<int>(_levelBalances.size()); }
  int LevelsForBalance(int balanceId) const;
  /// Levels count from 0, which is the tutorial.
  bool IsLevelExists(int balanceId, int level) const { return level >= 0 && level < LevelsForBalance(balanceId); }
  /// Every mode plays the same ladder.
  std::optional<GeneratedLevelData> GetLevel(GameMode gameMode, int balanceId, int levelNumber) const;

  static std::vector<CellData> GetFreshBoard(const GeneratedLevelData& levelData);

 private:
  void OnInitialize() override;
  void FillLevelBalances();

  std::map<int, std::vector<GeneratedLevelData>> _levelBalances;
  base::Ref<LevelsCatalog> _levelsCatalog;
  std::shared_ptr<ConfigValidator> _configValidator;
  std::shared_ptr<NewFeaturesProvider> _newFeaturesProvider;
  bool _isAbTest = false;
};

}  // namespace tessaly::game
