#pragma once

#include <memory>

#include "core/di/z_initialize_base.h"
#include "shell/features/i_daily_challenge_facade.h"

namespace tessaly::shell {

class DailyChallengeAppStateSender;
class DailyChallengeFeatureConfig;

/// The daily challenge as the shell sees it, bound in place of the do-nothing facade when its config is set. It
/// builds the module's controller on a node that survives scene loads, lends it the shell's services, and registers
/// the daily game mode and its result screens.
class DailyChallengeFacade final : public core::ZInitializeBase, public IDailyChallengeFacade {
 public:
  explicit DailyChallengeFacade(base::Ref<DailyChallengeFeatureConfig> config);

  bool IsEnabled() const override { return true; }
  awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::Challenges; }

  base::Ref<daily_challenge::DailyChallengeController> DailyChallengeController() const override { return _controller; }
  std::shared_ptr<IDailyLevelSender> DailyChallengeAppStateSender() const override;
  std::shared_ptr<IDailyChallengeScreens> Screens() const override { return _screens; }
  base::Ref<DailyChallengeFeatureConfig> FeatureConfig() const override { return _config; }

  /// For the awards window: false for a month outside 1..12 or a year outside 1..9999.
  bool OpenCalendar(int year, int month) override;
  void OpenCalendar(daily_challenge::ShowCalendarPlacement placement) override;
  void OpenCalendar(daily_challenge::ShowCalendarPlacement placement, base::DateTime month) override;

  std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider() override;
  void ResetPopUpProvider() override;

 private:
  void OnInitialize() override;

  base::Ref<DailyChallengeFeatureConfig> _config;
  base::Ref<daily_challenge::DailyChallengeController> _controller;
  std::shared_ptr<shell::DailyChallengeAppStateSender> _appStateSender;
  std::shared_ptr<IDailyChallengeScreens> _screens;
};

}  // namespace tessaly::shell
