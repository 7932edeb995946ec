#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/enum_names.h"
#include "core/utils/fallback_data.h"

namespace tessaly::prompts {

/// The steps of a reward request. It ends with `FinallyDone` or `Error`. The two scene states are never produced.
enum class RewardedState {
  SceneLoaded,
  PopupShown,
  ShownAd,
  CompletedAd,
  ClosedAd,
  ClosedPopup,
  SceneUnloaded,
  FinallyDone,
  Error,
};
TESSALY_ENUM_NAMES(RewardedState, SceneLoaded, PopupShown, ShownAd, CompletedAd, ClosedAd, ClosedPopup, SceneUnloaded,
                   FinallyDone, Error)

/// Why a reward was granted without an advertisement, if it was.
struct RewardedAdditionalData {
  bool IsFreeKey = false;
  /// After the row's number of failed tries.
  bool IsFreeAfter = false;

  bool operator==(const RewardedAdditionalData&) const = default;
};

/// The count and the additional data come with `CompletedAd`, the failure record with `Error`.
using RewardCallback =
    std::function<void(RewardedState state, int count, std::shared_ptr<core::IFallbackData> fallbackData,
                       std::optional<RewardedAdditionalData> additionalData)>;

/// Why the popup opens: a direct request found no advertisement, or the row asks for an offer first.
enum class OpenReason { no_ads, show_popup };

enum class SoundPlacement { click };

/// The module's own texts. A key is the name of the value.
enum class RewardedLocalizationKeys {
  noads_title,
  noads_tryagain_button,
  noads_cancel_button,
  noads_loadingad_button,
  rewarded_rewards_count_mask,
};
TESSALY_ENUM_NAMES(RewardedLocalizationKeys, noads_title, noads_tryagain_button, noads_cancel_button,
                   noads_loadingad_button, rewarded_rewards_count_mask)

}  // namespace tessaly::prompts
