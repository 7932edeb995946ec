#pragma once

#include <cstdint>
#include <optional>

// Which card of the postcard row a move selects, as numbers; the row applies them to its cards and paginator.

namespace tessaly::liveops {

/// The card that a move to `target` selects among `count` cards: limited to 0 and the last card when clamped,
/// otherwise going round (one past the last is the first, −1 the last). None without cards.
std::optional<std::int32_t> PostcardSelectedCard(std::int32_t target, std::int32_t count, bool clamped);

/// The card a medal was just won on: the one before the playable card, and card 0 while the playable card is 0 (a
/// medal pending on stage 0 would otherwise point before the row).
std::int32_t PostcardFinishedCard(std::int32_t playableCard);

/// The row's horizontal position that shows card `selected`.
float PostcardRowX(std::int32_t selected, float cardSize, float cardSpace);

}  // namespace tessaly::liveops
