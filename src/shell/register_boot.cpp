/*
 * Adds the shell's start-up, scene and banner types to the registry, along with two feature
 * configs. The shell's `RegisterComponents` calls it first and adds the events and live-ops
 * configs itself, so a feature config may be in either place.
 */
#include "shell/register_boot.h"

#include "engine/scene/type_registry.h"
#include "shell/adapters/banner_height_helper.h"
#include "shell/boot/bootstrap_scene_controller.h"
#include "shell/boot/contexts/localization_context.h"
#include "shell/boot/contexts/rate_us_context.h"
#include "shell/boot/contexts/sound_engine_context.h"
#include "shell/boot/contexts/zgas_context.h"
#include "shell/boot/splash_window_view.h"
#include "shell/boot/template_project_context.h"
#include "shell/features/daily_challenge/daily_challenge_feature_config.h"
#include "shell/features/daily_challenge/dc_banners_controller.h"
#include "shell/features/tournaments/tournaments_feature_config.h"
#include "shell/scenes/game_scene_context.h"
#include "shell/scenes/menu_scene_context.h"
#include "shell/scenes/template_back_button_listener.h"

namespace tessaly::shell {

void RegisterBoot(engine::TypeRegistry& types) {
  types.Add<BootstrapSceneController, SplashWindowView, TemplateProjectContext, TournamentsFeatureConfig>();
  types.Add<LocalizationContext, RateUsContext, SoundEngineContext, ZgasContext>();
  // `TemplateBackButtonListener` adds no members of its own, but `WindowsManagersResolver` looks
  // it up on a node by exactly this type.
  types.Add<GameSceneContext, MenuSceneContext, TemplateBackButtonListener, BannerHeightHelper>();
  types.Add<DailyChallengeFeatureConfig, DailyChallengeZorBannerController>();
}

}  // namespace tessaly::shell
