/*
 * Reads eight colours from the current theme by their keys into the set that the day and month
 * records share by pointer, so a refresh in place reaches the records already handed out.
 */
#include "daily_challenge/data/calendar_records.h"

#include "presentation/themes/theme_manager.h"

namespace tessaly::daily_challenge {

void DailyChallengeCalendarDayColorConfig::UpdateColors() {
  using presentation::ThemeManager;
  ColorProgressBarBackSelected = ThemeManager::ColorOf(KeyProgressBarBackSelected);
  ColorProgressBarBackDefault = ThemeManager::ColorOf(KeyProgressBarBackDefault);
  ColorProgressBarSelected = ThemeManager::ColorOf(KeyProgressBarSelected);
  ColorProgressBarDefault = ThemeManager::ColorOf(KeyProgressBarDefault);
  ColorDaySelected = ThemeManager::ColorOf(KeyCalendarDaySelected);
  ColorDayLocked = ThemeManager::ColorOf(KeyCalendarDayLocked);
  ColorDayUnlocked = ThemeManager::ColorOf(KeyCalendarDayUnlocked);
  ColorCalendarBackground = ThemeManager::ColorOf(KeyCalendarBackground);
}

}  // namespace tessaly::daily_challenge
