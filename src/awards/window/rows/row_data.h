#pragma once

#include <optional>
#include <string>
#include <variant>

#include "awards/data/award_models.h"
#include "base/guard.h"

namespace tessaly::awards {

/// The awards of one row, all of one kind. `CountInRow` is how many a full row holds.
struct AwardsRowData {
  AwardList Awards;
  int CountInRow = 1;
};

/// A notice without a `Height` takes as much as its content needs.
struct EmptyRowData {
  std::optional<float> Height;
};

struct RetryRowData {
  /// Has the tab choose its content again.
  base::Action UpdateScrollAction;
  std::optional<float> Height;
};

/// One row of a tab. A text is a header, and a number a gap of that height.
using RowDescription = std::variant<std::string, int, EmptyRowData, RetryRowData, AwardsRowData>;

}  // namespace tessaly::awards
