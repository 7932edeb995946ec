#pragma once

#include <cstdint>
#include <string>

#include "base/enum_names.h"
#include "base/ref.h"
#include "engine/drawing/sprite.h"

namespace tessaly::preparation_event {

/// How one reward of the levels panel looks.
enum class EventPreparationLevelState : std::int32_t {
  Completed = 0,
  Current = 1,
  Locked = 2,
  CompletedLast = 3,
  CompletedVip = 4,
  CompletedVipCrown = 5,
  CurrentIcon = 6,
  CurrentIconCrown = 7,
  CurrentEmpty = 8,
};
TESSALY_ENUM_NAMES(EventPreparationLevelState, Completed, Current, Locked, CompletedLast, CompletedVip,
                   CompletedVipCrown, CurrentIcon, CurrentIconCrown, CurrentEmpty)

/// One item of the levels panel: a reward and the run of levels that ends in it. Made whole, never changed.
struct EventPreparationLevelData {
  int RewardIndex = 0;
  EventPreparationLevelState State = EventPreparationLevelState::Locked;
  /// Raw: negative before the run, above the count after it.
  int LevelsProgress = 0;
  int LevelsCount = 0;
  /// The number text, as "{0}/{1}"; empty in other states.
  std::string Text;
  /// Of the radial ring, 0 to 1.
  float Progress = 0;
  base::Ref<engine::Sprite> Icon;

  /// The state replaced when given, the icon when not null.
  EventPreparationLevelData CopyAndChange(std::optional<EventPreparationLevelState> state,
                                          const base::Ref<engine::Sprite>& icon) const {
    EventPreparationLevelData copy = *this;
    if (state) copy.State = *state;
    if (icon) copy.Icon = icon;
    return copy;
  }
};

}  // namespace tessaly::preparation_event
