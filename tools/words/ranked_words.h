#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "words/word_set.h"

namespace tessaly::words {

/// Words in alphabetical order, each with its rank: the lower, the commoner.
using RankedWords = std::map<std::string, std::uint8_t, std::less<>>;

inline constexpr std::uint8_t kLastPopularRank = 35;
/// The opponent and the hint play only words this common: those of SCOWL's two smallest sizes.
inline constexpr std::uint8_t kLastCommonRank = 20;
inline constexpr std::uint8_t kSecondListRank = 255;

/// Every playable word: SCOWL's, with the additions and removals in the folder `curated`, and without `slurs`.
RankedWords CollectWords(const std::filesystem::path& scowl, const std::filesystem::path& curated,
                         const WordSet& slurs);

}  // namespace tessaly::words
