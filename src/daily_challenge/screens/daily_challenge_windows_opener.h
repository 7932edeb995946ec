#pragma once

#include "base/object.h"
#include "daily_challenge/daily_challenge_windows.h"

namespace tessaly::daily_challenge {

/// How the module opens its calendar and tutorial: in its own windows manager, from its own catalog.
class DailyChallengeWindowsOpener final : public base::Object, public IDailyChallengeWindows {
 public:
  void OpenCalendar(ui::IWindowsManager& windows, DailyChallengeCalendarWindowSettings settings) override;
  void OpenTutorial(ui::IWindowsManager& windows, DailyChallengeTutorialSettings settings) override;
  bool IsCalendarWindow(const ui::IWindowController& window) const override;
  bool IsCalendarListening(const ui::IWindowsManager& windows) const override;
};

}  // namespace tessaly::daily_challenge
