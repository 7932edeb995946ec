/*
 * Chooses one group of balances at start, loads it whole into a map by id, and answers questions
 * about levels from that map. The new features flag and the test flag decide both the group and
 * the configuration key of the active balance, so FillLevelBalances and ActiveBalanceId must test
 * them in the same order.
 */
#include "game/levels/levels_catalog_provider.h"

#include <algorithm>

#include "base/unicode.h"
#include "core/di/project_context.h"
#include "game/config/config_validator.h"
#include "game/levels/levels_catalog.h"
#include "game/rules/new_features_provider.h"
#include "platform/config/ab_controller.h"

namespace tessaly::game {

LevelsCatalogProvider::LevelsCatalogProvider(base::Ref<LevelsCatalog> levelsCatalog)
    : _levelsCatalog(std::move(levelsCatalog)) {
  DependsOn<NewFeaturesProvider, ConfigValidator, platform::IZorAbController>();
}

void LevelsCatalogProvider::OnInitialize() {
  _newFeaturesProvider = core::ProjectContext::GetInstance<NewFeaturesProvider>();
  _configValidator = core::ProjectContext::GetInstance<ConfigValidator>();
  // Has to be known before FillLevelBalances, which picks the group by it. SetInitialized comes
  // last, when the balances are in place.
  _isAbTest =
      _configValidator->GetConfigValue("levels2_enabled", 0, [](int value) { return value == 0 || value == 1; }) == 1;
  FillLevelBalances();
  SetInitialized();
}

void LevelsCatalogProvider::FillLevelBalances() {
  const auto fill = [&](int count, auto load) {
    for (int id = 1; id <= count; ++id) {
      // A balance that does not load gets no entry, and LevelsForBalance then answers 0 for its
      // id.
      if (auto balance = ((*_levelsCatalog).*load)(id)) _levelBalances[id] = std::move(*balance);
    }
  };
  if (_newFeaturesProvider->Enabled()) {
    fill(_levelsCatalog->BalancesCount120(), &LevelsCatalog::Load120Levels);
  } else if (_isAbTest) {
    fill(_levelsCatalog->BalancesCountAbTest(), &LevelsCatalog::LoadAbTestLevels);
  } else {
    fill(_levelsCatalog->BalancesCount(), &LevelsCatalog::LoadDefaultLevels);
  }
}

int LevelsCatalogProvider::ActiveBalanceId() const {
  const auto isLoaded = [count = BalancesCount()](int id) { return id >= 1 && id <= count; };
  // The new features win over the test flag: with both on, the id comes from "levels_3_balance_id"
  // and the levels from the 120 group.
  if (_newFeaturesProvider->Enabled()) return _configValidator->GetConfigValue("levels_3_balance_id", 3, isLoaded);
  return _configValidator->GetConfigValue(_isAbTest ? "levels2_balance_id" : "level_balance_id", 1, isLoaded);
}

int LevelsCatalogProvider::LevelsForBalance(int balanceId) const {
  const auto balance = _levelBalances.find(balanceId);
  return balance == _levelBalances.end() ? 0 : static_cast<int>(balance->second.size());
}

std::optional<GeneratedLevelData> LevelsCatalogProvider::GetLevel(GameMode, int balanceId, int levelNumber) const {
  // Keeps the two lookups below in range: a balance of 10 levels accepts numbers 0 to 9. The
  // caller gets a copy.
  if (!IsLevelExists(balanceId, levelNumber)) return std::nullopt;
  return _levelBalances.at(balanceId)[levelNumber];
}

std::vector<CellData> LevelsCatalogProvider::GetFreshBoard(const GeneratedLevelData& levelData) {
  const auto& ids = levelData.LetterRevealIds;
  std::vector<CellData> board;
  for (const char16_t letter : base::ToUtf16(levelData.Level)) {
    // Before the push, the board's size is the position of the current letter. With ids 3|7 and
    // rounds 2|4, the letter at position 7 is found at index 1 and gets 4 rounds, while a letter
    // not listed gets 0. If an id is listed twice, its first entry counts.
    const auto id = std::ranges::find(ids, board.size());
    board.push_back(CellData::GetFreshCell(letter, id == ids.end() ? 0 : levelData.RoundsAt(id - ids.begin())));
  }
  return board;
}

}  // namespace tessaly::game
