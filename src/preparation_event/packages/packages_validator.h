#pragma once

#include <cstdint>

#include "events/framework/records/master_config.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/settings/items_settings.h"

namespace tessaly::preparation_event {

class EventPreparationSpritesGroupsSettings;
class EventPreparationSpritesSettings;

/// The checks that compare a package's content with the balance, the configuration and the scene. Each failure is
/// reported under the package whose content it is, and answers false.
class PackagesValidator {
 public:
  /// A levels update may replace the accepted balance: same VIP and levels modes, and the segment in use.
  static bool IsDataValid(const EventBalance& newBalance, const EventBalance& oldBalance, std::uint32_t segment,
                          std::uint32_t eventId, const events::MasterConfigEventPackage& package);
  static bool IsDataValid(const EventBalance& balance, const events::MasterConfigEvent& config,
                          const PreparationEventSpecificConfig* specificConfig, std::uint32_t eventId,
                          const events::MasterConfigEventPackage& package, bool supportsVipMode);
  /// Every segment against the scene, stopping at the first failure.
  static bool IsDataValid(const EventBalance& balance, const ItemSettingsList& fieldItems,
                          const LightingSettingsList* fieldLighting, const EventPreparationItemsSettings* vipItems,
                          const EventPreparationSpritesSettings* icons, std::uint32_t eventId, bool hasVip,
                          const events::MasterConfigEventPackage& package);
  static bool IsDataValid(const SegmentBalance& segment, const ItemSettingsList& fieldItems,
                          const LightingSettingsList* fieldLighting, const EventPreparationItemsSettings* vipItems,
                          const EventPreparationSpritesSettings* icons, std::uint32_t eventId, bool hasVip,
                          const events::MasterConfigEventPackage& package);
  /// False without a report when either VIP asset is missing.
  static bool IsVipDataValid(const EventPreparationItemsSettings& items, const EventPreparationItemsSettings* vipItems,
                             const EventPreparationSpritesSettings* icons, std::uint32_t eventId,
                             const events::MasterConfigEventPackage& package);
  /// Every item id, normal and VIP, has a sprites group; false without a report when there is no groups asset.
  static bool IsDataValid(const EventPreparationItemsSettings& items, const EventPreparationItemsSettings* vipItems,
                          const EventPreparationSpritesGroupsSettings* groups, std::uint32_t eventId,
                          const events::MasterConfigEventPackage& package);
};

}  // namespace tessaly::preparation_event
