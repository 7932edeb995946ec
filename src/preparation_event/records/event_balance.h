#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "base/ordered_map.h"
#include "events/framework/records/master_config.h"
#include "preparation_event/records/preparation_event_enums.h"
#include "storage/serializer/schema.h"

// The balance: the resource "balance" of an event's levels package, a container whose root is `EventBalance`, and the
// accepted copy inside the event's packages record. Per content segment, the chain of levels and what each level's
// reward does to the event scene. Absent and empty lists are one on the wire; an element or nested record that the
// container does not describe reads as null.

namespace tessaly::preparation_event {

class EventPreparationItemsSettings;
class EventPreparationSpritesSettings;
class EventPreparationItemSettings;
class EventPreparationLightingSettings;
struct PreparationEventSpecificConfig;
using ItemSettingsList = std::vector<std::shared_ptr<EventPreparationItemSettings>>;
using LightingSettingsList = std::vector<std::shared_ptr<EventPreparationLightingSettings>>;

using IdList = std::optional<std::vector<std::optional<std::string>>>;

/// One VIP variant of a reward's items.
struct VipItems {
  IdList itemIds;
  std::optional<std::string> iconId;

  /// For records written from YAML.
  void Describe(base::Fields& fields);
  bool IsDataValid(std::string& error) const;
  bool IsDataValid(const EventPreparationItemsSettings* vipItemsSettings,
                   const EventPreparationSpritesSettings* iconsSettings, std::string& error) const;

  using Self = VipItems;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<13>, storage::ArrayField<1, &Self::itemIds>,
                                       storage::Field<2, &Self::iconId>>;
};
using VipItemsPtr = std::shared_ptr<VipItems>;

struct LevelBalance {
  std::optional<std::string> levelId;
  std::uint32_t difficulty = 0;
  /// Items hidden when this level's reward is handed out.
  IdList hideItemIds;
  IdList showItemIds;
  /// Items hidden for good.
  IdList finalHideItemIds;
  std::optional<std::string> iconId;
  std::optional<std::vector<VipItemsPtr>> showItemsVip;

  void Describe(base::Fields& fields);
  /// One of the three item lists is present and not empty.
  bool HasReward() const;
  /// Variant 0 is the regular items, k the k-th VIP variant; a variant the level lacks gives the regular ones.
  std::vector<std::string> GetShowItemsIds(std::uint32_t index) const;
  std::string GetIconId(std::uint32_t index) const;
  std::vector<std::string> GetIconsIds() const;

  bool IsDataValid(bool canLevelIdBeNullOrEmpty, bool hasVip, std::string& error) const;
  bool IsDataValid(const ItemSettingsList& itemSettings, const LightingSettingsList* lightingSettings,
                   const EventPreparationItemsSettings* vipItemsSettings,
                   const EventPreparationSpritesSettings* iconsSettings, bool hasVip, std::string& error) const;

  using Self = LevelBalance;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerClassAttribute<12>, storage::Field<1, &Self::levelId>,
                            storage::Field<2, &Self::difficulty>, storage::ArrayField<3, &Self::hideItemIds>,
                            storage::ArrayField<4, &Self::showItemIds>, storage::ArrayField<5, &Self::finalHideItemIds>,
                            storage::Field<6, &Self::iconId>, storage::ArrayField<7, &Self::showItemsVip>>;
};
using LevelBalancePtr = std::shared_ptr<LevelBalance>;

/// A reward and the levels it covers: its own and every level since the previous reward level.
struct RewardInfo {
  RewardInfo(int index, int levelIndexFrom, int levelIndexTo, LevelBalancePtr levelBalance)
      : Index(index),
        LevelIndexFrom(levelIndexFrom),
        LevelIndexTo(levelIndexTo),
        LevelBalance(std::move(levelBalance)) {}

