/*
 * Answers whether decoded package content fits the accepted balance, the event's configuration,
 * the items on the field, the VIP items or the sprites groups. The checks keep no state between
 * calls. Most rules sit in the `IsDataValid` of the balance and settings objects, which fill an
 * error text; the code here deals with null input, walks the segments and items, and hands that
 * text to `Refuse`, which reports it and supplies the false result.
 */
#include "preparation_event/packages/packages_validator.h"

#include "base/format.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/records/event_packages_persistant_data.h"
#include "preparation_event/settings/sprites_settings.h"

namespace tessaly::preparation_event {
namespace {

constexpr auto kInvalid = platform::HandledExceptionReason::invalid_value;

// Returns false whatever happens, so a check can report and fail in one statement. The update
// patterns have no `{1}` and leave `error` empty; with event 7 and error "x", "event_id:{0}
// error:{1}" gives "event_id:7 error:x".
bool Refuse(const events::MasterConfigEventPackage& package, std::string_view subject, std::string_view pattern,
            std::uint32_t eventId, std::string_view error = {}) {
  EventPreparationAnalytics::GameHandledException(package, kInvalid, subject, base::Format(pattern, eventId, error));
  return false;
}

}  // namespace

// The first mismatch ends the check, so a refused update is reported once even if it differs in
// several ways.
bool PackagesValidator::IsDataValid(const EventBalance& newBalance, const EventBalance& oldBalance,
                                    std::uint32_t segment, std::uint32_t eventId,
                                    const events::MasterConfigEventPackage& package) {
  if (newBalance.IsVip() != oldBalance.IsVip()) {
    return Refuse(package, "balance", "event_id:{0} update_error:wrong_vip_mode", eventId);
  }
  if (newBalance.LevelsMode() != oldBalance.LevelsMode()) {
    return Refuse(package, "balance", "event_id:{0} update_error:wrong_levels_mode", eventId);
  }
  // The order matters: the list must exist before its size is read, and the index must be in range
  // before the slot is read. Indexes start at zero, so with three segments, segment 2 passes and 3
  // is refused. A null slot is refused too, but only the slot in use is looked at.
  if (!newBalance.segmentsBalance || segment >= newBalance.segmentsBalance->size() ||
      !(*newBalance.segmentsBalance)[segment]) {
    return Refuse(package, "balance", "event_id:{0} update_error:wrong_segments_count", eventId);
  }
  return true;
}

bool PackagesValidator::IsDataValid(const EventBalance& balance, const events::MasterConfigEvent& config,
                                    const PreparationEventSpecificConfig* specificConfig, std::uint32_t eventId,
                                    const events::MasterConfigEventPackage& package, bool supportsVipMode) {
  std::string error;
  if (balance.IsDataValid(config, specificConfig, supportsVipMode, error)) return true;
  return Refuse(package, "balance", "event_id:{0} error:{1}", eventId, error);
}

bool PackagesValidator::IsDataValid(const EventBalance& balance, const ItemSettingsList& fieldItems,
                                    const LightingSettingsList* fieldLighting,
                                    const EventPreparationItemsSettings* vipItems,
                                    const EventPreparationSpritesSettings* icons, std::uint32_t eventId, bool hasVip,
                                    const events::MasterConfigEventPackage& package) {
  // No segment list means nothing to compare, so it passes here, while the update check above
  // refuses it. Null segments are skipped likewise.
  if (!balance.segmentsBalance) return true;
  for (const SegmentBalancePtr& segment : *balance.segmentsBalance) {
    // The overload for one segment has already reported the failure, so the loop only passes the
    // false on.
    if (segment && !IsDataValid(*segment, fieldItems, fieldLighting, vipItems, icons, eventId, hasVip, package)) {
      return false;
    }
  }
  return true;
}

bool PackagesValidator::IsDataValid(const SegmentBalance& segment, const ItemSettingsList& fieldItems,
                                    const LightingSettingsList* fieldLighting,
                                    const EventPreparationItemsSettings* vipItems,
                                    const EventPreparationSpritesSettings* icons, std::uint32_t eventId, bool hasVip,
                                    const events::MasterConfigEventPackage& package) {
  std::string error;
  if (segment.IsDataValid(fieldItems, fieldLighting, vipItems, icons, hasVip, error)) return true;
  return Refuse(package, "balance", "event_id:{0} error:{1}", eventId, error);
}

bool PackagesValidator::IsVipDataValid(const EventPreparationItemsSettings& items,
                                       const EventPreparationItemsSettings* vipItems,
                                       const EventPreparationSpritesSettings* icons, std::uint32_t eventId,
                                       const events::MasterConfigEventPackage& package) {
  // `icons` is only required to be present; its content is not examined here.
  if (!vipItems || !icons) return false;
  std::string error;
  if (vipItems->IsDataValid(items, error)) return true;
  return Refuse(package, "EventPreparationVipItemsSettings", "event_id:{0} error:{1}", eventId, error);
}

bool PackagesValidator::IsDataValid(const EventPreparationItemsSettings& items,
                                    const EventPreparationItemsSettings* vipItems,
                                    const EventPreparationSpritesGroupsSettings* groups, std::uint32_t eventId,
                                    const events::MasterConfigEventPackage& package) {
  if (!groups) return false;
  std::vector<std::string> ids;
  for (const EventPreparationItemsSettings* settings : {&items, vipItems}) {
    // Without VIP items only the normal ids are collected. Ids are not made unique: one that
    // stands in both lists is passed on twice.
    if (!settings || !settings->Items()) continue;
    for (const auto& item : *settings->Items()) {
      if (item) ids.push_back(item->Id());
    }
  }
  std::string error;
  if (groups->IsDataValid(ids, error)) return true;
  return Refuse(package, "EventPreparationItemsSpritesGroupsSettings", "event_id:{0} error:{1}", eventId, error);
}

}  // namespace tessaly::preparation_event
