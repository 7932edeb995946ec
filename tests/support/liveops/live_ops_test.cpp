/*
 * Runs the live-ops module against a test backend, with fakes for parts of the shell. `Launch`
 * connects the network, builds a windows manager and a controller, and hands the controller its
 * data and services. Progress goes through `StoreProgressCollection` into the player prefs, which
 * is how a second `Launch` finds what the first one left. Tests shape a run through `backend`,
 * `sender` and `SetFailures`, and read it back through the fakes and the analytics events.
 */
#include "support/liveops/live_ops_test.h"

#include "storage/zvr/zvr_package_writer.h"

#include "awards/core/awards_manager.h"
#include "awards/register_components.h"
#include "base/files.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/di/project_context.h"
#include "core/json/json_provider.h"
#include "core/timers/wall_clock_timers.h"
#include "core/utils/routine_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "liveops/register_components.h"
#include "net/http/engine_web_request_provider.h"
#include "platform/utils/device_utils.h"
#include "support/net/test_network.h"
#include "support/platform/analytics_events.h"
#include "ui/catalogs/ui_scene_settings.h"

namespace tessaly::test {

// Builds a pack in memory with a sequence of two levels and a hint reward at level 2. Each level
// has an entry named by its `Id` in the sequence; "a" carries a board, while "b" has nothing but
// its id.
base::Bytes PlayableLevelPack() {
  return storage::WriteZvrPackage(
      {{"LiveOpsSequence",
        base::ToBytes(std::string_view(
            R"({"Levels":[{"S":0,"D":1,"Id":"a"},{"S":0,"D":1,"Id":"b"}],"Rewards":[{"type":"Hint","level":2,"value":1}]})"))},
       {"a", base::ToBytes(std::string_view(R"({"Id":"a","Board":"xkolipsogpltietnityomvaeg,,,20,3,0"})"))},
       {"b", base::ToBytes(std::string_view(R"({"Id":"b"})"))}},
      true);
}

// The key is made of the type, a fixed middle and the id: type "Quest" with id "7" gives
// "QuestLiveOpsProgress_7". Reading, writing and deleting must build it alike, or stored progress
// would not be found again.
void StoreProgressCollection::GetValue(std::string_view typeName, std::string_view id, core::DataSlot& value) {
  _store->ReadInto(std::string(typeName) + "LiveOpsProgress_" + std::string(id), value);
}

void StoreProgressCollection::SetValue(std::string_view typeName, std::string_view id, const base::Value& value) {
  _store->SetValue(std::string(typeName) + "LiveOpsProgress_" + std::string(id), value);
}

// The answer tells whether there was anything to delete; an unknown key gives false and leaves the
// store alone.
bool StoreProgressCollection::DeleteValue(std::string_view typeName, std::string_view id) {
  const std::string key = std::string(typeName) + "LiveOpsProgress_" + std::string(id);
  if (!_store->HasKey(key)) return false;
  _store->Delete(key);
  return true;
}

LiveOpsTest::LiveOpsTest() {
  // The module's popups show award pictures.
  awards::RegisterComponents(engine::TypeRegistry::Instance());
  liveops::RegisterComponents(engine::TypeRegistry::Instance());
}

LiveOpsTest::~LiveOpsTest() = default;

void LiveOpsTest::Launch() {
  // A new run of the module, over what the last one stored; the application goes on.
  if (_controller) {
    // The controller is destroyed before the windows manager it was given, and a frame runs before
    // their successors are created.
    _controller->GetNode().DestroyNow();
    _windows->GetNode().DestroyNow();
    RunFrames(1);
  }
  // Connected before the controller exists, so that its first requests already go to the test
  // backend.
  ConnectTo(backend);
  const auto json = std::make_shared<core::DotNetJsonProvider>();
  _store = std::make_shared<core::PlayerPrefsDataProvider>(json);
  // A sender that the test set beforehand, or that the last run used, is kept. The UI adapter is
  // always new, so it starts without anything recorded in an earlier run.
  sender = sender ? sender : std::make_shared<FakeAppStateSender>();
  uiAdapter = std::make_shared<FakeUiAdapter>();

  auto& windows = engine::Instantiate(engine::Resources::Require<ui::WindowsManager>("ui/windows/root"));
  windows.Initialize(engine::CreateAsset<ui::UiSceneSettings>(), GetTexts().listener);
  _windows = &windows;

  _controller = &engine::Instantiate(engine::Resources::Require<liveops::LiveOpsController>("liveops/controller"));
  // `_store` serves twice, as the data provider and underneath the progress collection, so both
  // work on the same stored values.
  liveops::LiveOpsInitializationData data{
      .AbProvider = std::make_shared<NoAbGroups>(),
      .AppStateSender = sender,
      .DataProvider = _store,
      .ZorUtils = core::ProjectContext::GetInstance<platform::IZorUtils>(),
      .JsonProvider = json,
      .WebRequestProvider = std::make_shared<net::EngineWebRequestProvider>(
          base::Ref<engine::Component>(core::RoutineManager::Instance().Get())),
      .LocalizationListener = GetTexts().listener,
      .ProgressCollection = std::make_shared<StoreProgressCollection>(_store),
      .UiAdapter = uiAdapter,
      .WindowsManager = base::Ref<ui::IWindowsManager>(&windows),
  };
  // The kit's services as the shell's facade gives them.
  liveops::LiveOpsServices services = liveops::LiveOpsServices::FromInitializationData(data, _controller);
  // These three replace what `FromInitializationData` chose. They have to be set before
  // `Initialize`, which is given both structures by move.
  services.Timers = core::WallClockTimers::Instance();
  services.Localization = GetTexts().controller;
  services.Awards = awards::AwardsManager::Instance();
  _controller->Initialize(std::move(data), std::move(services));
}

void LiveOpsTest::SetFailures(std::string_view lines) {
  // The file is replaced as a whole, so the lines of an earlier call no longer count.
  base::ReplaceFile(backend.DataFolder() / "liveops" / "failures.txt", lines);
}

// Keeps the order of the events and any repeats, so a test can check how often and in what
// sequence they were sent. An empty prefix matches every event.
std::vector<std::string> LiveOpsTest::AnalyticsNames(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const AnalyticsEvent& event : AnalyticsEvents()) {
    if (event.name.starts_with(prefix)) names.push_back(event.name);
  }
  return names;
}

}  // namespace tessaly::test
