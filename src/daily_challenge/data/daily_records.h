#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "net/server_time/server_month.h"

namespace tessaly::daily_challenge {

/// One month of per-day progress, 0 (not started) to 1 (solved). Stored as JSON inside `DailyChallengeCommonData`.
class DailyChallengeMonthData {
 public:
  std::string Key;
  /// The cup window of this month has been shown.
  bool IsAwardReceived = false;
  bool IsCompletedMonth = false;

  DailyChallengeMonthData() = default;
  DailyChallengeMonthData(std::string key, std::vector<float> days);
  DailyChallengeMonthData(std::string key, int dayInMonth);

  /// The number of day slots, or -1 without a day array.
  int Count() const { return _days ? static_cast<int>(_days->size()) : -1; }
  /// -1 for a day outside 1..Count.
  float Get(int day) const;
  /// Ignored outside 1..Count.
  void Set(int day, float progress);
  const std::optional<std::vector<float>>& Days() const { return _days; }
  void SetDays(std::vector<float> days) { _days = std::move(days); }

  /// The first day of the month of a well-formed `Key`.
  base::DateTime GetDateFromKey() const;
  /// [month, year] of a well-formed `Key`.
  std::array<int, 2> GetDateAsArray() const;

  void Describe(base::Fields& fields);
  /// A key that names a month, and at most that month's days, each 0 to 1.
  void Check(const base::RecordCheck& check) const;

 private:
  std::optional<std::vector<float>> _days;
  /// Written for readers of the stored text; never read back.
  int _count = -1;
};

/// The whole stored state of the daily challenge, under "DailyChallenge_Data".
struct DailyChallengeCommonData {
  /// The packed form of the moment the record was made.
  std::string InstallDateRaw;
  /// The packed form of a date inside the first month that the calendar offers.
  std::string FirstMonthRaw;
  bool IsTutorialShown = false;
  bool IsCompletedFileMigrationFor270 = false;
  /// By month key, in the order the months were added; absent until first needed.
  std::optional<base::OrderedMap<std::string, DailyChallengeMonthData>> Months;

  void Describe(base::Fields& fields);
  void Check(const base::RecordCheck& check) const;
};

/// The content service's month, as its reply spells it.
struct ServerTime : net::ServerMonth {
  void Describe(base::Fields& fields);
};

}  // namespace tessaly::daily_challenge
