/*
 * Sets up the events framework against the test backend and the fixture's fakes. The constructor
 * makes the settings, `Managers` starts the services and gathers everything into one record, and
 * `Start` hands that record to a new controller. The record shares the fakes and settings with the
 * fixture, so a test can still reach them through its members afterwards.
 */
#include "support/events/events_framework_test.h"

#include "awards/core/awards_manager.h"
#include "base/fields.h"
#include "base/files.h"
#include "base/json.h"
#include "engine/scene/asset.h"
#include "events/framework/paths/path_files_utils.h"
#include "events/framework/settings/event_core_settings.h"
#include "events/framework/settings/event_core_settings_network.h"
#include "events/framework/settings/event_core_settings_scene.h"
#include "net/http/backend_address.h"
#include "net/queue/z_network.h"
#include "platform/config/ab_controller.h"
#include "platform/config/config_controller.h"
#include "platform/support/support_desk.h"
#include "platform/utils/device_utils.h"

namespace tessaly::test {

namespace {

// Fills a new asset's fields from JSON. The read context is empty, so the JSON can name no assets.
template <class T>
base::Ref<T> AssetFromJson(std::string_view json) {
  const auto asset = engine::CreateAsset<T>();
  base::ReadContext context;
  base::FromValue(base::ParseJson(json), *asset, context);
  return asset;
}

}  // namespace

EventsFrameworkTest::EventsFrameworkTest() {
  // Only the two release URLs are given; the other fields keep what `CreateAsset` gives them. The
  // `{backend}` in them is left as it stands here.
  const auto network = AssetFromJson<events::EventCoreSettingsNetworkScriptable>(
      R"({"configUrlRelease": "{backend}/events/api/v2/event_core", "cdnUrlRelease": "{backend}/events/api/v2/coord"})");
  settings = engine::CreateAsset<events::EventCoreSettingsScriptable>();
  settings->Network = network;
  settings->Scene = engine::CreateAsset<events::EventCoreSettingsSceneScriptable>();
  settings->Ui = engine::CreateAsset<events::EventCoreSettingsUiScriptable>();
}

// Has effects beyond the record: it starts the services, installs the backend and sets the
// backend's address. The services are started before the lookups in `ProjectContext` below. The
// network queue and the awards manager are new on each call, while the fakes are the same ones.
std::shared_ptr<events::EventsControllerInitializationManagers> EventsFrameworkTest::Managers() {
  StartServices();
  backend.Install();
  net::BackendAddress::Set(TestBackend::kAddress);
  auto managers = std::make_shared<events::EventsControllerInitializationManagers>();
  // The framework takes a list of event types; the test's one type is all that it gets.
  managers->EventTypeControllers = std::vector<std::shared_ptr<events::IEventTypeController>>{type};
  managers->Settings = settings;
  managers->AdapterUi = ui;
  managers->AdapterLevels = levels;
  managers->AdapterTutorial = tutorial;
  managers->AdapterBanner = banner;
  managers->AdapterRewards = rewards;
  managers->AppController = app;
  managers->ConfigController = core::ProjectContext::TryGetInstance<platform::IConfigController>();
  managers->AbController = core::ProjectContext::TryGetInstance<platform::IZorAbController>();
  managers->ZorUtils = core::ProjectContext::TryGetInstance<platform::IZorUtils>();
  managers->ZNetwork = std::make_shared<net::ZNetwork>();
  managers->Zendesk = core::ProjectContext::TryGetInstance<platform::IZorZendesk>();
  managers->Awards = std::make_shared<awards::AwardsManager>();
  return managers;
}

void EventsFrameworkTest::Start(std::shared_ptr<events::EventsControllerInitializationManagers> managers) {
  // A record passed in skips `Managers()` and its effects, so a test that wants to change an entry
  // calls `Managers()` itself, changes the record and passes it on.
  if (!managers) managers = Managers();
  // The member is set before `Initialize` runs, so `controller` is already there for code called
  // during it.
  controller = std::make_shared<events::EventsController>();
  controller->Initialize(std::move(managers), ApplicationEventsServices());
}

void EventsFrameworkTest::Settle() {
  // A fixed number of frames; the backend is not asked whether it has finished.
  RunFrames(30);
}

std::size_t EventsFrameworkTest::ServePackage(const std::string& name, std::string_view content) {
  base::ReplaceFile(backend.DataFolder() / "events/packages" / name, content);
  // The size is in bytes, not characters: "é" in UTF-8 counts as 2.
  return content.size();
}

std::filesystem::path EventsFrameworkTest::FrameworkFile(std::string_view name) {
  return events::PathFilesUtils::GetRootDirectoryDownloadable() / name;
}

}  // namespace tessaly::test
