/*
 * Passes the live-ops types to the engine's type registry, in groups that roughly follow the areas
 * of the interface. The types travel as template arguments, so the set is fixed at compile time
 * and nothing is kept between calls. The includes supply the definitions of the listed types, so a
 * new type needs both its header here and its name in one of the `Add` lists.
 */
#include "liveops/register_components.h"

#include "engine/scene/type_registry.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_settings.h"
#include "liveops/map/badge_controller.h"
#include "liveops/map/clouds_controller.h"
#include "liveops/map/debug_maps_builder.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/map/locker_controller.h"
#include "liveops/map/map_background_controller.h"
#include "liveops/map/map_controller.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_level.h"
#include "liveops/map/map_stage_bridge.h"
#include "liveops/map/map_visual_settings.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "liveops/postcard/live_ops_postcard_animation.h"
#include "liveops/postcard/live_ops_postcard_gradient.h"
#include "liveops/postcard/live_ops_tutorial_postcard_step1.h"
#include "liveops/postcard/particle_maker.h"
#include "liveops/postcard/postcard_level_view.h"
#include "liveops/postcard/postcard_level_view_settings.h"
#include "liveops/postcard/postcard_play_button.h"
#include "liveops/postcard/postcard_screen_settings.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "liveops/postcard/postcard_stage_counter.h"
#include "liveops/postcard/postcard_stage_view.h"
#include "liveops/postcard/postcards_viewer.h"
#include "liveops/ui/banner/live_ops_banner.h"
#include "liveops/ui/banner/live_ops_banner_button.h"
#include "liveops/ui/banner/live_ops_banner_gradient.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/banner/live_ops_banner_vc.h"
#include "liveops/ui/finish/event_finished_pop_up_vc.h"
#include "liveops/ui/finish/live_ops_finish_layout.h"
#include "liveops/ui/finish/live_ops_finish_popup_items.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"
#include "liveops/ui/popups/live_ops_reward_pages.h"
#include "liveops/ui/popups/live_ops_tutorial_pages.h"
#include "liveops/ui/screen/live_ops_device_depended_rect_transform.h"
#include "liveops/ui/screen/live_ops_level_preview.h"
#include "liveops/ui/theme/live_ops_device_depended_layout.h"
#include "liveops/ui/theme/live_ops_theme_keys.h"
#include "liveops/ui/widgets/live_ops_detectable_component.h"
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"
#include "liveops/ui/widgets/live_ops_localized_text.h"
#include "liveops/ui/widgets/live_ops_multi_text_button.h"
#include "liveops/ui/widgets/live_ops_radial_progress_bar.h"

namespace tessaly::liveops {

// Runs straight through with no condition or early return, so the caller gets the whole set in one
// call. The registry is borrowed: it must outlive the call, and no reference to it is kept here.
void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<LiveOpsController, LiveOpsSettings, LiveOpsBannerData, LiveOpsBundleData>();
  // Naming a class does not name its base or its subclasses: `LiveOpsBannerButtonDefault` is
  // listed while `LiveOpsBannerButtonBase` is not, and another button derived from that base needs
  // an entry of its own. `LiveOpsBanner` looks its view up by the base `LiveOpsBannerVcBase`, so a
  // new kind of view needs no change there but does need one here.
  types.Add<LiveOpsBanner, LiveOpsBannerGradient, LiveOpsBannerVcDefault, LiveOpsBannerButtonDefault,
            LiveOpsBannerTimer, LiveOpsMultiTextButtonTwoStates, LiveOpsMultiTextButtonThreeStates>();
  types.Add<EventFinishedPopUpVc, LiveOpsFinishLayoutEventIcon, LiveOpsFinishLayoutMedals,
            LiveOpsFinishPopupItemsScriptable, EventRewardPopUpVc, LiveOpsRewardsPagesViewer,
            LiveOpsRewardPopupPagesScriptable, LiveOpsSliderPageRewardCounted, LiveOpsSliderPageRewardMedal>();
  types.Add<LiveOpsMapScreenVc, MapController, MapVisualSettings, MapElementWithBackground, MapBottomObject, MapNode,
            MapNodeBackgroundObject, MapLevel, MapStageBridge>();
  types.Add<BadgeController, LockerController, CloudsController, MapBackgroundController, DebugMapsBuilder>();
  // These work as a set: `PostcardsViewer` holds a `PostcardStageView` as the template for its
  // cards and answers a `PostcardLevelView` from `Show`, so its row depends on all three types.
  types.Add<PostcardScreenVc, PostcardsViewer, PostcardStageView, PostcardLevelView, PostcardStageCounter,
            PostcardPlayButton, PostcardLevelViewSettings, PostcardScreenSettings, ParticleMaker,
            LiveOpsPostcardAnimationMock, LiveOpsPostcardGradient, LiveOpsTutorialPostcardStep1>();
  types.Add<ThemeSettingLiveOps, LiveOpsDeviceDependedLayoutElement>();
  types.Add<LiveOpsEventTutorialPopUpVc, LiveOpsTutorialPages, LiveOpsTutorialPagesViewer, LiveOpsLocalizedText,
            LiveOpsDetectableComponent>();
  types.Add<LiveOpsDeviceDependedRectTransform, LiveOpsInPackPreviewController>();
  types.Add<LiveOpsPopupDynamicConfigurator, LiveOpsFinishPopupDynamicConfigurator,
            LiveOpsRewardedPopupDynamicConfigurator, LiveOpsTutorialPopupDynamicConfigurator,
            LiveOpsPostcardScreenDynamicConfigurator, LiveOpsRadialProgressBar>();
}

}  // namespace tessaly::liveops
