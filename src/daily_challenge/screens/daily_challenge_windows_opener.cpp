/*
 * Opens the calendar and the tutorial through whichever windows manager the caller passes, and
 * answers questions about the calendar's type and state. It keeps no state of its own.
 */
#include "daily_challenge/screens/daily_challenge_windows_opener.h"

#include "daily_challenge/calendar/calendar_window.h"
#include "daily_challenge/screens/tutorial_window.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::daily_challenge {

void DailyChallengeWindowsOpener::OpenCalendar(ui::IWindowsManager& windows,
                                               DailyChallengeCalendarWindowSettings settings) {
  // The settings came in by value and are moved on, so they must not be read after this call.
  windows.Open<DailyChallengeCalendarWindow>(std::move(settings), /*isPopup=*/false);
}

void DailyChallengeWindowsOpener::OpenTutorial(ui::IWindowsManager& windows, DailyChallengeTutorialSettings settings) {
  windows.Open<DailyChallengeTutorialWindow>(std::move(settings), /*isPopup=*/true);
}

bool DailyChallengeWindowsOpener::IsCalendarWindow(const ui::IWindowController& window) const {
  // The cast is on a pointer, so another window type gives null and a false result rather than an
  // exception.
  return dynamic_cast<const DailyChallengeCalendarWindow*>(&window) != nullptr;
}

bool DailyChallengeWindowsOpener::IsCalendarListening(const ui::IWindowsManager& windows) const {
  const ui::WindowRef top = windows.GetTop();
  // Order matters: an empty manager gives a null top, which must be ruled out before it is
  // dereferenced. A calendar lying under another window does not count.
  return top && top->IsSubscribed() && IsCalendarWindow(*top);
}

}  // namespace tessaly::daily_challenge
