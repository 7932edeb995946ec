/*
 * Loads one balance of a group on demand: the id picks a lazy asset, whose bytes are deserialized
 * into a list of levels.
 */
#include "game/levels/levels_catalog.h"

#include "base/fields.h"
#include "game/saving/tessaly_data_facade.h"

namespace tessaly::game {

void LevelsCatalog::Describe(base::Fields& fields) {
  fields.Required("levelsBinaries", _levelsBinaries);
  fields.Required("levelsBinariesAbTest", _levelsBinariesAbTest);
  fields.Required("levels120Binaries", _levels120Binaries);
}

std::optional<LevelsCatalog::Balance> LevelsCatalog::Load(const Group& group, int id) {
  if (id < 1 || id > std::ssize(group)) return std::nullopt;
  const base::Ref<engine::TextAsset> asset = group[id - 1].Get();
  if (!asset) return std::nullopt;
  std::shared_ptr<GeneratedLevelsData> balance;
  const bool isRead = TessalyDataFacade::TryDeserialize(asset->Bytes(), balance);
  // Comes after deserializing, which needs the asset's bytes, and before the check, so the asset
  // is released on failure too.
  asset->Destroy();
  if (!isRead) return std::nullopt;
  return std::move(balance->Levels);
}

}  // namespace tessaly::game
