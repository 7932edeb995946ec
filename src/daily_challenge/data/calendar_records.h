#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/guard.h"
#include "daily_challenge/data/cell_data.h"
#include "daily_challenge/placements.h"
#include "engine/math/color.h"

// The records that the calendar model fills and the calendar's pages and cells show.
namespace tessaly::daily_challenge {

/// The colours that every day cell shares, read from the theme by their keys.
struct DailyChallengeCalendarDayColorConfig {
  std::string KeyProgressBarBackSelected = "calendar_day_progress_bar_back_selected";
  std::string KeyProgressBarBackDefault = "calendar_day_progress_bar_back_default";
  std::string KeyProgressBarSelected = "calendar_day_progress_bar_select";
  std::string KeyProgressBarDefault = "calendar_day_progress_bar_default";
  std::string KeyCalendarDaySelected = "text_calendar_day_selected";
  std::string KeyCalendarDayLocked = "text_calendar_day_locked";
  std::string KeyCalendarDayUnlocked = "text_calendar_day_unlocked";
  std::string KeyCalendarBackground = "back_calendar_month";

  engine::Color ColorProgressBarBackSelected;
  engine::Color ColorProgressBarBackDefault;
  engine::Color ColorProgressBarSelected;
  engine::Color ColorProgressBarDefault;
  engine::Color ColorDaySelected;
  engine::Color ColorDayLocked;
  engine::Color ColorDayUnlocked;
  engine::Color ColorCalendarBackground;

  /// Each colour from the current theme; a key the theme lacks gives a clear colour.
  void UpdateColors();
};

enum class DailyChallengeDayState { Empty, Day };

class IDailyChallengeCalendarDayBehaviour;

/// One cell of a month page: a leading blank or a day.
struct DailyChallengeCalendarDayData {
  /// Midnight of the day; the zero date for a blank.
  base::DateTime Date;
  float Progress = 0;
  /// The day was just solved and keeps its old look until the calendar's star lands on it.
  bool IgnoreProgressForAnimation = false;
  DailyChallengeDayState State = DailyChallengeDayState::Empty;
  // Set by the page.
  std::function<void(IDailyChallengeCalendarDayBehaviour&, bool)> OnClick;
  std::function<void(IDailyChallengeCalendarDayBehaviour&, bool)> OnUpdateSelection;
  std::function<bool()> IsSubscribe;
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> ColorConfig;

  DailyChallengeCalendarDayData() = default;
  DailyChallengeCalendarDayData(base::DateTime date, float progress, DailyChallengeDayState state,
                                std::shared_ptr<DailyChallengeCalendarDayColorConfig> colorConfig,
                                bool ignoreProgressForAnimation)
      : Date(date),
        Progress(progress),
        IgnoreProgressForAnimation(ignoreProgressForAnimation),
        State(state),
        ColorConfig(std::move(colorConfig)) {}
};

/// One month page of the calendar.
class DailyChallengeCalendarMonthData final : public ICellData {
 public:
  std::string DateKey;
  /// The first day of the month.
  base::DateTime Month;
  std::vector<std::shared_ptr<DailyChallengeCalendarDayData>> Days;
  // Written by the calendar window each time it rebuilds its list.
  float ElementWidth = 0;
  std::function<bool()> IsSubscribe;
  base::DateTime CompletedLevelDate;
  std::function<void(base::DateTime, DailyChallengeToastType)> ToastRequest;
  std::function<void(base::DateTime, bool, bool)> CupImageStateChanged;
  base::Event<bool> OnCupImageRequiredChanged;
  bool IsAwardReceived = false;
  bool IsCompletedMonth = false;
  /// Every day up to today is solved.
  bool IsCompletedAllAvailableDays = false;
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> ColorConfig;

  DailyChallengeCalendarMonthData(std::string dateKey, base::DateTime month,
                                  std::vector<std::shared_ptr<DailyChallengeCalendarDayData>> days,
                                  std::shared_ptr<DailyChallengeCalendarDayColorConfig> colorConfig)
      : DateKey(std::move(dateKey)), Month(month), Days(std::move(days)), ColorConfig(std::move(colorConfig)) {}

  bool CupImageRequired() const { return _cupImageRequired; }
  void SetCupImageRequired(bool value) {
    if (value == _cupImageRequired) return;
    _cupImageRequired = value;
    OnCupImageRequiredChanged.Raise(value);
  }
  /// As a cell of the month pager.
  float GetCellSize() const override { return ElementWidth; }
  int GetTemplateId() const override { return 1; }

 private:
  bool _cupImageRequired = false;
};

}  // namespace tessaly::daily_challenge
