#pragma once

#include <utility>
#include <vector>

#include "base/fields.h"
#include "base/ref.h"
#include "engine/drawing/sprite.h"
#include "engine/math/color.h"
#include "tournaments/records/leaderboard_type.h"

namespace tessaly::tournaments {

/// The picture and number colour of one kind of trophy, set with a screen's or the widget's template.
struct RankInfo {
  TrophyType type = TrophyType::None;
  base::Ref<engine::Sprite> sprite;
  engine::Color color;

  void Describe(base::Fields& fields);
};

/// The trophy of each rewarded place, by place from 0. `trophies` are (kind, lowest place) sorted by that place; each
/// kind gives its `RankInfo` to the places up to its lowest one. A kind without a `RankInfo` is skipped, so its places
/// go to the next kind. Places past the end have none.
std::vector<RankInfo> CreateRanksInfo(const std::vector<std::pair<TrophyType, int>>& trophies,
                                      const std::vector<RankInfo>& ranksInfo);

}  // namespace tessaly::tournaments
