/*
 * Enters the module's component types into the engine's TypeRegistry, from the bundle data through
 * banner, calibration, pop-up and widget types to the leaderboards. The types travel as template
 * arguments of Add, so there is no table to extend: a new component needs its header included here
 * and its name in one of the calls. The function keeps no state, so a second call would pass every
 * type to the registry again.
 */
#include "tournaments/register_components.h"

#include "engine/scene/type_registry.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/ui/banner/tournament_banner_timer_size_fitter.h"
#include "tournaments/ui/banner/tournaments_banner.h"
#include "tournaments/ui/calibration/lazy_image_setters.h"
#include "tournaments/ui/calibration/tournaments_calibration_screen_view.h"
#include "tournaments/ui/leaderboards/leaderboard_view.h"
#include "tournaments/ui/leaderboards/leaderboards_layout_configurator.h"
#include "tournaments/ui/leaderboards/phone_width_fit.h"
#include "tournaments/ui/leaderboards/tournament_users_info_data_list.h"
#include "tournaments/ui/leaderboards/tournaments_leaderboards_screen.h"
#include "tournaments/ui/leaderboards/tournaments_particles_layout_component.h"
#include "tournaments/ui/popups/finish_pop_ups.h"
#include "tournaments/ui/popups/tournaments_debug_awards_window.h"
#include "tournaments/ui/popups/tournaments_finished_with_awards.h"
#include "tournaments/ui/popups/tournaments_tutorial_pop_up.h"
#include "tournaments/ui/tournaments_theme.h"
#include "tournaments/ui/widget/tournaments_widget_controller.h"
#include "tournaments/ui/widget/widget_active_state.h"
#include "tournaments/ui/widget/widget_animation_state.h"
#include "tournaments/ui/widget/widget_calibration_state.h"
#include "tournaments/ui/widget/widget_leaderboard_view.h"

namespace tessaly::tournaments {

void RegisterComponents(engine::TypeRegistry& types) {
  // The header of this type is the only one included from the backend folder; the other component
  // headers lie under ui.
  types.Add<TournamentsBundleData>();
  types.Add<TournamentsBanner, TournamentsBannerView, TournamentsBannerRoundView, TournamentBannerTimerSizeFitter>();
  types.Add<ThemeSettingTournaments, ThemedColorTournaments, TournamentsCalibrationScreenView>();
  types.Add<LazyImageSetterController, LazySpriteSetter>();
  types.Add<TournamentsFinishedWithAward, TournamentsNextTimePopUpVc, TournamentsCalibrationFinishedPopUpVc>();
  types.Add<TournamentsTutorialPopUpVc, TutorialSlideTextConfigurator, TournamentsFinishedWithAwards,
            TournamentsDebugAwardsWindow>();
  types.Add<TournamentsWidgetController, WidgetPositionIndicator, WidgetCalibrationState, WidgetActiveState,
            WidgetAnimationState, WidgetLeaderboardView>();
  // Nine types stand here against six included leaderboards headers, so the include list does not
  // show what is registered. A further class added to one of those headers must also be named in a
  // call.
  types.Add<LeaderboardPlayerEntryView, TournamentUsersInfoDataList, LeaderboardView, TournamentsLeaderboardsScreenView,
            TournamentsLeaderboardsModalScreenView, LeaderboardsLayoutConfigurator, TournamentsParticlesLayoutComponent,
            LeadebroardsDeviceSpecificComponent, ScalerPaginationElement>();
}

}  // namespace tessaly::tournaments
