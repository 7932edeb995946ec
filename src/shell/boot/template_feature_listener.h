#pragma once

#include "core/di/z_initialize_base.h"
#include "shell/adapters/awards_initializer.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/features/i_live_ops_facade.h"
#include "shell/features/i_tournaments_facade.h"

namespace tessaly::shell {

/// Initialised once the features that the first screen needs are. The events framework may come later.
class TemplateFeatureListener final : public core::ZInitializeBase {
 public:
  TemplateFeatureListener() {
    DependsOn<AwardsInitializer, IDailyChallengeFacade, ITournamentsFacade, ILiveOpsFacade>();
  }

 private:
  void OnInitialize() override { SetInitialized(); }
};

}  // namespace tessaly::shell
