/*
 * Turns the stored progress into the month records the calendar shows and picks the month it opens
 * on. Initialize has to run first, as it supplies the data controller that each build reads; from
 * then on events drive the work. A played level arrives as two events: the level report notes the
 * day, then the progress change builds its month with that day held back if it was solved. A
 * single month is refreshed inside its existing record, while a change of date, theme or whole
 * state replaces the list, so indices into it are worked out again afterwards.
 */
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"

#include <algorithm>
#include <cmath>

#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/data/day_rules.h"
#include "engine/scene/application.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::daily_challenge {

DailyChallengeCalendarDataController::DailyChallengeCalendarDataController()
    : _firstDayOfWeek(CultureFirstDayOfWeek()) {}

DailyChallengeCalendarDataController::~DailyChallengeCalendarDataController() {
  // A screen or a test may hold the model past the application's end, and the theme's event goes with the latter.
  if (engine::Application::Exists()) presentation::ThemeManager::OnThemeChanged().Unsubscribe(_themeToken);
}

void DailyChallengeCalendarDataController::Initialize(std::shared_ptr<DailyChallengeDataController> dataController,
                                                      base::Event<>& dateChanged) {
  _dataController = std::move(dataController);
  _monthsDataList.clear();
  _dataController->ProgressChanged.Subscribe(this, &DailyChallengeCalendarDataController::OnProgressChanged);
  _dataController->MigrationCompleted.Subscribe(this, &DailyChallengeCalendarDataController::OnMigrationCompleted);
  _dataController->UpdateAwardState.Subscribe(this, &DailyChallengeCalendarDataController::OnUpdateAwardState);
  _dataController->LevelComplete.Subscribe(this, &DailyChallengeCalendarDataController::OnLevelComplete);
  dateChanged.Subscribe(this, &DailyChallengeCalendarDataController::OnDateOrThemeChanged);
  _themeToken = presentation::ThemeManager::OnThemeChanged().Subscribe(
      this, &DailyChallengeCalendarDataController::OnDateOrThemeChanged);
  // One reading of the clock serves both calls, so the list's last month and the month to open on
  // agree even when midnight passes between them.
  const base::DateTime today = DailyChallengeTimeManager::Today();
  RebuildAllMonths(today);
  UpdateSelectedMonth(today);
}

const std::shared_ptr<DailyChallengeCalendarMonthData>& DailyChallengeCalendarDataController::GetMonthByIndex(
    int index) const {
  // A bad index throws std::out_of_range; -1, the opening index of an empty list, becomes the
  // largest size_t and ends the same way.
  return _monthsDataList.at(static_cast<std::size_t>(index));
}

int DailyChallengeCalendarDataController::GetCompletedDaysForMonth(base::DateTime month) const {
  return _dataController->GetCompletedDaysForMonth(month);
}

// Made on first use and then kept for the controller's life. Replacing the object instead of
// updating it would leave earlier records with the old colours.
DailyChallengeCalendarDayColorConfig& DailyChallengeCalendarDataController::ColorConfig() {
  if (!_colorConfig) {
    _colorConfig = std::make_shared<DailyChallengeCalendarDayColorConfig>();
    _colorConfig->UpdateColors();
  }
  return *_colorConfig;
}

void DailyChallengeCalendarDataController::RebuildAllMonths(base::DateTime today) {
  // Emptying the list first makes BuildMonth create new records. What the window wrote into the
  // old ones, such as ElementWidth and the callbacks, is not carried over, so the window has to
  // fill the new ones.
  _monthsDataList.clear();
  for (const base::DateTime month : CalendarMonths(_dataController->FirstMonthData(), today)) BuildMonth(month, today);
}

