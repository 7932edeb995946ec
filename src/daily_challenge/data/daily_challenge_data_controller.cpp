/*
 * Keeps the player's daily progress in memory and writes the whole record through the data
 * provider after a change. Months are found by a text key such as "3_2024" and made when first
 * asked for, so a query can also save. A level's result goes through the day rules, which change
 * the month in place, and is then saved and announced. The order of those announcements matters to
 * the calendar, which notes the played day on the first and rebuilds its month on the second.
 */
#include "daily_challenge/data/daily_challenge_data_controller.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "core/data/data_provider.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/data/day_rules.h"
#include "daily_challenge/module_version.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::daily_challenge {

int CountCompletedDays(const DailyChallengeMonthData& month) {
  // A month without a list of days counts as having none complete.
  if (!month.Days()) return 0;
  return static_cast<int>(std::ranges::count_if(*month.Days(), [](float p) { return IsDayComplete(p); }));
}

void ReportDamagedRecord(std::string_view key, const std::exception& error) {
  platform::ZorvaneAnalytics::HandledException(
      kModuleName, "[DailyChallenge] Damaged record, started afresh: ", platform::HandledExceptionReason::parse_error,
      kModuleVersion, key, base::DescribeError(error));
}

DailyChallengeDataController::DailyChallengeDataController(std::shared_ptr<const DailyChallengeSettings> settings,
                                                           std::shared_ptr<core::IDataProvider> dataProvider)
    : _settings(std::move(settings)), _dataProvider(std::move(dataProvider)) {
  // Stays empty both when nothing is stored and when reading throws, so both cases lead to the new
  // record below.
  std::optional<DailyChallengeCommonData> stored;
  try {
    stored = _dataProvider->GetKeptValue<std::optional<DailyChallengeCommonData>>(kDailyChallengeDataKey);
  } catch (const std::exception& error) {
    // Waiting on a record that never reads would keep the module from ever starting.
    ReportDamagedRecord(kDailyChallengeDataKey, error);
  }
  // A new record lives only in memory at this point; the first later Save stores it.
  _commonData = stored ? std::move(*stored) : CreateFirstRecord();
  _isInitialized = true;
}

DailyChallengeDataController::~DailyChallengeDataController() = default;

DailyChallengeCommonData DailyChallengeDataController::CreateFirstRecord() const {
  // One reading of the clock gives both the install date and the first month.
  const base::DateTime now = DailyChallengeTimeManager::Now();
  DailyChallengeCommonData data;
  data.InstallDateRaw = ToRawDate(now);
  data.FirstMonthRaw = ToRawDate(FirstMonthOfNewRecord(*_settings, now));
  return data;
}

// The stored text is parsed on the first call and the result kept. The zero date means not read
// yet, which is why a migration sets it to force a new reading.
base::DateTime DailyChallengeDataController::FirstMonthData() {
  if (_firstMonthData == base::DateTime()) {
    // A damaged text falls back to the present month rather than to year 1, which would offer 24,000 months.
    _firstMonthData = FromRawDate(_commonData.FirstMonthRaw).value_or(DailyChallengeTimeManager::Now()).ToLocalTime();
  }
  return _firstMonthData;
}

void DailyChallengeDataController::SetIsTutorialShown(bool value) {
  _commonData.IsTutorialShown = value;
  Save();
}

// Looks up without creating, and returns null when the month is missing. The pointer leads into
// the record that Save writes, so changes made through it are stored with the next save.
DailyChallengeMonthData* DailyChallengeDataController::FindMonth(base::DateTime date) {
  if (!_commonData.Months) return nullptr;
  const auto found = _commonData.Months->find(DailyChallengeUtils::ToDateStringBackend(date));
  return found == _commonData.Months->end() ? nullptr : &found->second;
}

const DailyChallengeMonthData& DailyChallengeDataController::GetProgressForMonth(base::DateTime monthDate) {
  if (!_commonData.Months) _commonData.Months.emplace();
  const int dayCount = base::DateTime::DaysInMonth(monthDate.Year(), monthDate.Month());
  const std::string key = DailyChallengeUtils::ToDateStringBackend(monthDate);
  auto& months = *_commonData.Months;
  auto found = months.find(key);
  if (found == months.end()) {
    auto& added = months.try_emplace(key, DailyChallengeMonthData(key, dayCount)).first->second;
    Save();
    return added;
  }
  // A list of the wrong length is replaced by zeros, and the month's progress goes with it: a
  // February 2024 stored with 28 days becomes 29 zeros. Afterwards each day of the month has its
  // entry.
  if (found->second.Count() != dayCount) {
    found->second.SetDays(std::vector<float>(static_cast<std::size_t>(dayCount), 0.0f));
    Save();
  }
  return found->second;
}

