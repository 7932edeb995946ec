#include "liveops/postcard/postcard_row_rules.h"

#include <algorithm>

namespace tessaly::liveops {

std::optional<std::int32_t> PostcardSelectedCard(std::int32_t target, std::int32_t count, bool clamped) {
  if (count < 1) return std::nullopt;
  if (clamped) return std::clamp(target, 0, count - 1);
  // In 64 bits and floored: a negative target counts back from the end instead of leaving the row.
  const std::int64_t wrapped = ((std::int64_t{target} % count) + count) % count;
  return std::int32_t(wrapped);
}

std::int32_t PostcardFinishedCard(std::int32_t playableCard) {
  return std::max(playableCard - 1, 0);
}

float PostcardRowX(std::int32_t selected, float cardSize, float cardSpace) {
  return -float(selected) * (cardSize + cardSpace);
}

}  // namespace tessaly::liveops
