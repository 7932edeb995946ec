/*
 * Sets up the native services, the assets and one local storage, on which the game's services can
 * be built again and again. The storage lives as long as the test, so Relaunch acts as a restart
 * of the game on the same files. Launch must come before anything that needs the game's services.
 */
#include "support/game/game_test.h"

#include "base/strings.h"
#include "base/tasks.h"
#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "game/register_components.h"
#include "game/saving/data_wrappers.h"
#include "platform/utils/device_utils.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/local_storage_config.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {

GameTest::GameTest() {
  game::RegisterComponents(engine::TypeRegistry::Instance());
  engine::Resources::Mount();
  StartServices();
  constexpr int kBackups = 2;
  _storage = std::make_shared<storage::LocalStorage>(storage::LocalStorageConfig(kBackups),
                                                     core::ProjectContext::GetInstance<platform::IZorUtils>());
}

GameTest::~GameTest() {
  // Ends the writes while the storage and the services still exist.
  FinishWrites();
}

void GameTest::Launch(const std::string& installVersion) {
  if (!installVersion.empty()) {
    // Written before the services are built, so that they find the version on their first read.
    const auto profile = game::UserProfileDataWrapper::CreateWrapper(*_storage);
    profile->Data()->InstallVersion = installVersion;
    profile->Write();
  }
  Relaunch();
}

void GameTest::Relaunch() {
  FinishWrites();
  // emplace destroys the old services before it builds the new ones, so the two never overlap.
  _services.emplace(_storage);
}

void GameTest::FinishWrites() {
  base::WaitForAllTasks();
}

std::vector<std::string> GameTest::Problems() {
  // Gives failures that are still to be reported the frames to arrive.
  RunFrames();
  std::vector<std::string> problems;
  for (const AnalyticsEvent& report : HandledExceptions()) {
    problems.push_back(base::Join({report["module"], report["source"], report["reason"], report["object"]}, " "));
  }
  return problems;
}

}  // namespace tessaly::test
