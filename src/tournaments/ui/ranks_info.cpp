/*
 * Spreads the trophy kinds over the places they reward, so that a place serves directly as an
 * index.
 */
#include "tournaments/ui/ranks_info.h"

#include <algorithm>

namespace tessaly::tournaments {

void RankInfo::Describe(base::Fields& fields) {
  fields.Required("type", type);
  fields.Required("sprite", sprite);
  fields.Optional("color", color);
}

std::vector<RankInfo> CreateRanksInfo(const std::vector<std::pair<TrophyType, int>>& trophies,
                                      const std::vector<RankInfo>& ranksInfo) {
  std::vector<RankInfo> places;
  int place = 0;
  for (const auto& [type, maxPlace] : trophies) {
    const auto info =
        std::find_if(ranksInfo.begin(), ranksInfo.end(), [&](const RankInfo& r) { return r.type == type; });
    if (info == ranksInfo.end()) continue;
    // `place` carries on from kind to kind: lowest places 1 and 3 give one entry of the first
    // kind, then two of the second.
    for (; place < maxPlace; ++place) places.push_back(*info);
  }
  return places;
}

}  // namespace tessaly::tournaments