float DailyChallengeDataController::GetProgressForDay(base::DateTime day) {
  return GetProgressForMonth(day).Get(day.Day());
}

int DailyChallengeDataController::GetCompletedDaysForMonth(base::DateTime month) const {
  // The cast is there only to reach FindMonth, which changes nothing. GetProgressForMonth would
  // not do here, as it adds and saves a missing month.
  auto* self = const_cast<DailyChallengeDataController*>(this);
  const DailyChallengeMonthData* record = self->FindMonth(month);
  return record ? CountCompletedDays(*record) : 0;
}

int DailyChallengeDataController::GetCompletedCupsCount() const {
  if (!_commonData.Months) return 0;
  return static_cast<int>(
      std::ranges::count_if(*_commonData.Months, [](const auto& entry) { return entry.second.IsAwardReceived; }));
}

std::vector<base::DateTime> DailyChallengeDataController::GetCompletedMonthsDates() const {
  std::vector<base::DateTime> dates;
  if (!_commonData.Months) return dates;
  for (const auto& [key, month] : *_commonData.Months) {
    if (month.IsCompletedMonth) dates.push_back(month.GetDateFromKey());
  }
  return dates;
}

std::map<base::DateTime, int> DailyChallengeDataController::GetAllMonthProgress() const {
  std::map<base::DateTime, int> progress;
  if (!_commonData.Months) return progress;
  for (const auto& [key, month] : *_commonData.Months) {
    // The flag outweighs the days: a flagged month of 30 days counts 30 even if only 28 of them
    // read as complete.
    progress[month.GetDateFromKey()] = month.IsCompletedMonth ? month.Count() : CountCompletedDays(month);
  }
  return progress;
}

int DailyChallengeDataController::GetAvailableDays() const {
  return _commonData.Months ? AvailableDays(*_commonData.Months, DailyChallengeTimeManager::Today()) : 0;
}

void DailyChallengeDataController::UpdateProgressForDay(base::DateTime date, float progress) {
  // Comparing dates without the time lets a level played today at 18:30 through, while tomorrow's
  // midnight is turned away.
  const base::DateTime today = DailyChallengeTimeManager::Today();
  // A future day does not even make its month.
  if (date.Date() > today) return;
  // The flows read a day's progress before they start its level, which makes the month; a caller that did not still
  // gets a month rather than a crash.
  GetProgressForMonth(date);
  // Cannot be null, since the call above has just ensured a month under the same key.
  DailyChallengeMonthData& month = *FindMonth(date);
  const ProgressReport report = ApplyProgress(month, date, progress, today);
  // A refused result is neither saved nor announced.
  if (report == ProgressReport::Refused) return;
  // Listeners to a completed month run before the save: the new progress is in memory by then, but
  // not yet in the store.
  if (report == ProgressReport::StoredAndCompletedMonth) OnCompletedMonth(DailyChallengeUtils::MonthOf(date));
  Save();
  // Sends the value the month now holds, not the caller's argument. This has to precede
  // ProgressChanged, or the calendar would build the month before knowing which day to hold back.
  OnLevelComplete(date, month.Get(date.Day()));
  ProgressChanged.Raise(month, date);
}

void DailyChallengeDataController::UpdateAwardStateForMonth(base::DateTime date, bool state) {
  GetProgressForMonth(date);
  DailyChallengeMonthData& month = *FindMonth(date);
  // The flag is set before the event because the calendar copies it from the month while handling
  // the event. An unchanged value is announced and saved too.
  month.IsAwardReceived = state;
  UpdateAwardState.Raise(month, date);
  Save();
}

void DailyChallengeDataController::SetCommonDailyChallengeDataAfterMigration(DailyChallengeCommonData data) {
  // Replaces all the months, so references got earlier from GetProgressForMonth are no longer
  // valid.
  _commonData = std::move(data);
  // With the fixed flag set, a first month already read outlives the new data; otherwise it is
  // read again from the new record at once, before listeners rebuild their lists from it.
  if (!_firstMonthDataFixed) {
    _firstMonthData = {};
    FirstMonthData();
  }
  Save();
  MigrationCompleted.Raise();
}

void DailyChallengeDataController::CompleteMigrationFor270() {
  _commonData.IsCompletedFileMigrationFor270 = true;
  Save();
}

// An override that does not call this one keeps the event from being raised, and the calendar then
// misses the solved day.
void DailyChallengeDataController::OnLevelComplete(base::DateTime date, float progress) {
  LevelComplete.Raise(date, progress);
}

void DailyChallengeDataController::OnCompletedMonth(base::DateTime date) {
  CompletedMonth.Raise(date);
}

void DailyChallengeDataController::Save() {
  _dataProvider->SetValue(kDailyChallengeDataKey, _commonData);
}

}  // namespace tessaly::daily_challenge
