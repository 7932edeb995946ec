/*
 * Sets up the services and the window for a match, and takes a test from a level line to a running
 * game. The data goes by way of the stored match: `StoreMatch` writes the record and the window
 * opened afterwards plays it. `Launch` has to come before anything else, so `StoreMatch` and
 * `ForgetTutorials` call it while there are no services. `Relaunch` swaps the services but keeps
 * the storage object, which carries the saved data over.
 */
#include "support/game_screen/match_test.h"

#include "base/tasks.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "game/register_components.h"
#include "game/rules/active_player_provider.h"
#include "game/saving/data_wrappers.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/pool/game_pool.h"
#include "platform/utils/device_utils.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/local_storage_config.h"
#include "support/game/match_driver.h"
#include "ui/catalogs/ui_scene_settings.h"

namespace tessaly::test {

namespace Resources = engine::Resources;

// The body of a destructor runs before the members are destroyed, so background tasks finish while
// the storage and the services still exist.
MatchTest::~MatchTest() {
  base::WaitForAllTasks();
}

void MatchTest::Launch(const std::string& installVersion) {
  game::RegisterComponents(engine::TypeRegistry::Instance());
  _storage = std::make_shared<storage::LocalStorage>(storage::LocalStorageConfig(2),
                                                     core::ProjectContext::GetInstance<platform::IZorUtils>());
  // The version is written before `Relaunch` creates the services, so that they find it in the
  // profile from the start. An empty version leaves the profile alone.
  if (!installVersion.empty()) {
    const auto profile = game::UserProfileDataWrapper::CreateWrapper(*_storage);
    profile->Data()->InstallVersion = installVersion;
    profile->Write();
  }
  Relaunch();
  MarkTutorials(true);

  auto& pool = engine::Instantiate(Resources::Require<game_screen::GamePool>("game_screen/match/pool"));
  // The pool is bound in the context for later matches, so it has to outlive a change of scene.
  pool.GetNode().KeepAcrossScenes();
  Context().Bind(base::Ref(&pool));
  Context().Bind(std::make_shared<game::ActivePlayerProvider>());

  // The field's template gets the host where the game gives it the shell's view.
  MatchHost& window = Resources::Require<engine::Node>("game_screen/field/window").AddComponent<MatchHost>();
  const base::Ref<ui::UiSceneSettings> catalog = engine::CreateAsset<ui::UiSceneSettings>();
  // Lists the host on the template itself, which lets the windows manager find what to build when
  // `BeginToOpenMatch` asks for a `MatchHost`.
  catalog->Prefabs(false).ViewControllers.push_back(&window);
  Windows().AddUiSceneSettings(catalog);
}

void MatchTest::ForgetTutorials() {
  if (!_services) Launch();
  MarkTutorials(false);
}

void MatchTest::MarkTutorials(bool areDone) {
  auto& profile = Service<game::GameProfileManager>();
  profile.SetIsDefaultTutorialCompleted(areDone);
  profile.SetIsDefaultConstantCapturedTutorialCompleted(areDone);
  profile.SetIsRoundsTutorialCompleted(areDone);
  profile.SetIsNeutralTilesTutorialCompleted(areDone);
}

MatchHost& MatchTest::StartMatch(std::string_view level, game::PlayerId firstPlayer) {
  StoreMatch(level, firstPlayer);
  return OpenStoredMatch();
}

// Any open match is closed before the new record is stored. The returned reference is to the
// service's own record, so changes made through it are there when the window opens.
game::MatchProfileData& MatchTest::StoreMatch(std::string_view level, game::PlayerId firstPlayer) {
  if (!_services) Launch();
  CloseMatch();
  StoreNewMatch(level, firstPlayer);
  return *Service<game::MatchProfileManager>().MatchProfileData();
}

MatchHost& MatchTest::OpenStoredMatch(bool isTutorialLevel) {
  BeginToOpenMatch(isTutorialLevel);
  RunUntil([this] { return _host->IsStarted(); });
  // The host starts its introduction one frame after the game, so these frames carry the test past
  // that point.
  RunFrames(2);
  return *_host;
}

MatchHost& MatchTest::BeginToOpenMatch(bool isTutorialLevel) {
  _host = Windows().Open<MatchHost>(isTutorialLevel, false);
  return *_host;
}

// `CurrentMatch` searches the scene, so the match has to release its pooled objects before the
// window goes. `CloseAll` may already have destroyed the host, hence the second test of `_host`.
void MatchTest::CloseMatch() {
  if (!_host) return;
  CurrentMatch().PoolRelease();
  Windows().CloseAll();
  if (_host) _host->Unload();
  RunFrames();
}

void MatchTest::Relaunch() {
  CloseMatch();
  // Saves still in progress must finish before the services go, or the new ones could miss them.
  // `emplace` destroys the old services before it builds the new ones over the same storage.
  base::WaitForAllTasks();
  _services.emplace(_storage);
}

}  // namespace tessaly::test
