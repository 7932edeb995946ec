/*
 * Checks an event balance and turns its level chain into the tables read during play. Each level,
 * segment and VIP record has one check on its own contents, and most have a second one that looks
 * its ids up in the scene, VIP item and icon settings. Nested records collect codes in their own
 * ErrorList, and the parent adds them behind its position, so one pass reports several problems.
 * EventBalance::Prepare then makes each segment build RewardsInfo and StartItemIds, which the
 * reward lookup depends on. VIP mode changes both the rules of the checks and the modes the event
 * reports.
 */
#include "preparation_event/records/event_balance.h"

#include <algorithm>

#include "preparation_event/helpers/error_list.h"
#include "preparation_event/records/event_packages_persistant_data.h"
#include "preparation_event/settings/items_settings.h"
#include "preparation_event/settings/sprites_settings.h"

namespace tessaly::preparation_event {
namespace {

bool IsEmpty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

/// Appends `code` with the position of every absent or empty id.
void CheckIds(const IdList& ids, std::string_view code, ErrorList& errors) {
  // An absent list adds no code here, so a caller for which the list is mandatory has to report
  // its absence itself, as VipItems does.
  if (!ids) return;
  for (std::size_t i = 0; i < ids->size(); ++i) {
    if (IsEmpty((*ids)[i])) errors.Add(code, i);
  }
}

// An absent element becomes an empty string instead of being dropped, so positions in the result
// match those in the record. An absent list gives an empty vector.
std::vector<std::string> Present(const IdList& ids) {
  std::vector<std::string> present;
  if (ids) {
    for (const auto& id : *ids) present.push_back(id.value_or(""));
  }
  return present;
}

bool HasAny(const IdList& ids) {
  return ids && !ids->empty();
}

/// What the scene checks of the balance look an id up in.
struct SceneLookup {
  const ItemSettingsList& items;
  const LightingSettingsList* lighting;

  // The first entry with the id wins. The pointer stays owned by the list, and null means no item
  // has that id.
  const EventPreparationItemSettings* Item(const std::string& id) const {
    for (const auto& item : items) {
      if (item && item->Id() == id) return item.get();
    }
    return nullptr;
  }
  bool IsLighting(const std::string& id) const {
    return lighting && std::ranges::any_of(*lighting, [&](const auto& entry) { return entry && entry->Id() == id; });
  }
  bool IsItemOrLighting(const std::string& id) const { return Item(id) || IsLighting(id); }
  // An id that belongs only to a lighting entry is not an object, because only the item list is
  // asked.
  bool IsObject(const std::string& id) const {
    const EventPreparationItemSettings* item = Item(id);
    return item && item->AnimationType() == AnimationType::Object;
  }
};

// Without icon settings no id counts as an icon, so every non-empty icon id is then refused.
bool IsIcon(const EventPreparationSpritesSettings* icons, const std::string& id) {
  return icons && icons->HasId(id);
}

}  // namespace

void VipItems::Describe(base::Fields& fields) {
  fields.Optional("itemIds", itemIds);
  fields.Optional("iconId", iconId);
}

void LevelBalance::Describe(base::Fields& fields) {
  fields.Optional("levelId", levelId);
  fields.Optional("difficulty", difficulty);
  fields.Optional("hideItemIds", hideItemIds);
  fields.Optional("showItemIds", showItemIds);
  fields.Optional("finalHideItemIds", finalHideItemIds);
  fields.Optional("iconId", iconId);
  fields.Optional("showItemsVip", showItemsVip);
}

void SegmentBalance::Describe(base::Fields& fields) {
  fields.Optional("balance", balance);
  fields.Optional("startItemIds", startItemIds);
}

void VipSettings::Describe(base::Fields& fields) {
  fields.Optional("mode", mode);
  fields.Optional("benefits", benefits);
}

void EventBalance::Describe(base::Fields& fields) {
  fields.Optional("segmentsBalance", segmentsBalance);
  fields.Optional("levelsMode", levelsMode);
  fields.Optional("finishEventMode", finishEventMode);
  fields.Optional("vipSettings", vipSettings);
}

// An absent list is an error while an empty one passes. The icon id only has to be present, and
// whether it names a real icon is left to the overload that takes settings.
bool VipItems::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (!itemIds) {
    errors.Add("item_ids_null");
  } else {
    CheckIds(itemIds, "item_id_{0}_null", errors);
  }
  if (!iconId) errors.Add("icon_id_null");
  return errors.Finish(error);
}

