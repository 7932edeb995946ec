/*
 * Stands in for the two interfaces through which the daily challenge module reaches the
 * application around it. Requests become entries in public lists, and questions are answered from
 * constants or from flags that a test may set. No window or level is opened, so a test that needs
 * the outcome of a request has to bring it about itself. The host and the windows keep separate
 * lists, so the order between an entry in one and an entry in the other is not recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "daily_challenge/daily_challenge_host.h"
#include "daily_challenge/daily_challenge_windows.h"

namespace tessaly::test {

/// The host's side of the daily challenge, writing down what the module asks of it as short lines.
class RecordingHost final : public daily_challenge::IDailyChallengeAppStateSender {
 public:
  // Grows for as long as the object lives; a test that cares only for later calls clears it first.
  std::vector<std::string> calls;
  bool isSound = true;

  // The answers from here to `LevelId` are fixed, apart from the sound, so that what depends on
  // them is the same in each run.
  int SessionNumber() const override { return 1; }
  bool IsSound() const override { return isSound; }
  std::string UserLevel() const override { return "12"; }
  std::string LevelId() const override { return "level_12"; }
  void RequestLevelStart(base::DateTime date, float progress, daily_challenge::PlayClickSource source,
                         bool isLocal) override;
  void RequestLevelStartError(base::DateTime date, const ui::ZorPopupData& popupData,
                              std::shared_ptr<core::IFallbackData> data, ui::IWindowsManager& windowsManager) override;
  // Leaves no line, so status bar changes do not show up between the calls a test compares.
  void SetStatusBarState(core::StatusBarStyle, bool) override {}
  void OnTabBarClick(ui::TabBarButtonType type) override;
  void OnBackEscape() override { calls.push_back("back"); }
  void OnMonthProgressChanged(base::DateTime monthDate, int completedDays) override;
  void OnCompletedMonth(base::DateTime monthDate) override;
  std::vector<ui::TabBarButtonType> GetTabBarButtons() override { return {}; }
  void CloseProjectUI() override { calls.push_back("close project ui"); }
  // The action is neither run nor kept: the line shows that loading was asked for, and what the
  // action holds does not happen.
  void ShowLoadingScreen(base::Action) override { calls.push_back("loading"); }
  void CloseLoadingScreen() override { calls.push_back("loading closed"); }
};

/// The module's windows as a test sees them: opening one is written down.
class RecordingWindows final : public daily_challenge::IDailyChallengeWindows {
 public:
  std::vector<std::string> opened;
  daily_challenge::DailyChallengeCalendarWindowSettings lastCalendar;

  void OpenCalendar(ui::IWindowsManager&, daily_challenge::DailyChallengeCalendarWindowSettings settings) override {
    // `StarCorners` has to be read before the settings are moved away below.
    opened.push_back(settings.StarCorners ? "calendar with star" : "calendar");
    lastCalendar = std::move(settings);
  }
  void OpenTutorial(ui::IWindowsManager&, daily_challenge::DailyChallengeTutorialSettings) override {
    opened.push_back("tutorial");
  }
  bool IsCalendarWindow(const ui::IWindowController&) const override { return false; }
  /// Whether the recorded calendar would be on top and taking input.
  bool calendarListening = true;
  bool IsCalendarListening(const ui::IWindowsManager&) const override { return calendarListening; }
};

}  // namespace tessaly::test
