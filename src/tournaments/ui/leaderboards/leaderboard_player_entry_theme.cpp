/*
 * Looks up the four row colours by the spelling of their enumerators, so tn_player is asked for as
 * "tn_player", or as "tn_player_widget" for the widget. Renaming an enumerator therefore changes
 * which theme colour is requested.
 */
#include "tournaments/ui/leaderboards/leaderboard_player_entry_theme.h"

#include <string>

#include "base/enum_names.h"
#include "presentation/themes/theme_manager.h"
#include "tournaments/ui/tournaments_theme.h"

namespace tessaly::tournaments {

LeaderboardPlayerEntryTheme::LeaderboardPlayerEntryTheme(bool isWidget) {
  const auto colour = [isWidget](TournamentsThemeColorsKey key) {
    std::string name(base::EnumName(key));
    if (isWidget) name += "_widget";
    return presentation::ThemeManager::ColorOf(name);
  };
  using enum TournamentsThemeColorsKey;
  _entryTitleColor = colour(tn_player);
  _entryTitleHighlightedColor = colour(tn_player_highlighted);
  _entrySelectorColor = colour(tn_player_selector);
  _entryDividerColor = colour(tn_player_divider);
}

}  // namespace tessaly::tournaments
