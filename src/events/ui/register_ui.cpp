/*
 * Enters the framework's popup and widget components into the type registry that the caller passes
 * in. It runs straight through, with no condition, no return value and no state of its own. Each
 * component is named by its class, so the includes above have to bring in the declaration of
 * whatever the calls below mention.
 */
#include "events/ui/register_ui.h"

#include "engine/scene/type_registry.h"
#include "events/ui/common_event_core_popup_vc_animation.h"
#include "events/ui/common_events_animations.h"
#include "events/ui/common_events_localized_text.h"
#include "events/ui/common_events_themed_lists.h"
#include "events/ui/common_events_themed_states_button.h"
#include "events/ui/common_finish_popup_content.h"
#include "events/ui/common_finish_popup_scaler.h"
#include "events/ui/common_finish_popup_timer.h"
#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/common_paged_popup_scalers.h"
#include "events/ui/common_paged_popup_vc.h"
#include "events/ui/common_pages_slider.h"
#include "events/ui/common_slider_pages.h"
#include "events/ui/common_ui_timer.h"
#include "events/ui/theme_settings_events_core.h"

namespace tessaly::events {

void RegisterUi(engine::TypeRegistry& types) {
  types.Add<ThemeSettingsEventsCore>();
  // One call may take a single type or several, and the grouping only keeps related classes
  // together. A new component needs its own entry here, as nothing in this function finds classes
  // by itself.
  types.Add<CommonUiTimer, CommonEventsLocalizedText, CommonEventsThemedStatesButton>();
  types.Add<CommonEventsThemedColorList, CommonEventsThemedSpriteList, CommonEventsThemedStateList>();
  types.Add<CommonEventsGiftBox, CommonEventsSpinner>();
  types.Add<CommonEventCorePopupVcAnimation>();
  types.Add<CommonFinishPopupVc, CommonFinishPopupScaler, CommonFinishPopupTimer, CommonFinishPopupFixedContent>();
  types.Add<CommonRewardPopupVc, CommonTutorialPopupVc, CommonRewardPopupScaler, CommonTutorialPopupScaler>();
  types.Add<CommonRewardSlider, CommonTutorialSlider, CommonPagesPopupButton, CommonTutorialSliderPagesScriptable>();
  types.Add<CommonRewardSliderPage, CommonTutorialSliderPage, CommonRewardSliderPageAward,
            CommonRewardSliderPageCounted>();
}

}  // namespace tessaly::events