void DailyChallengeCalendarDataController::BuildMonth(base::DateTime date, base::DateTime today) {
  // This query also creates a missing month, or resets one with the wrong number of days, so
  // building a month can write to the store.
  const DailyChallengeMonthData& stored = _dataController->GetProgressForMonth(date);
  // Called for its side effect: _colorConfig must be set before the days below copy the pointer.
  ColorConfig();
  const base::DateTime first = DailyChallengeUtils::MonthOf(date);
  std::vector<std::shared_ptr<DailyChallengeCalendarDayData>> days;
  const int blanks = LeadingBlanks(first, _firstDayOfWeek);
  for (int i = 0; i < blanks; ++i) {
    days.push_back(std::make_shared<DailyChallengeCalendarDayData>(base::DateTime(), 0.0f,
                                                                   DailyChallengeDayState::Empty, _colorConfig, false));
  }
  // Day n lands at index blanks + n - 1: with 2 blanks, day 1 is at index 2 and day 31 at index
  // 32.
  for (int day = 1; day <= stored.Count(); ++day) {
    const base::DateTime dayDate(first.Year(), first.Month(), day);
    // The reported date may carry a time of day, so it is cut to midnight before comparing. The
    // record still gets the day's real progress; only the flag tells the cell to hold it back.
    const bool ignore = _isLevelCompleted && dayDate == _currentLevelDate.Date();
    days.push_back(std::make_shared<DailyChallengeCalendarDayData>(dayDate, stored.Get(day),
                                                                   DailyChallengeDayState::Day, _colorConfig, ignore));
  }

  const std::string key = DailyChallengeUtils::ToDateStringBackend(first);
  auto found = std::ranges::find(_monthsDataList, key, [](const auto& month) { return month->DateKey; });
  std::shared_ptr<DailyChallengeCalendarMonthData> record;
  // A month already listed keeps its record, so holders of the pointer see the new days and the
  // window's fields survive. A new month goes to the end, so the list is oldest first only if
  // months are added in that order.
  if (found != _monthsDataList.end()) {
    record = *found;
    record->Days = std::move(days);
  } else {
    record = std::make_shared<DailyChallengeCalendarMonthData>(key, first, std::move(days), _colorConfig);
    _monthsDataList.push_back(record);
  }
  record->IsAwardReceived = stored.IsAwardReceived;
  record->IsCompletedMonth = stored.IsCompletedMonth;
  // Unlike the two flags above, this one is worked out against today, so it can go out of date at
  // midnight until the date change rebuilds the list.
  record->IsCompletedAllAvailableDays = IsCompletedAllAvailableDays(stored, first, today);
}

int DailyChallengeCalendarDataController::IndexOfMonth(base::DateTime date) const {
  for (std::size_t i = 0; i < _monthsDataList.size(); ++i) {
    const base::DateTime month = _monthsDataList[i]->Month;
    // Year and month alone decide, so any day or time within the month finds it.
    if (month.Year() == date.Year() && month.Month() == date.Month()) return static_cast<int>(i);
  }
  return -1;
}

// Collects positions in the list, not dates, so it has to run again after the list is rebuilt.
void DailyChallengeCalendarDataController::FillMonthIndicesForAnimation() {
  _monthIndicesForAnimation.clear();
  for (std::size_t i = 0; i < _monthsDataList.size(); ++i) {
    if (_monthsDataList[i]->IsCompletedMonth && !_monthsDataList[i]->IsAwardReceived) {
      _monthIndicesForAnimation.push_back(static_cast<int>(i));
    }
  }
}

void DailyChallengeCalendarDataController::UpdateSelectedMonth(base::DateTime date) {
  _monthIndicesForAnimation.clear();
  // A solved level outranks the given date: with 10 February solved and a rebuild for a day in
  // March, the calendar still opens on February.
  _openingMonthIndex = IndexOfMonth(_isLevelCompleted ? _currentLevelDate : date);
  // The clock set back between a win and the calendar leaves the month unmatched; the newest month stands in.
  if (_openingMonthIndex < 0) _openingMonthIndex = static_cast<int>(_monthsDataList.size()) - 1;
  FillMonthIndicesForAnimation();
}

