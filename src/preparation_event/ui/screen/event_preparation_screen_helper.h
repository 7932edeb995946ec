#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/ui/screen/event_preparation_level_data.h"

namespace tessaly::preparation_event {

class EventPreparationItemsSettings;
class EventPreparationSpritesSettings;

/// One rewarded level whose reward the screen shows.
struct EventPreparationAwardedLevelInfo {
  int LevelIndex = 0;
  /// Among the segment's rewarded levels, from 0; also the key of the saved VIP item choice.
  int RewardIndex = 0;
  LevelBalancePtr LevelBalance;
  /// Earned since the rewards were last shown, rather than an older one opened again.
  bool IsNew = false;
  bool IsLast = false;
};

/// What the screen's helpers read of an event: its segment and its saved progress. The segment has been prepared
/// (its rewards and start items are built) and outlives the view.
struct EventPreparationProgress {
  const SegmentBalance* segment = nullptr;
  int currentLevelIndex = -1;
  /// The last level whose reward has been shown.
  int lastAwardedLevelIndex = -1;
  bool isWin = false;
  /// The balance's VIP mode is on.
  bool isVipLayout = false;
  /// The saved VIP item choice of a reward: 0 the default variant, k the k-th VIP one. Null reads 0.
  std::function<std::uint32_t(int rewardIndex)> vipItemsIndex;

  std::uint32_t VipChoice(int rewardIndex) const { return vipItemsIndex ? vipItemsIndex(rewardIndex) : 0; }
};

/// Turns the balance and the saved progress into what the event screen shows. Keeps nothing between calls.
struct EventPreparationScreenHelper {
  /// The panel as it looks while `levelIndex` is played, and the index of the reward to centre.
  static std::pair<std::vector<EventPreparationLevelData>, int> GetDataForLevelsPanel(
      const EventPreparationProgress& ev, const EventPreparationSpritesSettings* iconsSettings, int levelIndex,
      bool isWin, bool needFullProgress);
  /// The rewards earned since the screen last showed rewards, the last one marked.
  static std::vector<EventPreparationAwardedLevelInfo> GetNewAwardedLevelsInfo(const EventPreparationProgress& ev);
  static std::optional<EventPreparationAwardedLevelInfo> GetAwardedLevelInfo(const EventPreparationProgress& ev,
                                                                             int rewardIndex);
  /// In order, and an id may appear more than once.
  static std::vector<std::string> GetOpenedItemsIds(const EventPreparationProgress& ev);
  /// The items, not lightings, whose sprites the screen needs.
  static std::vector<std::string> GetCurrentItemsWithSpritesIds(const EventPreparationProgress& ev,
                                                                const EventPreparationItemsSettings* itemsSettings,
                                                                const EventPreparationItemsSettings* vipItemsSettings);
};

}  // namespace tessaly::preparation_event
