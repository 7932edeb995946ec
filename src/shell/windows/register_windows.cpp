/*
 * Adds the window views and their components to the type registry, one call for each group: the
 * action sheet, game and menu, then the win screen, the settings and the about window.
 */
#include "shell/windows/register_windows.h"

#include "engine/scene/type_registry.h"
#include "shell/windows/about/about_blocks.h"
#include "shell/windows/about/about_links.h"
#include "shell/windows/about/about_window_view.h"
#include "shell/windows/action_sheet/action_sheet_window_view.h"
#include "shell/windows/game/game_window_view.h"
#include "shell/windows/menu/main_menu_banners_controller.h"
#include "shell/windows/menu/main_menu_window_view.h"
#include "shell/windows/settings/settings_blocks.h"
#include "shell/windows/settings/settings_window_view.h"
#include "shell/windows/win/widgets/feature_widget_adapters.h"
#include "shell/windows/win/win_screen_rays_rotation.h"
#include "shell/windows/win/win_screen_view.h"

namespace tessaly::shell {

void RegisterWindows(engine::TypeRegistry& types) {
  types.Add<ActionSheetWindowView, GameWindowView, MainMenuWindowView, MainMenuBannersController>();
  types.Add<WinScreenView, WinScreenRaysRotation, WidgetProvider>();
  // `CounterBadge` is not in the list, since it is no component of its own: `SupportMenuBlock`
  // holds it as a plain member and describes it among its fields.
  types.Add<SettingsWindowView, SettingsContent, TechMenuBlock, SupportMenuBlock>();
  types.Add<AboutWindowView, AboutContent, AboutLinks, InfoMenuBlock, ContactsMenuBlock, PrivacyMenuBlock>();
}

}  // namespace tessaly::shell
