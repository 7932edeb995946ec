/*
 * Builds the awards feature from services of the project context. The constructor names the
 * services to wait for; initialisation then gathers them into one setup record, hands it to the
 * manager, merges in the option of the daily challenge and reports itself ready. The manager
 * object is made earlier, together with this initializer, so here it is only filled in.
 */
#include "shell/adapters/awards_initializer.h"

#include "core/data/data_provider.h"
#include "core/di/project_context.h"
#include "core/json/json_provider.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "presentation/localization/localization_controller.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/sound/sound_manager.h"
#include "storage/local_storage/local_storage.h"

namespace tessaly::shell {
namespace {

using core::ProjectContext;

// Turns the sound requests of the awards into calls of the shell's sound manager.
class AwardsAdapterSounds final : public awards::IAwardsAdapterSounds {
 public:
  explicit AwardsAdapterSounds(std::shared_ptr<SoundManager> soundManager) : _soundManager(std::move(soundManager)) {}

  void SoundRequest(awards::AwardsSoundPlacements placement) override {
    // Any other placement stays silent.
    if (placement == awards::AwardsSoundPlacements::click) _soundManager->PlayButtonClick();
  }

 private:
  std::shared_ptr<SoundManager> _soundManager;
};

}  // namespace

AwardsInitializer::AwardsInitializer(base::Ref<awards::AwardsManagerSettings> featureConfig)
    : _featureConfig(std::move(featureConfig)) {
  // Each service that `OnInitialize` fetches is listed here, so one that is newly fetched there
  // belongs in this list too.
  DependsOn<core::IDataProvider, SoundManager, core::IJsonProvider, platform::IZorAppController, net::ZNetwork,
            presentation::LocalizationControllerBase, platform::IZorAbController, IDailyChallengeFacade,
            storage::LocalStorage>();
}

void AwardsInitializer::OnInitialize() {
  const auto dailyChallenge = ProjectContext::GetInstance<IDailyChallengeFacade>();
  awards::AwardsManagerSetup setup{
      .DataProvider = ProjectContext::GetInstance<core::IDataProvider>(),
      .JsonProvider = ProjectContext::GetInstance<core::IJsonProvider>(),
      .ZorAppController = ProjectContext::GetInstance<platform::IZorAppController>(),
      .AwardsAdapterSounds = std::make_shared<AwardsAdapterSounds>(ProjectContext::GetInstance<SoundManager>()),
      .AdapterChallenges = dailyChallenge,
      .Network = ProjectContext::GetInstance<net::ZNetwork>(),
      .LocalizationController = ProjectContext::GetInstance<presentation::LocalizationControllerBase>(),
      .AbController = ProjectContext::GetInstance<platform::IZorAbController>(),
      .LocalStorage = ProjectContext::GetInstance<storage::LocalStorage>(),
  };
  // The options are read back after `Init` and combined by a bitwise or, which adds the
  // challenge's bits and keeps those already set: 1 | 2 gives 3.
  _awardsManager->Init(std::move(setup), _featureConfig);
  _awardsManager->SetOptions(_awardsManager->GetOptions() | static_cast<int>(dailyChallenge->AwardsOption()));
  // Comes last, because whoever waits for this initializer may use the manager from here on.
  SetInitialized();
}

}  // namespace tessaly::shell