void DailyChallengeCalendarDataController::ReleaseHeldBackDay() {
  const int levelMonth = IndexOfMonth(_currentLevelDate);
  if (levelMonth < 0) return;
  for (auto& day : _monthsDataList[static_cast<std::size_t>(levelMonth)]->Days) {
    // Blanks carry the zero date, which is also the value of _currentLevelDate when there is no
    // level, so the state is checked as well.
    if (day->State == DailyChallengeDayState::Day && day->Date == _currentLevelDate.Date()) {
      day->IgnoreProgressForAnimation = false;
    }
  }
}

void DailyChallengeCalendarDataController::ResetCalendarSelectedMonth() {
  // Has to come before the date is cleared, because the held-back day is found by it.
  ReleaseHeldBackDay();
  _isLevelCompleted = false;
  _currentLevelDate = {};
  _openingMonthIndex = static_cast<int>(_monthsDataList.size()) - 1;
  // Walks back from the newest month to the first with something left to solve. With January open,
  // February complete and March solved up to today, it stops at January; with none open, the
  // newest stays. An empty list gives -1 and skips the loop.
  for (int i = _openingMonthIndex; i >= 0; --i) {
    const auto& month = _monthsDataList[static_cast<std::size_t>(i)];
    if (!month->IsCompletedMonth && !month->IsCompletedAllAvailableDays) {
      _openingMonthIndex = i;
      break;
    }
  }
  FillMonthIndicesForAnimation();
}

// Unlike the reset above, this leaves the list of cups to present empty.
void DailyChallengeCalendarDataController::SetCalendarSelectedMonth(base::DateTime monthDate) {
  ReleaseHeldBackDay();
  _isLevelCompleted = false;
  _monthIndicesForAnimation.clear();
  const std::string key = DailyChallengeUtils::ToDateStringBackend(monthDate);
  _openingMonthIndex = static_cast<int>(_monthsDataList.size()) - 1;
  for (std::size_t i = 0; i < _monthsDataList.size(); ++i) {
    if (_monthsDataList[i]->DateKey == key) _openingMonthIndex = static_cast<int>(i);
  }
}

void DailyChallengeCalendarDataController::OnLevelComplete(base::DateTime date, float progress) {
  // Only the latest report's day waits for its star; one solved before it, whose month is not built again, would
  // otherwise look open for the rest of the run.
  ReleaseHeldBackDay();
  _currentLevelDate = date;
  // A level left partly solved, say at 0.5, has its date noted but holds no day back. The
  // tolerance allows for float rounding near 1.
  _isLevelCompleted = std::abs(1 - progress) < kEpsilon;
}

// Relies on the level report having been handled just before, as BuildMonth and
// UpdateSelectedMonth both read the flag and date it set.
void DailyChallengeCalendarDataController::OnProgressChanged(const DailyChallengeMonthData&, base::DateTime date) {
  BuildMonth(date, DailyChallengeTimeManager::Today());
  UpdateSelectedMonth(date);
  CalendarDataChanged.Raise();
}

// Only the month's record is refreshed; the opening month stays as it is and CalendarDataChanged
// is not raised.
void DailyChallengeCalendarDataController::OnUpdateAwardState(const DailyChallengeMonthData&, base::DateTime date) {
  BuildMonth(date, DailyChallengeTimeManager::Today());
}

void DailyChallengeCalendarDataController::OnMigrationCompleted() {
  const base::DateTime today = DailyChallengeTimeManager::Today();
  // The new state may begin at another month, so refreshing single months would not be enough.
  RebuildAllMonths(today);
  UpdateSelectedMonth(today);
  CalendarDataChanged.Raise();
}

void DailyChallengeCalendarDataController::OnDateOrThemeChanged() {
  // Colours come first, so that listeners to the event below already see the new theme. A day
  // waiting for its star stays held back through the rebuild, since its flag and date are
  // untouched.
  ColorConfig().UpdateColors();
  const base::DateTime today = DailyChallengeTimeManager::Today();
  RebuildAllMonths(today);
  UpdateSelectedMonth(today);
  CalendarDataChanged.Raise();
}

}  // namespace tessaly::daily_challenge
