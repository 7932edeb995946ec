#include "shell/adapters/awards_initializer.h"

#include "core/data/data_provider.h"
#include "core/json/json_provider.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "presentation/localization/localization_controller.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/sound/sound_manager.h"

namespace tessaly::shell {

AwardsInitializer::AwardsInitializer() {
  DependsOn<core::IDataProvider, SoundManager, core::IJsonProvider, platform::IZorAppController, net::ZNetwork,
            presentation::LocalizationControllerBase, platform::IZorAbController, IDailyChallengeFacade>();
}

}  // namespace tessaly::shell
