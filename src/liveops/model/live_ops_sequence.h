#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

// The level sequence inside a level pack, the JSON resource "LiveOpsSequence" (or "LiveOpsSequence_<segment>").

namespace tessaly::liveops {

inline constexpr std::string_view kSequenceResourceName = "LiveOpsSequence";
/// The error of every sequence that cannot be played.
inline constexpr std::string_view kSequenceError = "LiveOpsSequence";
/// The sequence of a content segment: "LiveOpsSequence" below 1, else "LiveOpsSequence_<segment>".
std::string SequenceResourceName(std::int32_t segment);

struct LiveOpsSequenceLevel {
  /// Stage index, from 0.
  std::int32_t S = 0;
  /// Difficulty.
  std::int32_t D = 0;
  /// Also the name of the level's resource in the pack.
  std::string Id;

  void Describe(base::Fields& fields);
};

struct LiveOpsSequenceReward {
  /// "award", or a reward type's name in any case.
  std::string type;
  /// The count of completed levels that grants it.
  std::int32_t level = 0;
  /// The award value for "award", otherwise the amount.
  std::int32_t value = 0;

  void Describe(base::Fields& fields);
  bool operator==(const LiveOpsSequenceReward&) const = default;
};

inline constexpr std::string_view kAwardRewardType = "award";

struct LiveOpsSequence {
  static constexpr std::string_view kResourceName = kSequenceResourceName;

  std::vector<LiveOpsSequenceLevel> Levels;
  std::vector<LiveOpsSequenceReward> Rewards;

  void Describe(base::Fields& fields);

  /// Both lists hold something, and every stage lies in 0 to the number of levels - 1. A stage outside would make that
  /// many stages.
  bool IsPlayable() const;
};

}  // namespace tessaly::liveops