bool VipItems::IsDataValid(const EventPreparationItemsSettings* vipItemsSettings,
                           const EventPreparationSpritesSettings* iconsSettings, std::string& error) const {
  ErrorList errors;
  if (itemIds) {
    for (std::size_t i = 0; i < itemIds->size(); ++i) {
      // Empty ids already have a code from the check without settings, so they are skipped here.
      // This also makes the dereference below valid.
      if (IsEmpty((*itemIds)[i])) continue;
      const EventPreparationItemSettings* item =
          vipItemsSettings ? vipItemsSettings->FindItem(*(*itemIds)[i]) : nullptr;
      // Without VIP item settings the item is null, so every non-empty id is refused. A known item
      // still fails unless its animation type is Object.
      if (!item || item->AnimationType() != AnimationType::Object) errors.Add("item_id_{0}_invalid", i);
    }
  }
  if (!IsEmpty(iconId) && !IsIcon(iconsSettings, *iconId)) errors.Add("icon_id_invalid");
  return errors.Finish(error);
}

bool LevelBalance::HasReward() const {
  return HasAny(hideItemIds) || HasAny(showItemIds) || HasAny(finalHideItemIds);
}

std::vector<std::string> LevelBalance::GetShowItemsIds(std::uint32_t index) const {
  // Variants count from 1 while the vector counts from 0. With two variants, index 2 reads element
  // 1, and index 3 fails the size test and falls back to the regular items. A variant that exists
  // but has no item list gives an empty result, not the regular items.
  if (index != 0 && showItemsVip && showItemsVip->size() >= index && (*showItemsVip)[index - 1]) {
    return Present((*showItemsVip)[index - 1]->itemIds);
  }
  return Present(showItemIds);
}

std::string LevelBalance::GetIconId(std::uint32_t index) const {
  if (index != 0 && showItemsVip && showItemsVip->size() >= index && (*showItemsVip)[index - 1]) {
    return (*showItemsVip)[index - 1]->iconId.value_or("");
  }
  return iconId.value_or("");
}

// Position 0 is the regular icon and position k belongs to variant k. A null variant keeps its
// place as an empty string, so later icons do not shift.
std::vector<std::string> LevelBalance::GetIconsIds() const {
  std::vector<std::string> icons{iconId.value_or("")};
  if (showItemsVip) {
    for (const VipItemsPtr& variant : *showItemsVip) icons.push_back(variant ? variant->iconId.value_or("") : "");
  }
  return icons;
}

bool LevelBalance::IsDataValid(bool canLevelIdBeNullOrEmpty, bool hasVip, std::string& error) const {
  ErrorList errors;
  if (!canLevelIdBeNullOrEmpty && IsEmpty(levelId)) errors.Add("level_id_null");
  if (hideItemIds) {
    // With VIP on, the mere presence of hideItemIds is refused, even as an empty list, so its
    // elements are not examined. finalHideItemIds stays allowed in both modes.
    if (hasVip) {
      errors.Add("vip_hide_item_ids_not_null");
    } else {
      CheckIds(hideItemIds, "hide_item_{0}_id_null", errors);
    }
  }
  CheckIds(showItemIds, "show_item_{0}_id_null", errors);
  CheckIds(finalHideItemIds, "final_hide_item_{0}_id_null", errors);
  // A VIP event may leave the variants out altogether. Once they are given, the level needs its
  // own icon and exactly two variants, and outside VIP mode they are not looked at.
  if (hasVip && showItemsVip) {
    if (IsEmpty(iconId)) errors.Add("icon_Id_null");
    if (showItemsVip->size() != 2) errors.Add("show_items_vip_wrong_count");
    for (std::size_t i = 0; i < showItemsVip->size(); ++i) {
      std::string own;
      if (!(*showItemsVip)[i]) {
        errors.Add("vip_items_{0}_null", i);
      } else if (!(*showItemsVip)[i]->IsDataValid(own)) {
        errors.Add("vip_items_{0}_{1}", i, own);
      }
    }
  }
  return errors.Finish(error);
}

