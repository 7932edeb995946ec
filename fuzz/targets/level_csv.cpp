// A line of a level file.

#include "fuzz/support/content.h"
#include "game/levels/level_parser.h"
#include "storage/serializer/generated.h"

namespace tessaly::fuzz {

Seeds MakeSeeds() {
  Seeds seeds;
  for (const base::Bytes& file : ShippedAssets(engine::AssetKind::Text, "levels/")) {
    const auto balance = game::GeneratedLevelsDataGeneratedContainer::DeserializeContainer(file);
    // A container holds many levels, while Fuzz takes one line, so each level becomes its own
    // seed.
    for (const game::GeneratedLevelData& level : balance->Levels) seeds.push_back(base::ToBytes(level.ToCsv()));
  }
  return seeds;
}

void Fuzz(base::ByteView input) {
  game::GeneratedLevelData::FromCsv(base::AsText(input));

  std::string error;
  const auto level = game::LevelParser::TryParseLevel(base::AsText(input), error);
  // The round trip is asked only of levels without a shipping fault. If the second parse fails,
  // its empty result differs from level, so the check fails as well.
  if (!level || !game::LevelParser::FindShippingFault(*level).empty()) return;
  Check(game::LevelParser::TryParseLevel(level->ToCsv(), error) == level, "a level that may ship reads back the same");
}

}  // namespace tessaly::fuzz
