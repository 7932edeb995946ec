/*
 * Enters the types around the board into the caller's type registry: counters and their
 * animations, buttons and tooltips, the definition window and the win screen. Each `Add` call
 * takes a related group as template arguments, and no objects are built here. A further type needs
 * both its header among the includes and its name in one of the lists.
 */
#include "game_screen/register_hud.h"

#include "engine/scene/type_registry.h"
#include "game_screen/controls/definition_view.h"
#include "game_screen/controls/hint_button.h"
#include "game_screen/controls/multi_graphics_opacity_button.h"
#include "game_screen/controls/shuffle_button.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/controls/tooltip_config.h"
#include "game_screen/counters/counter.h"
#include "game_screen/counters/default_constant_captured_counters_view.h"
#include "game_screen/counters/finish_animation.h"
#include "game_screen/counters/flag_animation_controller.h"
#include "game_screen/counters/neutral_tiles_counters_view.h"
#include "game_screen/counters/no_more_moves_view.h"
#include "game_screen/counters/number_animations.h"
#include "game_screen/counters/progress_bar.h"
#include "game_screen/counters/progress_bars_view.h"
#include "game_screen/counters/turns_counters_view.h"
#include "game_screen/intro/extra_points_animation.h"
#include "game_screen/menu/main_menu_buttons.h"
#include "game_screen/menu/navigation_button_badge.h"
#include "game_screen/popups/definition_window_scaler.h"
#include "game_screen/popups/definition_window_scroll_view.h"
#include "game_screen/popups/definition_window_view_controller.h"
#include "game_screen/win_screen/win_result_view.h"
#include "game_screen/win_screen/win_screen_gradients.h"
#include "game_screen/win_screen/win_screen_particles.h"
#include "game_screen/win_screen/win_screen_rays.h"

namespace tessaly::game_screen {

void RegisterHud(engine::TypeRegistry& types) {
  // `MainCounter` and `ExtraCounter` have no header of their own name in the list above and come
  // in through another include. The same holds for `DefaultCountersView` and `WinPlayerResult`
  // below.
  types.Add<Counter, MainCounter, ExtraCounter, ProgressBar, ProgressBarsView, FlagAnimationController>();
  types.Add<DefaultCountersView, DefaultConstantCapturedCountersView, NoMoreMovesView>();
  // The two animations that go with the neutral tiles view are types of their own, so they are
  // listed beside it, as the rounds animations are beside the turns view.
  types.Add<NeutralTilesCountersView, NeutralTilesAnimation, NeutralTilesFinishAnimation>();
  types.Add<TurnsCountersView, RoundsAnimation, RoundsFinishAnimation>();
  types.Add<HintButton, ShuffleButton, MultiGraphicsOpacityButton, Tooltip, TooltipConfig, DefinitionView>();
  types.Add<ExtraPointsAnimation, MainMenuButtons, NavigationButtonBadge>();
  types.Add<DefinitionWindowViewController, DefinitionWindowScaler, DefinitionWindowScrollView>();
  types.Add<WinResultView, WinPlayerResult, WinScreenGradients, WinScreenParticles, WinScreenRays>();
}

}  // namespace tessaly::game_screen
