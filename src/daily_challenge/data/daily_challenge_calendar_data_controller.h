#pragma once

#include <memory>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "daily_challenge/data/calendar_records.h"

namespace tessaly::daily_challenge {

class DailyChallengeDataController;
class DailyChallengeMonthData;

/// What the calendar shows: one month record per month from the first month to the present one, and where to open.
/// Rebuilt on a change of date, theme, progress or the whole state, each time followed by `CalendarDataChanged`.
class DailyChallengeCalendarDataController : public base::Object {
 public:
  base::Event<> CalendarDataChanged;

  DailyChallengeCalendarDataController();
  ~DailyChallengeCalendarDataController() override;

  /// `dateChanged` is the module controller's `OnDateChanged`; both must outlive this.
  void Initialize(std::shared_ptr<DailyChallengeDataController> dataController, base::Event<>& dateChanged);

  /// Oldest first.
  const std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>>& GetMonthsData() const { return _monthsDataList; }
  /// `index` must be valid.
  const std::shared_ptr<DailyChallengeCalendarMonthData>& GetMonthByIndex(int index) const;
  int GetCompletedDaysForMonth(base::DateTime month) const;
  /// Sunday 0 to Saturday 6, of the device's culture; Sunday when it cannot be read. Tests set it.
  int GetFirstDayOfWeek() const { return _firstDayOfWeek; }
  void SetFirstDayOfWeek(int day) { _firstDayOfWeek = day; }

  /// The month to open on: never outside the list unless the list is empty (-1).
  int OpeningMonthIndex() const { return _openingMonthIndex; }
  void SetOpeningMonthIndex(int index) { _openingMonthIndex = index; }
  /// Months complete whose cup has not been presented, ascending.
  const std::vector<int>& MonthIndicesForAnimation() const { return _monthIndicesForAnimation; }
  bool IsLevelCompleted() const { return _isLevelCompleted; }
  void SetIsLevelCompleted(bool value) { _isLevelCompleted = value; }
  /// The day of the last reported level; the zero date for none.
  base::DateTime CurrentLevelDate() const { return _currentLevelDate; }
  void SetCurrentLevelDate(base::DateTime date) { _currentLevelDate = date; }

  /// Opens on the newest month with open days, or the newest of all.
  void ResetCalendarSelectedMonth();
  /// Opens on that month, or the newest when it is not offered.
  void SetCalendarSelectedMonth(base::DateTime monthDate);

 private:
  // `today` is read once by each entry point.
  void RebuildAllMonths(base::DateTime today);
  void BuildMonth(base::DateTime date, base::DateTime today);
  void UpdateSelectedMonth(base::DateTime date);
  void FillMonthIndicesForAnimation();
  int IndexOfMonth(base::DateTime date) const;
  /// Shows the reported day's own progress again: its star will not fly, or has flown.
  void ReleaseHeldBackDay();
  DailyChallengeCalendarDayColorConfig& ColorConfig();

  void OnProgressChanged(const DailyChallengeMonthData& month, base::DateTime date);
  void OnMigrationCompleted();
  void OnUpdateAwardState(const DailyChallengeMonthData& month, base::DateTime date);
  void OnLevelComplete(base::DateTime date, float progress);
  void OnDateOrThemeChanged();

  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>> _monthsDataList;
  int _openingMonthIndex = -1;
  std::vector<int> _monthIndicesForAnimation;
  bool _isLevelCompleted = false;
  base::DateTime _currentLevelDate;
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> _colorConfig;
  int _firstDayOfWeek;
  base::EventToken _themeToken{};
};

/// The first day of the week of the process's locale, Sunday 0; Sunday when it cannot be read.
int CultureFirstDayOfWeek();
/// The same for the locale of this ICU identifier, such as "de_AT" or "en@rg=gbzzzz".
int FirstDayOfWeekOf(const char* localeId);

}  // namespace tessaly::daily_challenge
