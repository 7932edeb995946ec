#pragma once

#include <cstdint>

#include "base/enum_names.h"
#include "base/fields.h"
#include "base/record_check.h"

namespace tessaly::liveops {

enum class LiveOpsRewardType {
  Hint = 0,
  Postcard = 100,
  Medal = 101,
  Custom = 200,
  Custom1 = 201,
  Custom2 = 202,
  Custom3 = 203,
  Custom4 = 204,
};
TESSALY_ENUM_NAMES(LiveOpsRewardType, Hint, Postcard, Medal, Custom, Custom1, Custom2, Custom3, Custom4)

/// A reward handed out: the award id of a medal (0 otherwise), its kind and the sequence reward's value.
struct LiveOpsRewardItem_v3 {
  std::uint32_t Id = 0;
  LiveOpsRewardType Type = LiveOpsRewardType::Hint;
  std::int32_t Data = 0;

  void Describe(base::Fields& fields);
  /// Shown and reported by its kind.
  void Check(const base::RecordCheck& check) const { check.Known(Type, "Type"); }
  bool operator==(const LiveOpsRewardItem_v3&) const = default;
};

}  // namespace tessaly::liveops
