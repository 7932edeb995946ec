// The events framework on the replies of its backend, with the preparation event plugged in as the game plugs it: the
// master config with each event's specific data, the CDN list and the event's packages, among them the levels package
// with its balance. After a start on spoiled replies the next start reads what that one stored, with the backend
// silent, and its next session goes on from there on the true replies.

#include "awards/core/awards_manager.h"
#include "awards/register_components.h"
#include "base/files.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/di/project_context.h"
#include "core/utils/application_utils.h"
#include "engine/assets/resources.h"
#include "engine/device/system_defaults.h"
#include "engine/scene/type_registry.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "events/register_components.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "fuzz/support/tampering_server.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/utils/device_utils.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/controller/i_event_preparation_adapter.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/register_components.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/register_components.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/local_storage_config.h"
#include "support/awards/awards_services.h"
#include "support/events/events_framework_test.h"
#include "support/platform/analytics_events.h"
#include "support/presentation/texts.h"
#include "ui/register_components.h"

namespace tessaly::fuzz {
namespace {

/// As the game's: no VIP mode.
class Adapter final : public preparation_event::IEventPreparationAdapter {
 public:
  bool SupportsVipMode() const override { return false; }
  void OnVipModeExtraTimeIsOver(std::uint32_t) override {}
};

struct Client : test::EventsFrameworkTest {
  Client() {
    presentation::RegisterComponents(engine::TypeRegistry::Instance());
    awards::RegisterComponents(engine::TypeRegistry::Instance());
    ui::RegisterComponents(engine::TypeRegistry::Instance());
    events::RegisterComponents(engine::TypeRegistry::Instance());
    preparation_event::RegisterComponents(engine::TypeRegistry::Instance());
    engine::Resources::Mount();
    texts.emplace().BindIn(Context());
    // What a run reads of a bundle stays for the application's run, and here every input is several runs: with the
    // pixels of each picture decoded, memory would run out before the fuzzer does. The smallest picture does.
    const std::string picture = SmallestPicture();
    const base::Path served = engine::DefaultContentFolder() / "server/events/packages";
    for (const base::Path& bundle : base::ListFiles(served)) {
      if (bundle.extension() != ".bundle") continue;
      ServePackage(bundle.filename().string(), base::AsText(WithPicture(base::ReadFile(bundle), picture)));
    }
    // A player far enough into the game for the event to start.
    levels->Completed = 200;
  }

  /// A new run of the application over what the last one stored.
  void Launch() {
    // The old root goes first, so that the new one is the process's.
    controller.reset();
    preparation.reset();
    // The native services are the process's; the rest is made anew with each run.
    if (!_firstRecord) {
      _firstRecord = Managers();
    } else {
      backend.Install();
    }
    auto managers = std::make_shared<events::EventsControllerInitializationManagers>(*_firstRecord);
    managers->ZNetwork = std::make_shared<net::ZNetwork>();
    managers->Awards = std::make_shared<awards::AwardsManager>();
    // The events claim their awards, and ask for their pictures.
    const auto json = std::make_shared<core::DotNetJsonProvider>();
    managers->Awards->Init({.DataProvider = std::make_shared<core::PlayerPrefsDataProvider>(json),
                            .JsonProvider = json,
                            .ZorAppController = app,
                            .AwardsAdapterSounds = awardsHost,
                            .AdapterChallenges = awardsHost,
                            .Network = managers->ZNetwork,
                            .LocalizationController = presentation::LocalizationControllerBase::Instance(),
                            .AbController = managers->AbController},
                           &test::AwardsServices::Settings());
    preparation = std::make_shared<preparation_event::EventPreparationController>(
        std::make_shared<Adapter>(), app, managers->ConfigController,
        std::make_shared<storage::LocalStorage>(storage::LocalStorageConfig(2),
                                                core::ProjectContext::TryGetInstance<platform::IZorUtils>()),
        base::Ref<preparation_event::EventPreparationSoundsSettings>{}, std::vector<int>{0, 3},
        preparation_event::GameModesByLevelsMode{}, preparation_event::GameModesByLevelsMode{}, true);
    managers->EventTypeControllers = std::vector<std::shared_ptr<events::IEventTypeController>>{preparation};
    Start(managers);
  }

  /// A first start on an empty data folder, with the replies of `server` as they stand.
  void StartAfresh(const std::function<void()>& beforeStart) {
    controller.reset();
    preparation.reset();
    base::RemoveFolder(core::ApplicationUtils::OpsSaveDirectory());
    base::RemoveFolder(core::ApplicationUtils::OpsResources());
    Launch();
    // Replies are served from the next frame on.
    beforeStart();
    Settle();
    Look();
  }

  void Settle() { RunSeconds(5); }

  /// What the menu and the event screen ask of the event.
  void Look() {
    if (!controller || !preparation) return;
    if (const auto& config = controller->MasterConfig()) config->CurrentMasterConfig();
    if (auto* api = controller->PublicApi().get()) api->Events.GetNotifications();
    for (const auto& info : preparation->Processor().GetEventsInfos()) (void)info;
    for (const auto& event : preparation->Processor().Events()) {
      event->State();
      event->SegmentBalance();
      event->CurrentLevelIndex();
      event->Stage();
      event->CurrentLevelDifficulty();
      event->CanShowBanner();
      event->CanShowWidget();
    }
    RunFrames(2);
  }

  /// The number of events that the preparation type runs.
  std::size_t Events() const { return preparation ? preparation->Processor().Events().size() : 0; }

  std::shared_ptr<preparation_event::EventPreparationController> preparation;
  int session = 1;
  /// The game's texts, to which the event adds those of its packages.
  std::optional<test::Texts> texts;
  std::shared_ptr<test::FakeAwardsHost> awardsHost = std::make_shared<test::FakeAwardsHost>();
  TamperingServer server{
      backend,
      {"/events/api/v2/event_core", "/events/api/v2/coord", "_levels", "_resources", "_banner", "_localization"}};

 private:
  std::shared_ptr<events::EventsControllerInitializationManagers> _firstRecord;
};

}  // namespace

Seeds MakeSeeds() {
  auto& client = Running<Client>();
  Seeds seeds;
  client.StartAfresh([&] { client.server.Record(seeds); });
  Check(client.Events() > 0, "the true replies give the preparation type its events");
  Check(seeds.size() >= 3, "the true replies are the master config, the CDN list and the packages");
  // What each input goes through after its spoiled start.
  client.backend.SetDown(true);
  client.Launch();
  client.Settle();
  Check(client.Events() > 0, "a start offline runs the stored events");
  client.backend.SetDown(false);
  const int asked = client.backend.CountCalls("/events/api/v2/event_core");
  client.app->StartSession(++client.session);
  client.Settle();
  Check(client.backend.CountCalls("/events/api/v2/event_core") > asked, "a new session asks for the config again");
  Check(std::ranges::none_of(seeds, [](const base::Bytes& seed) { return seed.size() > 128 << 10; }),
        "the packages served are small");
  return seeds;
}

void Fuzz(base::ByteView input) {
  auto& client = Running<Client>();
  // What the runs report is kept for tests to read, and would pile up over the inputs.
  test::ClearAnalyticsEvents();
  client.StartAfresh([&] { client.server.Tamper(input); });
  // The next start reads the stored config first: offline, it is all there is. Back online, the next session asks the
  // backend again, and the true replies go on over what the spoiled ones left.
  client.backend.SetDown(true);
  client.Launch();
  client.Settle();
  client.Look();
  client.backend.SetDown(false);
  client.app->StartSession(++client.session);
  client.Settle();
  client.Look();
}

}  // namespace tessaly::fuzz
