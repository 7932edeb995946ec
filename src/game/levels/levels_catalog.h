#pragma once

#include "engine/assets/lazy.h"
#include "engine/assets/text_asset.h"
#include "game/levels/generated_level_data.h"

namespace tessaly::game {

/// The shipped balances, in three groups. Each asset is one `GeneratedLevelsData` container, which the content builder
/// makes from a file of CSV lines in assets/levels.
class LevelsCatalog final : public engine::DataAsset {
 public:
  using Balance = std::vector<GeneratedLevelData>;

  void Describe(base::Fields& fields) override;

  /// Ids count from 1. Nothing for an id outside the group or an asset that cannot be read.
  std::optional<Balance> LoadDefaultLevels(int id) const { return Load(_levelsBinaries, id); }
  std::optional<Balance> LoadAbTestLevels(int id) const { return Load(_levelsBinariesAbTest, id); }
  /// The group of the new rule set.
  std::optional<Balance> Load120Levels(int id) const { return Load(_levels120Binaries, id); }

  int BalancesCount() const { return static_cast<int>(_levelsBinaries.size()); }
  int BalancesCountAbTest() const { return static_cast<int>(_levelsBinariesAbTest.size()); }
  int BalancesCount120() const { return static_cast<int>(_levels120Binaries.size()); }

 private:
  using Group = std::vector<engine::Lazy<engine::TextAsset>>;

  static std::optional<Balance> Load(const Group& group, int id);

  Group _levelsBinaries;
  Group _levelsBinariesAbTest;
  Group _levels120Binaries;
};

}  // namespace tessaly::game
