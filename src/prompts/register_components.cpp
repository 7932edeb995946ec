/*
 * Adds the component types of both prompts, rate-us and rewarded, to the registry that the caller
 * passes in. The rate-us types go through a function of their own, and the rewarded ones are
 * listed here by role.
 */
#include "prompts/register_components.h"

#include "engine/scene/type_registry.h"
#include "prompts/rate_us/register_rate_us.h"
#include "prompts/rewarded/buttons/rewarded_ad_button.h"
#include "prompts/rewarded/buttons/rewarded_cancel_button.h"
#include "prompts/rewarded/buttons/rewarded_special_button.h"
#include "prompts/rewarded/contents/content_parts.h"
#include "prompts/rewarded/popup/rewarded_mask.h"
#include "prompts/rewarded/popup/rewarded_popup_animation.h"
#include "prompts/rewarded/popup/rewarded_popup_vc.h"
#include "prompts/rewarded/popup/rewarded_ui_configurator.h"
#include "prompts/rewarded/rewarded_manager_settings.h"
#include "prompts/rewarded/rewarded_theme.h"

namespace tessaly::prompts {

void RegisterComponents(engine::TypeRegistry& types) {
  RegisterRateUs(types);
  // A new rewarded component needs an entry in one of these lists, and its header included above,
  // to be registered here.
  types.Add<RewardedManagerSettings, ThemeSettingRewarded>();
  types.Add<RewardedPopupVc, RewardedUiConfigurator, RewardedMask, RewardedPopupAnimation>();
  // Only the concrete ad button is listed; its base, RewardedAdButtonBase, is not.
  types.Add<RewardedAdButton, RewardedCancelButton, RewardedSpecialButtonSample>();
  types.Add<RewardedPopupContentNoAds, RewardedPopupContentSprite, RewardedPopupContentSpriteCounted,
            RewardedPopupContentText, RewardedPopupContentComposite, RewardedPopupContentPartSprite,
            RewardedPopupContentPartText>();
}

}  // namespace tessaly::prompts