  int Index = 0;
  int LevelIndexFrom = 0;
  /// The level that carries the reward.
  int LevelIndexTo = 0;
  LevelBalancePtr LevelBalance;
};

struct SegmentBalance {
  /// The chain of levels, in play order.
  std::optional<std::vector<LevelBalancePtr>> balance;
  /// Scene items shown before the first level.
  IdList startItemIds;

  /// Built by `Prepare`, not stored.
  std::optional<std::vector<RewardInfo>> RewardsInfo;
  std::optional<std::vector<std::string>> StartItemIds;

  void Describe(base::Fields& fields);
  bool IsDataValid(bool canLevelIdBeNullOrEmpty, bool hasVip, std::string& error) const;
  bool IsDataValid(const ItemSettingsList& itemSettings, const LightingSettingsList* lightingSettings,
                   const EventPreparationItemsSettings* vipItemsSettings,
                   const EventPreparationSpritesSettings* iconsSettings, bool hasVip, std::string& error) const;

  void Prepare();
  void PrepareRewardsInfo();
  void PrepareStartItemIds();

  /// The first level with that id, or -1.
  int GetLevelIndexById(const std::string& currentLevelId) const;
  /// The reward that covers the level, or the last one past them all; `isLast` says it is the last reward.
  std::pair<const RewardInfo*, bool> GetRewardInfoByLevelIndex(int levelIndex) const;
  /// The level at that index, or null outside the chain.
  LevelBalancePtr LevelAt(int levelIndex) const;
  int LevelsCount() const { return balance ? static_cast<int>(balance->size()) : 0; }

  using Self = SegmentBalance;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<11>, storage::ArrayField<1, &Self::balance>,
                                       storage::ArrayField<2, &Self::startItemIds>>;
};
using SegmentBalancePtr = std::shared_ptr<SegmentBalance>;

using VipBenefits = base::OrderedMap<std::uint32_t, std::string>;

struct VipSettings {
  VipMode mode = VipMode::Disabled;
  /// Benefits 0, 1 and 2 must be present.
  std::optional<VipBenefits> benefits;

  void Describe(base::Fields& fields);
  VipMode Mode() const { return mode; }
  bool IsDataValid(std::string& error) const;

  using Self = VipSettings;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<14>, storage::Field<1, &Self::mode>,
                                       storage::Field<5, &Self::benefits>>;
};

struct EventBalance {
  /// Indexed by content segment.
  std::optional<std::vector<SegmentBalancePtr>> segmentsBalance;
  preparation_event::LevelsMode levelsMode = preparation_event::LevelsMode::Default;
  preparation_event::FinishEventMode finishEventMode = preparation_event::FinishEventMode::Default;
  std::shared_ptr<VipSettings> vipSettings;

  void Describe(base::Fields& fields);
  bool IsReady() const { return _isReady; }
  void SetIsReady(bool ready) { _isReady = ready; }

  /// VIP mode forces the event's own levels and an end by time only.
  preparation_event::LevelsMode LevelsMode() const;
  preparation_event::VipMode VipMode() const;
  preparation_event::FinishEventMode FinishEventMode() const;
  bool IsVip() const { return VipMode() != preparation_event::VipMode::Disabled; }

  bool IsDataValid(const events::MasterConfigEvent& config, const PreparationEventSpecificConfig* specificConfig,
                   bool supportsVipMode, std::string& error) const;
  void Prepare();
  /// The segment at that index, or the first one when it is out of range; null without segments.
  SegmentBalancePtr SegmentOrFirst(std::uint32_t segment) const;

  using Self = EventBalance;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<10, 10>,
                            storage::ArrayField<1, &Self::segmentsBalance>, storage::Field<2, &Self::levelsMode>,
                            storage::Field<3, &Self::finishEventMode>, storage::Field<4, &Self::vipSettings>>;

 private:
  bool _isReady = false;
};
using EventBalancePtr = std::shared_ptr<EventBalance>;

}  // namespace tessaly::preparation_event
