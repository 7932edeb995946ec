/*
 * Starts the daily challenge module on a kept node, with the fixture's recording host, store,
 * settings and windows handed over in one data object. A restart rebuilds what the old application
 * took with it and then goes through the same start. The package log reads the test backend's HTTP
 * calls through a cursor, so each call is reported once at most.
 */
#include "support/daily_challenge/daily_challenge_module_test.h"

#include "base/files.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/di/project_context.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "support/net/test_network.h"

namespace tessaly::test {

DailyChallengeModuleTest::DailyChallengeModuleTest() {
  ConnectTo(backend);
}

daily_challenge::DailyChallengeController& DailyChallengeModuleTest::Start() {
  engine::Node& node = engine::Node::Create("DailyChallengeController");
  node.KeepAcrossScenes();
  _controller = &node.AddComponent<daily_challenge::DailyChallengeController>();
  daily_challenge::DailyChallengeInitializationData data;
  data.AppStateSender = host;
  data.JsonProvider = Json;
  data.DataProvider = Store;
  data.Settings = Settings;
  data.Windows = windows;
  data.AwardsManager = awardsManager;
  data.ZorAppController = core::ProjectContext::TryGetInstance<platform::IZorAppController>();
  data.ZorAbController = core::ProjectContext::TryGetInstance<platform::IZorAbController>();
  data.WindowsManagerTemplate = &engine::Resources::Require<engine::Template>("ui/windows/root");
  data.LocalizationListener = GetTexts().listener;
  data.LocalizationController = GetTexts().controller;
  _controller->Initialize(std::move(data));
  return *_controller;
}

// The order matters: the resources are mounted and the backend is connected in the new application
// before `Start` asks for the windows template. `Settings`, `host` and `windows` are the same
// objects as before, so their records run on across the restart.
daily_challenge::DailyChallengeController& DailyChallengeModuleTest::RestartModule() {
  Restart();
  engine::Resources::Mount();
  ConnectTo(backend);
  // Calls made up to here count as seen, so the next `TakePackageCalls` tells only of the new run.
  _seenCalls = backend.Http().Count();
  Store = std::make_shared<core::PlayerPrefsDataProvider>(Json);
  return Start();
}

// Two frames pass before the first check, so that a download which begins within them is waited
// for too. `Start` must have run, since the controller is read here.
void DailyChallengeModuleTest::Settle(double limit) {
  RunFrames(2);
  RunUntil([this] { return !_controller->ResourceManager()->IsDownloadingContent(); }, limit);
}

void DailyChallengeModuleTest::SetFailures(std::string_view lines) {
  base::CreateFolders(backend.DataFolder() / "dc");
  base::WriteFile(backend.DataFolder() / "dc" / "failures.txt", lines);
}

std::vector<std::string> DailyChallengeModuleTest::TakePackageCalls() {
  std::vector<std::string> calls;
  for (; _seenCalls < backend.Http().Count(); ++_seenCalls) {
    const std::string& url = backend.Http().Call(_seenCalls).url;
    const auto at = url.find("/dc-cdn/");
    if (at == std::string::npos) continue;
    // The 8 is the length of "/dc-cdn/". The search for the next slash begins at index 2 to pass
    // the one after the base's letter: "a/2026-06/x" gives "a/2026-06".
    const std::string rest = url.substr(at + 8);
    calls.push_back(rest.substr(0, rest.find('/', 2)));
  }
  return calls;
}

}  // namespace tessaly::test
