#pragma once

#include <cstdint>

#include "base/enum_names.h"

// The enumerations and flag words that the event's records store, each as the byte or word the files hold.

namespace tessaly::preparation_event {

enum class PreparationEventState : std::uint8_t {
  New = 0,
  Wait = 1,
  Active = 2,
  Completed = 3,
  Finished = 4,
  Disappeared = 5,
  DisappearedFromConfig = 6,
};
TESSALY_ENUM_NAMES(PreparationEventState, New, Wait, Active, Completed, Finished, Disappeared, DisappearedFromConfig)

/// Whether the event runs its own chain of levels or counts any level of the game.
enum class LevelsMode : std::uint8_t { Default = 0, AnyLevel = 1 };
TESSALY_ENUM_NAMES(LevelsMode, Default, AnyLevel)

/// Whether winning the last level also ends the event, or only its time does.
enum class FinishEventMode : std::uint8_t { Default = 0, ByTime = 1 };
TESSALY_ENUM_NAMES(FinishEventMode, Default, ByTime)

/// Any value but `Disabled` switches VIP mode on, so the byte is kept as it was read.
enum class VipMode : std::uint8_t { Disabled = 0, Enabled = 1 };
TESSALY_ENUM_NAMES(VipMode, Disabled, Enabled)

/// Bits of `EventPersistantData::additionalFlags`.
enum class PreparationEventFlags : std::uint64_t {
  NeedWidgetAnimation = 1,
  IsWidgetCompleted = 2,
  NeedBadgeOnWidget = 4,
  IsWin = 8,
  IsBannerHidden = 16,
  IsVip = 32,
  IsVipPromoPopUpShown = 64,
  IsVipTutorialShown = 128,
  IsExtraTimeFinished = 256,
  SkipEventScreenAnimation = 512,
  IsWidgetShown = 1024,
};

/// Bits of `EventPackagesPersistantData::flags`.
enum class PreparationEventPackagesFlags : std::uint64_t {
  BannerLoaded = 1,
  ResourcesLoaded = 2,
  BalanceSet = 4,
  NeedUpdateBalance = 8,
  NeedCustomActionSheet = 16,
};

/// The one way to read and set a bit of a flag word.
template <class Flag>
constexpr bool HasFlag(std::uint64_t word, Flag flag) {
  return (word & static_cast<std::uint64_t>(flag)) != 0;
}
template <class Flag>
constexpr std::uint64_t WithFlag(std::uint64_t word, Flag flag, bool value) {
  return value ? word | static_cast<std::uint64_t>(flag) : word & ~static_cast<std::uint64_t>(flag);
}

}  // namespace tessaly::preparation_event