bool LevelBalance::IsDataValid(const ItemSettingsList& itemSettings, const LightingSettingsList* lightingSettings,
                               const EventPreparationItemsSettings* vipItemsSettings,
                               const EventPreparationSpritesSettings* iconsSettings, bool hasVip,
                               std::string& error) const {
  ErrorList errors;
  const SceneLookup scene{itemSettings, lightingSettings};
  // Captures the error list and the lookup by reference. Empty ids are passed over because the
  // check without settings reports them by position.
  const auto check = [&](const IdList& ids, std::string_view code, bool objectsOnly) {
    if (!ids) return;
    for (std::size_t i = 0; i < ids->size(); ++i) {
      if (IsEmpty((*ids)[i])) continue;
      const std::string& id = *(*ids)[i];
      if (!(objectsOnly ? scene.IsObject(id) : scene.IsItemOrLighting(id))) errors.Add(code, i);
    }
  };
  check(hideItemIds, "hide_item_{0}_id_invalid", false);
  // In VIP mode the shown ids must be items of type Object, so lighting is refused. Otherwise an
  // item of any type or a lighting entry will do.
  check(showItemIds, "show_item_{0}_id_invalid", hasVip);
  check(finalHideItemIds, "final_hide_item_{0}_id_invalid", false);
  if (hasVip) {
    if (!IsEmpty(iconId) && !IsIcon(iconsSettings, *iconId)) errors.Add("icon_id_invalid");
    if (showItemsVip) {
      for (std::size_t i = 0; i < showItemsVip->size(); ++i) {
        std::string own;
        const VipItemsPtr& variant = (*showItemsVip)[i];
        if (variant && !variant->IsDataValid(vipItemsSettings, iconsSettings, own)) {
          errors.Add("vip_items_{0}_{1}", i, own);
        }
      }
    }
  }
  return errors.Finish(error);
}

bool SegmentBalance::IsDataValid(bool canLevelIdBeNullOrEmpty, bool hasVip, std::string& error) const {
  ErrorList errors;
  if (!balance) {
    errors.Add("balances_null");
  } else if (balance->empty()) {
    errors.Add("balances_empty");
  } else {
    const std::vector<LevelBalancePtr>& levels = *balance;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (!levels[i]) {
        errors.Add("balance_{0}_null", i);
        continue;
      }
      std::string own;
      if (!levels[i]->IsDataValid(canLevelIdBeNullOrEmpty, hasVip, own)) errors.Add("balance_{0}_{1}", i, own);
      // When level ids may be missing, they need not be unique either, so the pair comparison is
      // skipped.
      if (canLevelIdBeNullOrEmpty) continue;
      // Absent later levels have their own code above, so they are passed over here.
      for (std::size_t j = i + 1; j < levels.size(); ++j) {
        if (levels[j] && levels[j]->levelId == levels[i]->levelId) errors.Add("balance_same_level_id_{0}_{1}", i, j);
      }
    }
  }
  CheckIds(startItemIds, "start_item_id_{0}_empty", errors);
  return errors.Finish(error);
}

