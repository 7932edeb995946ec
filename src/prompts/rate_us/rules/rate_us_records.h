#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/enum_names.h"
#include "base/fields.h"

namespace tessaly::prompts {

enum class RateEventType {
  Success,
  Failure,
  /// The prompt was shown on schedule.
  ShowingRateUs,
  /// A rating was asked for by other means. Only its time counts.
  ShowingRateUsWithoutModule,
};

/// Why the prompt was held back, by the names that analytics uses.
enum class RateFailedReason { level_failed, previous_level_failed, days_after_rate, crash, anr, no_internet, other };
TESSALY_ENUM_NAMES(RateFailedReason, level_failed, previous_level_failed, days_after_rate, crash, anr, no_internet,
                   other)

/// Failures by level, newest first: the level being played, the one won last, and those before it.
struct FailedCounter {
  std::vector<int> Array;

  void Describe(base::Fields& fields) { fields.Optional("Array", Array); }
};

/// The state of a prompt that the host kept by itself until now.
struct RateUsMigrationData {
  int SuccessCounter = 0;
  int ActualImpressionIndex = 0;
  int LastShowSuccess = 0;
  std::optional<prompts::FailedCounter> FailedCounter = {};
  /// As `DateTime::ToBinary` gives it.
  std::int64_t TimeAfterShowingRate = 0;
  bool AlreadyRated = false;
};

}  // namespace tessaly::prompts
