#pragma once

#include <memory>

#include "awards/core/awards_adapter_challenges.h"
#include "awards/data/active_options.h"
#include "base/date_time.h"
#include "base/ref.h"
#include "core/utils/feature.h"
#include "daily_challenge/placements.h"
#include "shell/features/i_daily_challenge_screens.h"
#include "shell/features/i_daily_level_sender.h"

namespace tessaly::daily_challenge {
class DailyChallengeController;
}

namespace tessaly::shell {

class DailyChallengeFeatureConfig;
class IPopUpProvider;

/// A feature that hands out awards.
class IAwardsFeature {
 public:
  virtual ~IAwardsFeature() = default;
  virtual awards::ActiveOptions AwardsOption() const = 0;
};

/// The shell's door to the daily challenge. While `IsEnabled` is false, everything it hands out is empty.
class IDailyChallengeFacade : public core::IFeature, public IAwardsFeature, public awards::IAwardsAdapterChallenges {
 public:
  using IAwardsAdapterChallenges::OpenCalendar;

  virtual base::Ref<daily_challenge::DailyChallengeController> DailyChallengeController() const = 0;
  virtual std::shared_ptr<IDailyLevelSender> DailyChallengeAppStateSender() const = 0;
  virtual std::shared_ptr<IDailyChallengeScreens> Screens() const = 0;
  virtual base::Ref<DailyChallengeFeatureConfig> FeatureConfig() const = 0;

  /// At the present month, whichever was selected before.
  virtual void OpenCalendar(daily_challenge::ShowCalendarPlacement placement) = 0;
  virtual void OpenCalendar(daily_challenge::ShowCalendarPlacement placement, base::DateTime month) = 0;

  virtual std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider() = 0;
  virtual void ResetPopUpProvider() = 0;
};

}  // namespace tessaly::shell