bool SegmentBalance::IsDataValid(const ItemSettingsList& itemSettings, const LightingSettingsList* lightingSettings,
                                 const EventPreparationItemsSettings* vipItemsSettings,
                                 const EventPreparationSpritesSettings* iconsSettings, bool hasVip,
                                 std::string& error) const {
  ErrorList errors;
  // An absent chain and null levels add nothing here, since the check without settings has codes
  // for both.
  if (balance) {
    for (std::size_t i = 0; i < balance->size(); ++i) {
      std::string own;
      const LevelBalancePtr& level = (*balance)[i];
      if (level && !level->IsDataValid(itemSettings, lightingSettings, vipItemsSettings, iconsSettings, hasVip, own)) {
        errors.Add("balance_{0}_{1}", i, own);
      }
    }
  }
  return errors.Finish(error);
}

// Without a chain the results of an earlier call stay as they were. The two steps do not read each
// other's output, and each starts by replacing its own table, so calling this again does not pile
// up entries.
void SegmentBalance::Prepare() {
  if (!balance) return;
  PrepareRewardsInfo();
  PrepareStartItemIds();
}

void SegmentBalance::PrepareRewardsInfo() {
  RewardsInfo.emplace();
  if (!balance) return;
  int count = 0;
  // Starting at -1 makes the first reward cover the chain from level 0. With rewards at levels 1
  // and 4, the entries are index 0 for levels 0 to 1 and index 1 for levels 2 to 4. Levels after
  // the last reward belong to no entry.
  int previous = -1;
  for (int i = 0; i < static_cast<int>(balance->size()); ++i) {
    const LevelBalancePtr& level = (*balance)[i];
    if (!level || !level->HasReward()) continue;
    RewardsInfo->emplace_back(count++, previous + 1, i, level);
    previous = i;
  }
}

// Besides the configured start items, anything a level hides before an earlier level has shown it
// must already be in the scene, so it is added too. With start item a, level 0 hiding b and
// showing c, and level 1 hiding c, the result is a, b.
void SegmentBalance::PrepareStartItemIds() {
  StartItemIds.emplace();
  std::vector<std::string> shown;
  for (const std::string& id : Present(startItemIds)) {
    StartItemIds->push_back(id);
    shown.push_back(id);
  }
  if (!balance) return;
  for (const LevelBalancePtr& level : *balance) {
    if (!level) continue;
    for (const IdList* hidden : {&level->hideItemIds, &level->finalHideItemIds}) {
      for (const std::string& id : Present(*hidden)) {
        if (std::ranges::find(shown, id) == shown.end()) StartItemIds->push_back(id);
      }
    }
    // This comes after the level's hidden ids on purpose: an item that the same level both hides
    // and shows still counts as present from the start.
    for (const std::string& id : Present(level->showItemIds)) shown.push_back(id);
  }
}

int SegmentBalance::GetLevelIndexById(const std::string& currentLevelId) const {
  // An empty id is answered at once, so it cannot match a level whose own id is empty.
  if (!balance || currentLevelId.empty()) return -1;
  for (std::size_t i = 0; i < balance->size(); ++i) {
    const LevelBalancePtr& level = (*balance)[i];
    if (level && level->levelId == currentLevelId) return static_cast<int>(i);
  }
  return -1;
}

// Needs RewardsInfo from Prepare. The pointer leads into that vector and is invalid once the table
// is rebuilt.
std::pair<const RewardInfo*, bool> SegmentBalance::GetRewardInfoByLevelIndex(int levelIndex) const {
  if (!RewardsInfo || RewardsInfo->empty()) return {nullptr, false};
  for (std::size_t i = 0; i < RewardsInfo->size(); ++i) {
    // Entries ascend by LevelIndexTo, so the first one that reaches the level covers it. With
    // rewards at levels 1 and 4, level 0 gives the first entry and false, level 2 the second and
    // true, and level 7 falls through to the last one.
    if ((*RewardsInfo)[i].LevelIndexTo >= levelIndex) return {&(*RewardsInfo)[i], i + 1 == RewardsInfo->size()};
  }
  return {&RewardsInfo->back(), true};
}

