#include "daily_challenge/register_components.h"

#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "engine/scene/type_registry.h"

namespace tessaly::daily_challenge {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<DailyChallengeController, DailyChallengeSettings, DailyChallengeProgressBarScriptableSettings,
            DailyChallengeSoundSettings>();
}

}  // namespace tessaly::daily_challenge
