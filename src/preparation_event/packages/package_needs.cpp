/*
 * Lists, for each type of package, the entries that the event reads from it on a given device and
 * in a given mode. Most needs are fixed names or text keys. Two of them carry a `names` function,
 * which takes the contents of one entry and returns further needs: the balance leads to level
 * records, and the groups settings lead to sprites groups. Contents that cannot be parsed lead to
 * no further needs instead of an exception.
 */
#include "preparation_event/packages/package_needs.h"

#include <array>
#include <string_view>

#include "base/enum_names.h"
#include "base/json.h"
#include "events/framework/records/master_config.h"
#include "game/levels/level_record.h"
#include "preparation_event/records/containers.h"
#include "preparation_event/rules/reminders_plan.h"
#include "preparation_event/ui/countdown_keys.h"
#include "storage/serializer/generated.h"

namespace tessaly::preparation_event {
namespace {

using events::EventPackageType;

/// The texts that the code of every screen shows; the screens' templates name their own.
constexpr std::array kScreenTexts = {
    "um_holiday_title",
    "um_holiday_finish_title",
    "um_holiday_finish_text",
    "um_holiday_ok",
    "um_holiday_completed_time_is_up",
    "um_holiday_completed_title",
    "um_holiday_tutorial_title",
    "um_holiday_tutorial_continue",
    "um_holiday_play",
    "um_holiday_main",
    "um_holiday_widget_description",
};
// Asked of the resources package in the VIP mode only. The banner package needs just
// "um_holiday_extra_time" of these and asks for it by itself.
constexpr std::array kVipTexts = {
    "um_holiday_extra_time",      "um_holiday_get_vip_access",  "um_holiday_lose_no_vip_text",
    "um_holiday_vip_promo_text",  "um_holiday_vip_promo_title", "um_holiday_vip_tooltip_1",
    "um_holiday_vip_tooltip_2",   "um_holiday_vip_tooltip_3",   "um_holiday_win_has_vip_text",
    "um_holiday_win_no_vip_text",
};
constexpr std::array kTimerTexts = {kTimerDaysKey, kTimerHoursKey, kTimerMinutesKey, kTimerSecondsKey};

// Takes any range whose elements convert to `std::string_view`. Each key is copied into a string,
// so the needs do not depend on the lifetime of the keys passed in.
template <class Keys>
void AddTexts(net::PackageNeeds& needs, const Keys& keys) {
  for (const std::string_view key : keys) needs.push_back({.name = std::string(key), .kind = net::NeedKind::TextKey});
}

/// The title and the body of every kind of reminder.
void AddReminderTexts(net::PackageNeeds& needs) {
  // Walks the enum itself, so a priority added to it is asked for here without a change; `TextsOf`
  // must then know its two keys.
  for (const ReminderPriority priority : base::EnumValues<ReminderPriority>()) {
    AddTexts(needs, std::array{TextsOf(priority).titleKey, TextsOf(priority).bodyKey});
  }
}

/// The texts, colours and sounds that a banner or resources package registers for the event.
void AddSettings(net::PackageNeeds& needs) {
  for (const char* name : {"EventPreparation_LocalizationFiles", "EventPreparation_ThemesProvider",
                           "EventPreparation_SoundEngineSettingsScriptable"}) {
    needs.push_back({.name = name});
  }
}

// Turns a parse failure into null, which lets the balance's `reads` test answer false and lets
// `LevelsOf` return an empty list.
EventBalancePtr ReadBalance(std::string_view bytes) {
  try {
    return EventBalanceGeneratedContainer::DeserializeContainer(base::AsBytes(bytes));
  } catch (const std::exception&) {
    return nullptr;
  }
}

net::PackageNeeds LevelsOf(std::string_view balanceBytes) {
  net::PackageNeeds levels;
  const EventBalancePtr balance = ReadBalance(balanceBytes);
  // Any levels are the host's own: the package's level files are never read.
  if (!balance || !balance->segmentsBalance || balance->LevelsMode() == LevelsMode::AnyLevel) return levels;
  for (const SegmentBalancePtr& segment : *balance->segmentsBalance) {
    if (!segment || !segment->balance) continue;
    for (const LevelBalancePtr& level : *segment->balance) {
      // Null segments, null levels and levels without an id are skipped. An id listed in two
      // segments is added twice, since nothing here removes duplicates.
      if (level && level->levelId) levels.push_back({.name = *level->levelId, .reads = game::IsPlayableLevelRecord});
    }
  }
  return levels;
}

/// The sprites groups that the groups settings list, each by its name.
net::PackageNeeds GroupsOf(std::string_view contents) {
  // For example, {"fields":{"spritesGroups":[{"name":"a"},{"fields":{"name":"b"}}]}} gives the
  // needs "a" and "b". A missing step or a value of another kind on the way to the list gives no
  // needs at all.
  net::PackageNeeds groups;
  const std::optional<base::Value> data = base::TryParseJson(contents);
  const base::Value* fields = data && data->IsMap() ? data->Find("fields") : nullptr;
  const base::Value* list = fields && fields->IsMap() ? fields->Find("spritesGroups") : nullptr;
  if (!list || !list->IsList()) return groups;
  for (const base::Value& group : list->AsList()) {
    // An entry may hold its members directly or under a "fields" of its own. If "fields" is there
    // but is not a map, the entry is skipped.
    const base::Value* own = group.IsMap() && group.Find("fields") ? group.Find("fields") : &group;
    const base::Value* name = own->IsMap() ? own->Find("name") : nullptr;
    if (name && name->IsText() && !name->AsText().empty()) groups.push_back({.name = name->AsText()});
  }
  return groups;
}

}  // namespace

// The order of the needs is the order of the pushes below. `on` affects the banner and resources
// packages; the needs of a levels package follow from its balance alone.
net::PackageNeeds PreparationPackageNeeds(std::uint32_t packageType, PreparationReadsOn on) {
  net::PackageNeeds needs;
  switch (static_cast<EventPackageType>(packageType)) {
    case EventPackageType::Banner:
      needs.push_back({.name = "EventPreparationBannerData"});
      AddSettings(needs);
      AddTexts(needs, std::array{"um_holiday_title"});
      AddTexts(needs, kTimerTexts);
      // The banner has a text of its own for the extra time that VIP gives.
      if (on.withVip) AddTexts(needs, std::array{"um_holiday_extra_time"});
      return needs;
    case EventPackageType::Resources:
      for (const char* name : {"EventPreparationData", "PreparationEventWidget", "PreparationEventPromoWidget"}) {
        needs.push_back({.name = name});
      }
      AddSettings(needs);
      if (on.isTablet) needs.push_back({.name = "EventPreparationFieldTabletSettings"});
      if (on.withVip) {
        for (const char* name : {"EventPreparationVipItemsSettings", "EventPreparationVipIconsSettings",
                                 "EventPreparationUISceneSettings"}) {
          needs.push_back({.name = name});
        }
        AddTexts(needs, kVipTexts);
      }
      // Read only when some field item has no sprite of its own.
      needs.push_back({.name = "EventPreparationItemsSpritesGroupsSettings", .names = GroupsOf, .optional = true});
      AddTexts(needs, kScreenTexts);
      AddReminderTexts(needs);
      AddTexts(needs, kTimerTexts);
      return needs;
    case EventPackageType::Levels:
      // `reads` decides whether the bytes are a balance at all, and `names` then parses them again
      // to list the levels.
      needs.push_back({.name = "balance",
                       .reads = [](std::string_view bytes) { return ReadBalance(bytes) != nullptr; },
                       .names = LevelsOf});
      return needs;
    case EventPackageType::Localization:
      break;
  }
  // Reached for the localization package and for a number that matches no enumerator; both get an
  // empty list.
  return needs;
}

}  // namespace tessaly::preparation_event