LevelBalancePtr SegmentBalance::LevelAt(int levelIndex) const {
  if (!balance || levelIndex < 0 || levelIndex >= static_cast<int>(balance->size())) return nullptr;
  return (*balance)[levelIndex];
}

bool VipSettings::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (!benefits) {
    errors.Add("benefits_null");
  } else {
    // Only these three keys are demanded, and further ones are accepted. The mode is not checked
    // here.
    for (std::uint32_t benefit : {0u, 1u, 2u}) {
      if (!benefits->contains(benefit)) errors.Add("no_benefit_{0}", benefit);
    }
  }
  return errors.Finish(error);
}

LevelsMode EventBalance::LevelsMode() const {
  return IsVip() ? LevelsMode::Default : levelsMode;
}

VipMode EventBalance::VipMode() const {
  return vipSettings ? vipSettings->mode : VipMode::Disabled;
}

FinishEventMode EventBalance::FinishEventMode() const {
  return IsVip() ? FinishEventMode::ByTime : finishEventMode;
}

bool EventBalance::IsDataValid(const events::MasterConfigEvent& config,
                               const PreparationEventSpecificConfig* specificConfig, bool supportsVipMode,
                               std::string& error) const {
  ErrorList errors;
  // VIP is decided by the balance's own settings, while supportsVipMode comes from the caller. A
  // mismatch is reported, and the remaining checks still run under VIP rules.
  const bool hasVip = IsVip();
  if (hasVip) {
    if (!supportsVipMode) errors.Add("not_supports_vip");
    if (!specificConfig || specificConfig->VipExtraTime == 0) errors.Add("vip_extra_time_null");
    // VIP mode takes at least two award entries in the master config.
    if (config.Awards.size() <= 1) errors.Add("vip_need_awards");
  }
  if (!segmentsBalance) {
    errors.Add("segments_null");
  } else if (segmentsBalance->empty()) {
    errors.Add("segments_empty");
  } else {
    // Uses the effective mode, not the stored field: in VIP mode a stored AnyLevel is ignored, so
    // level ids are required and must be unique.
    const bool anyLevel = LevelsMode() == LevelsMode::AnyLevel;
    for (std::size_t i = 0; i < segmentsBalance->size(); ++i) {
      std::string own;
      const SegmentBalancePtr& segment = (*segmentsBalance)[i];
      // An absent segment has no code of its own; it is refused as a segment without levels.
      if (!segment) {
        errors.Add("segment_{0}_{1}", i, "balances_null");
      } else if (!segment->IsDataValid(anyLevel, hasVip, own)) {
        errors.Add("segment_{0}_{1}", i, own);
      }
    }
  }
  std::string vip;
  // Settings that are present are checked even when their mode is Disabled, so they need all the
  // required benefits as well.
  if (vipSettings && !vipSettings->IsDataValid(vip)) errors.Add("vip_settings_" + vip);
  return errors.Finish(error);
}

void EventBalance::Prepare() {
  // Leaving here does not touch the ready flag, so a balance without segments does not become
  // ready through this call. Null segments further on are skipped and do not hold the flag back.
  if (!segmentsBalance || segmentsBalance->empty()) return;
  for (const SegmentBalancePtr& segment : *segmentsBalance) {
    if (segment) segment->Prepare();
  }
  _isReady = true;
}

SegmentBalancePtr EventBalance::SegmentOrFirst(std::uint32_t segment) const {
  if (!segmentsBalance || segmentsBalance->empty()) return nullptr;
  // With three segments, index 2 gives the last and index 5 the first. The chosen entry can itself
  // be null, so callers have to test the result.
  return segment < segmentsBalance->size() ? (*segmentsBalance)[segment] : segmentsBalance->front();
}

}  // namespace tessaly::preparation_event
