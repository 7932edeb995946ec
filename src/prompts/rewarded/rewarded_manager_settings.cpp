/*
 * Ties the names used in the settings data to the members of a reward row and of the list that
 * holds the rows, and finds a row by its key. The list and the row each describe their own fields.
 * A lookup reads the described list and changes nothing.
 */
#include "prompts/rewarded/rewarded_manager_settings.h"

#include <algorithm>

#include "engine/drawing/sprite.h"
#include "presentation/labels/localized_text_component.h"
#include "prompts/rewarded/buttons/rewarded_ad_button.h"
#include "prompts/rewarded/buttons/rewarded_cancel_button.h"
#include "prompts/rewarded/buttons/rewarded_special_button.h"
#include "prompts/rewarded/contents/popup_contents.h"

namespace tessaly::prompts {

// Only the key and the placement are required. These strings must match the names in the data, so
// a member can be renamed freely but its string can't. The four text keys go through `Key`
// together with the table of text keys, not through `Optional`.
void RewardedItem::Describe(base::Fields& fields) {
  fields.Required("key", Key);
  fields.Required("placement", Placement);
  fields.Optional("freeAfter", FreeAfter);
  fields.Optional("countRewards", CountRewards);
  fields.Optional("showPopup", ShowPopup);
  fields.Optional("isBottomPopup", IsBottomPopup);
  fields.Optional("closeByBackgroundClick", CloseByBackgroundClick);
  fields.Optional("isCustomContent", IsCustomContent);
  fields.Optional("customContent", CustomContent);
  fields.Optional("isGraphicPopup", IsGraphicPopup);
  fields.Optional("showGraphicBackground", ShowGraphicBackground);
  fields.Optional("withCounter", WithCounter);
  fields.Optional("withDescription", WithDescription);
  fields.Optional("sprite", Sprite);
  fields.Key("descriptionLocalizationKey", DescriptionLocalizationKey, presentation::kTextKeys);
  fields.Optional("isTitleEnabled", IsTitleEnabled);
  fields.Key("titleKey", TitleKey, presentation::kTextKeys);
  fields.Optional("specialButton", SpecialButton);
  fields.Optional("specialCountReward", SpecialCountReward);
  fields.Optional("specialPrice", SpecialPrice);
  fields.Optional("isCustomAdButton", IsCustomAdButton);
  fields.Optional("customOkAdButton", CustomOkAdButton);
  fields.Key("buttonOkKey", ButtonOkKey, presentation::kTextKeys);
  fields.Optional("isCustomCancelButton", IsCustomCancelButton);
  fields.Optional("customCancelButton", CustomCancelButton);
  fields.Key("buttonCancelKey", ButtonCancelKey, presentation::kTextKeys);
}

void RewardedManagerSettings::Describe(base::Fields& fields) {
  fields.Optional("waitSeconds", _waitSeconds);
  fields.Optional("rewardedItems", _rewardedItems);
}

// Scans the rows in order and compares whole keys, case included. With rows "a", "b", "a", asking
// for "a" gives the first one. The pointer leads into the list itself, so it must not outlive the
// settings or a change of the list.
const RewardedItem* RewardedManagerSettings::GetItemByKey(std::string_view key) const {
  const auto item = std::ranges::find(_rewardedItems, key, &RewardedItem::Key);
  return item == _rewardedItems.end() ? nullptr : &*item;
}

}  // namespace tessaly::prompts
