#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "daily_challenge/data/daily_records.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::daily_challenge {

class DailyChallengeSettings;

/// The player's daily-challenge state: the months, each day's progress, completed months and presented cups. Loaded
/// once, written whole after each change, and every change announced. Each query or report reads
/// `DailyChallengeTimeManager::Today` once and leaves the decision to the day rules (`day_rules.h`).
class DailyChallengeDataController : public base::Object {
 public:
  static constexpr const char* kDailyChallengeDataKey = "DailyChallenge_Data";

  /// A day's progress changed: the month's record and the played day.
  base::Event<const DailyChallengeMonthData&, base::DateTime> ProgressChanged;
  base::Event<> MigrationCompleted;
  /// A played level's progress was accepted.
  base::Event<base::DateTime, float> LevelComplete;
  /// A month's cup-presented flag changed; the date is the caller's.
  base::Event<const DailyChallengeMonthData&, base::DateTime> UpdateAwardState;
  /// A month has just become complete; its first day.
  base::Event<base::DateTime> CompletedMonth;

  /// Reads the stored state. One that does not read as the record is reported and replaced by a new one, as on a
  /// first start. Both must outlive this.
  DailyChallengeDataController(std::shared_ptr<const DailyChallengeSettings> settings,
                               std::shared_ptr<core::IDataProvider> dataProvider);
  ~DailyChallengeDataController() override;

  const DailyChallengeCommonData& Data() const { return _commonData; }
  base::DateTime FirstMonthData();
  bool FirstMonthDataFixed() const { return _firstMonthDataFixed; }
  void SetFirstMonthDataFixed(bool value) { _firstMonthDataFixed = value; }
  bool IsTutorialShown() const { return _commonData.IsTutorialShown; }
  void SetIsTutorialShown(bool value);

  /// Created with zeros, or repaired, on the way.
  const DailyChallengeMonthData& GetProgressForMonth(base::DateTime monthDate);
  float GetProgressForDay(base::DateTime day);
  /// 0 when the month has no record.
  int GetCompletedDaysForMonth(base::DateTime month) const;
  int GetCompletedCupsCount() const;
  /// The first days of the months flagged complete, in the order they were added.
  std::vector<base::DateTime> GetCompletedMonthsDates() const;
  /// Per month: all its days when flagged complete, otherwise its complete days.
  std::map<base::DateTime, int> GetAllMonthProgress() const;
  /// The days still to solve, in the current month only up to today.
  int GetAvailableDays() const;

  /// The result of a played level. Future days and solved days take nothing.
  void UpdateProgressForDay(base::DateTime date, float progress);
  void UpdateAwardStateForMonth(base::DateTime date, bool state);
  void SetCommonDailyChallengeDataAfterMigration(DailyChallengeCommonData data);
  void CompleteMigrationFor270();

 protected:
  virtual void OnLevelComplete(base::DateTime date, float progress);
  virtual void OnCompletedMonth(base::DateTime date);

 private:
  DailyChallengeCommonData CreateFirstRecord() const;
  DailyChallengeMonthData* FindMonth(base::DateTime date);
  void Save();

  std::shared_ptr<const DailyChallengeSettings> _settings;
  std::shared_ptr<core::IDataProvider> _dataProvider;
  DailyChallengeCommonData _commonData;
  base::DateTime _firstMonthData;
  bool _firstMonthDataFixed = false;
  bool _isInitialized = false;
};

/// A day counts as complete in a month's record.
int CountCompletedDays(const DailyChallengeMonthData& month);

/// Reports a stored record that could not be read and is started afresh.
void ReportDamagedRecord(std::string_view key, const std::exception& error);

}  // namespace tessaly::daily_challenge
