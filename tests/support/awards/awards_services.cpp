/*
 * Builds an awards manager over the project context's services and the test backend, and seeds it
 * with awards. Create makes and connects a bare manager, then Init gives it storage and services;
 * Start does both. Create has to come before Init and the grants, since these use the manager it
 * makes.
 */
#include "support/awards/awards_services.h"

#include "awards/register_components.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/di/project_context.h"
#include "core/utils/z_time.h"
#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/utils/device_utils.h"
#include "presentation/localization/localization_controller.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/local_storage_config.h"
#include "support/net/test_network.h"

namespace tessaly::test {

using namespace awards;

AwardsServices::AwardsServices() {
  RegisterComponents(engine::TypeRegistry::Instance());
}

AwardsManager& AwardsServices::Start() {
  Create();
  Init();
  return *_manager;
}

AwardsManager& AwardsServices::Create() {
  // The last manager is let go before the backend is connected again, so this class never holds
  // two. It ends here only if nobody else shares it.
  Stop();
  ConnectTo(backend);
  _manager = std::make_shared<AwardsManager>();
  return *_manager;
}

void AwardsServices::Init() {
  const auto json = std::make_shared<core::DotNetJsonProvider>();
  constexpr int kBackups = 2;
  // Each Init makes a new storage, so a reference from Storage() should not be kept over a
  // restart.
  _storage = std::make_shared<storage::LocalStorage>(storage::LocalStorageConfig(kBackups),
                                                     core::ProjectContext::GetInstance<platform::IZorUtils>());
  _manager->Init({.DataProvider = std::make_shared<core::PlayerPrefsDataProvider>(json),
                  .JsonProvider = json,
                  .ZorAppController = core::ProjectContext::GetInstance<platform::IZorAppController>(),
                  .AwardsAdapterSounds = host,
                  .AdapterChallenges = host,
                  .Network = std::make_shared<net::ZNetwork>(),
                  .LocalizationController = presentation::LocalizationControllerBase::Instance(),
                  .AbController = core::ProjectContext::GetInstance<platform::IZorAbController>(),
                  .LocalStorage = _storage},
                 &Settings());
}

AwardsManagerSettings& AwardsServices::Settings() {
  return engine::Resources::Require<AwardsManagerSettings>("awards/settings");
}

void AwardsServices::GrantMedal(std::uint32_t awardId, std::optional<base::DateTime> received) {
  _manager->ClaimAward({awardId, AwardType::Event, true, received.value_or(core::ZTime::Now())});
}

void AwardsServices::GrantCup(int year, int month, int current, int required) {
  // The id is the year and month as digits: 2024 and 3 give 2024 * 100 + 3 = 202403.
  const auto awardId = static_cast<std::uint32_t>(year * 100 + month);
  _manager->ClaimAward({awardId, AwardType::Challenge, false});
  // The same id stands in the list twice, with 0 first. For 28 of 28 the manager gets 0/28 and
  // then 28/28, a step from unfinished to finished and not just the end value.
  _manager->SetChallengeAwardsValues({{awardId, 0, required}, {awardId, current, required}});
}

}  // namespace tessaly::test
