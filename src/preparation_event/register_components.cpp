/*
 * Hands the layer's settings assets, package data and components to the engine's type registry, in
 * one function made of plain `Add` calls. Types go in as template arguments only, with no instance
 * and no name string, so a call tells the registry nothing beyond the type itself. The calls are
 * grouped by area: settings, package data and view, scene, levels, screen, widgets, popups and VIP
 * benefits. Nothing is returned and no state is kept here; whatever results lives in the registry
 * that the caller passes in.
 */
#include "preparation_event/register_components.h"

#include "engine/scene/type_registry.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/settings/items_settings.h"
#include "preparation_event/settings/sprites_settings.h"
#include "preparation_event/sub_controllers/event_preparation_sounds_settings.h"
#include "preparation_event/ui/levels/event_preparation_level_item.h"
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"
#include "preparation_event/ui/levels/level_item_transition.h"
#include "preparation_event/ui/levels/radial_progress_bar.h"
#include "preparation_event/ui/popups/event_preparation_popup_contents.h"
#include "preparation_event/ui/popups/vip_benefits.h"
#include "preparation_event/ui/popups/vip_popups.h"
#include "preparation_event/ui/scene/complex_particle_system.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "preparation_event/ui/scene/gift_box_animation.h"
#include "preparation_event/ui/scene/item_shine.h"
#include "preparation_event/ui/scene/particle_systems_container.h"
#include "preparation_event/ui/screen/event_preparation_items_panel.h"
#include "preparation_event/ui/screen/event_preparation_screen_appear_animation.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_screen_vip_ui.h"
#include "preparation_event/ui/screen/event_preparation_tooltip.h"
#include "preparation_event/ui/screen/event_preparation_tutorial_hand.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"
#include "preparation_event/ui/widgets/event_preparation_promo_widget.h"
#include "preparation_event/ui/widgets/event_preparation_widget.h"
#include "preparation_event/ui/widgets/event_preparation_widget_progress.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "preparation_event/view/event_preparation_screen_view.h"

namespace tessaly::preparation_event {

// A class that is renamed or removed elsewhere stops the build here, because its name no longer
// resolves. A class left out of the lists does not: this function compiles just the same, so a new
// component or settings asset has to be added by hand, along with the include that declares it.
void RegisterComponents(engine::TypeRegistry& types) {
  // The single item and lighting entries have `Describe` methods of their own but are not in this
  // list; `EventPreparationItemsSettings` reaches them through its "items" and "lighting" fields.
  // The shared base `EventPreparationSettings` is absent too, being abstract, so no object of just
  // that type can exist.
  types.Add<EventPreparationFieldSettings, EventPreparationFieldTabletSettings, EventPreparationItemsSettings,
            EventPreparationSpritesSettings, EventPreparationSpritesGroupsSettings, EventPreparationSoundsSettings>();
  types.Add<EventPreparationBannerData, EventPreparationData, EventPreparationBanner, EventPreparationScreenView>();
  types.Add<EventPreparationField, EventPreparationItem, EventPreparationItemsContainer,
            EventPreparationComplexParticleSystem, EventPreparationParticleSystemsContainer,
            EventPreparationGiftBoxAnimation, ThemedColorListForSelectionState, ButtonWithThemedSelectionStates>();
  types.Add<RadialProgressBar, EventPreparationLevelItem, EventPreparationLevelItemTransition,
            EventPreparationItemShine, EventPreparationLevelsPanel>();
  types.Add<EventPreparationTutorialHand, EventPreparationScreenAppearAnimation, EventPreparationTooltip,
            EventPreparationItemsPanel, EventPreparationItemsPanelItem, EventPreparationVipTimer,
            EventPreparationScreenVipUiContainer>();
  types.Add<EventPreparationWidgetProgress, EventPreparationWidget, EventPreparationPromoWidget>();
  types.Add<EventPreparationAwardsPopupContent, EventPreparationVipAwardsPopupContent,
            EventPreparationFinishPopupContent, EventPreparationVipPromoPopupVc, EventPreparationVipFinishWinPopupVc,
            EventPreparationVipFinishLosePopupVc>();
  types.Add<EventPreparationVipBenefit, EventPreparationVipBenefitWithTimer, EventPreparationVipBenefitsContent,
            EventPreparationVipBenefitParticlesScaling, EventPreparationVipBenefitRaysRotation>();
}

}  // namespace tessaly::preparation_event
