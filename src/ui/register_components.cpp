/*
 * Adds the UI component and settings types to the engine's type registry, grouped roughly by
 * feature. The window types come from `RegisterWindows`, called first, and the rest are listed
 * here as template arguments of `Add`. The registry is only borrowed for the call, and nothing is
 * kept between calls. A new type needs both its header among the includes and its name in one of
 * the lists.
 */
#include "ui/register_components.h"

#include "engine/scene/type_registry.h"
#include "ui/buttons/extended_zor_button.h"
#include "ui/buttons/multi_graphics_button.h"
#include "ui/buttons/themed_button.h"
#include "ui/countdown/countdown.h"
#include "ui/effects/color_provider.h"
#include "ui/effects/particle_system_scale_setter.h"
#include "ui/effects/renderer_material_fader.h"
#include "ui/feature_data/feature_themes.h"
#include "ui/gradients/axis_gradient.h"
#include "ui/gradients/linear_gradient.h"
#include "ui/gradients/radial_gradient.h"
#include "ui/gradients/ui_gradient.h"
#include "ui/me_window/controls/me_window_control_big_button.h"
#include "ui/me_window/controls/me_window_control_default_button.h"
#include "ui/me_window/me_window_view.h"
#include "ui/menu/items_menu_block.h"
#include "ui/progress/dynamic_timer.h"
#include "ui/progress/loader_rotation_animation.h"
#include "ui/progress/progress_bar_animation.h"
#include "ui/progress/rounded_progress_bar.h"
#include "ui/recycler/nested_recycling_scroll_view.h"
#include "ui/recycler/recycler_cell.h"
#include "ui/recycler/recycling_scroll_view.h"
#include "ui/screen/canvas_helpers.h"
#include "ui/screen/resolution_depended.h"
#include "ui/segmented/segmented_controls.h"
#include "ui/segmented/segmented_controls_item.h"
#include "ui/segmented/segmented_controls_v2.h"
#include "ui/segmented/segmented_controls_v2_item.h"
#include "ui/slides/drag_listener.h"
#include "ui/slides/nested_scroll_view.h"
#include "ui/slides/next_done_pages_viewer.h"
#include "ui/slides/page_snap.h"
#include "ui/slides/pages_strip.h"
#include "ui/slides/paginator.h"
#include "ui/slides/slided_pages.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/text_fitting/text_fit_container.h"
#include "ui/text_fitting/text_fitter.h"
#include "ui/theme/ui_elements_theme.h"
#include "ui/windows/register_windows.h"

namespace tessaly::ui {

void RegisterComponents(engine::TypeRegistry& types) {
  // Window types have a list of their own, so a new window belongs there and not below.
  RegisterWindows(types);
  types.Add<ThemeSettingsUiElements, FeatureThemes>();
  types.Add<ZorButton, ExtendedZorButton, ThemedButton, MultiGraphicsButton, ZorToggle>();
  types.Add<PlainMenuBlock, SettingsMenuItem, ButtonMenuItem, ToggleMenuItem, ZorRoundedUiElement,
            ZorRoundedUiElementScriptableObject, TextFitter, TextFitContainer>();
  types.Add<TabBarController, TabBarButton>();
  // Both generations of the control are registered side by side, each with its own item type; only
  // the second has a badge.
  types.Add<SegmentedControls, SegmentedControlsItem, SegmentedControlsV2, SegmentedControlsV2Item,
            SegmentedControlsV2Badge>();
  types.Add<DragListener, SlidedPages>();
  types.Add<PageSnap, Paginator, NestedScrollView, SliderPage, PagesStrip, NextDonePagesViewer>();
  // Only the final class is named, not the `NestedScroll<RecyclingScrollView>` it derives from. It
  // is a type apart from the plain `RecyclingScrollView` below, so each has its own entry.
  types.Add<NestedRecyclingScrollView>();
  // The cell is listed with its view because templates can be authored in data, where `templateId`
  // is a required field.
  types.Add<RecyclingScrollView, RecyclerCell>();
  types.Add<MeWindowView, MeWindowLayoutConfigurator, MeWindowControlDefaultButton, MeWindowControlBigButton,
            MeWindowControlEmptySpace>();
  types.Add<RoundedProgressBar, ProgressBarAnimation, DynamicTimer, LoaderRotationAnimation>();
  types.Add<Countdown>();
  // `SetupMainCameraToCanvas` adds nothing to its base `SetupCameraToCanvas`, but it is the name
  // registered here.
  types.Add<UiElementsResolutionDependedLayoutElement, UiElementsResolutionDependedObject, SetupMainCameraToCanvas>();
  types.Add<ColorProviderGraphic, ParticleSystemScaleSetter, RendererMaterialFader>();
  types.Add<ZorGradientMeshEffect, ZorGradientScriptable, ZorThemedGradientMeshEffect, ZorThemedGradientScriptable>();
  // The last name of this group is spelled `ZorThemes`, unlike its `ZorThemed` neighbours. It has
  // to match the class as declared, so a rename must change both.
  types.Add<ZorRadialGradientMeshEffect, ZorRadialGradientScriptable, ZorThemedRadialGradientMeshEffect,
            ZorThemesRadialGradientScriptable>();
  types.Add<ZorLinearGradient, ZorLinearGradientSoBased, ZorLinearGradientDataSo, ZorThemedLinearGradientSoBased,
            ZorThemedLinearGradientDataSo, UIGradient>();
}

}  // namespace tessaly::ui
