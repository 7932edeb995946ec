// The stored files of the events framework and of the preparation event, each read as a start reads it and asked what
// the event asks of it: the framework's cached master config, and the event type's common file and an event's state,
// config and packages. Seeds are the files of a game at its menu. The first byte picks the file.

#include <set>

#include "base/files.h"
#include "base/tasks.h"
#include "core/di/project_context.h"
#include "core/utils/application_utils.h"
#include "engine/device/device.h"
#include "engine/scene/main_thread.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/records/master_config_ext.h"
#include "events/framework/records/serializers.h"
#include "fuzz/support/reports.h"
#include "fuzz/support/running.h"
#include "fuzz/support/target.h"
#include "preparation_event/data/preparation_data_files.h"
#include "preparation_event/records/master_config_event_ext.h"
#include "support/app/app_test.h"

namespace tessaly::fuzz {
namespace {

namespace pe = preparation_event;

constexpr std::uint32_t kEventId = 7;

struct Menu : test::AppTest {
  Menu() {
    BootToMenu(30);
    DropReports();
  }

  /// Apart from the game's own files.
  static base::Path Root() { return engine::Device::DataFolder() / "fuzzed-preparation"; }
};

void ReadMasterConfig(base::ByteView input) {
  std::shared_ptr<events::MasterConfig> config;
  if (!events::MasterConfigSerializer::TryDeserialize(input, config) || !config) return;
  std::string error;
  if (!events::MasterConfigExt::IsValid(config, error)) return;
  for (const events::MasterConfigEventPtr& event : config->Content) {
    if (!events::MasterConfigEventExt::IsValid(event, error)) continue;
    pe::MasterConfigEventExt::GetSpecificConfig(*event);
    pe::MasterConfigEventExt::IsValid(event.get());
  }
}

struct File {
  /// Relative to the event type's root; empty for the framework's master config.
  std::string path;
  void (*read)(pe::PreparationDataFiles& files, base::ByteView input);
};

const std::vector<File>& Files() {
  static const std::vector<File> files = {
      {"", [](pe::PreparationDataFiles&, base::ByteView input) { ReadMasterConfig(input); }},
      {std::string(pe::EventsDataController::kFileName),
       [](pe::PreparationDataFiles& files, base::ByteView) {
         pe::EventsDataController& common = files.Common();
         common.Version();
         for (const auto& cached : common.CachedEvents()) {
           if (cached) common.IsEventDisappeared(cached->eventId);
         }
         common.GetEvent(kEventId);
       }},
      {"events/7",
       [](pe::PreparationDataFiles& files, base::ByteView) {
         const auto event = files.Event(kEventId);
         event->State();
         event->CurrentLevelId();
         event->CurrentLevelProgress();
         event->Flag(pe::PreparationEventFlags::NeedWidgetAnimation);
       }},
      {"events/event_configs/7",
       [](pe::PreparationDataFiles& files, base::ByteView) {
         if (const auto& config = files.Config(kEventId)->Config()) {
           pe::MasterConfigEventExt::GetSpecificConfig(*config);
           pe::MasterConfigEventExt::IsValid(config.get());
         }
       }},
      {"events/event_packages/7",
       [](pe::PreparationDataFiles& files, base::ByteView) {
         const auto packages = files.Packages(kEventId);
         packages->Packages();
         packages->IsBalanceReady();
       }},
  };
  return files;
}

/// The kind of a file of the game's data folder, by its place.
std::optional<std::size_t> KindOf(const base::Path& file) {
  const std::string name = file.filename();
  if (name == events::SubControllerMasterConfig::kCacheFile) return 0;
  const auto copy = name.rfind("_back");
  if (copy == std::string::npos) return std::nullopt;
  const std::string parent = file.parent_path().filename();
  if (name.starts_with(pe::EventsDataController::kFileName)) return 1;
  if (parent == "events") return 2;
  if (parent == "event_configs") return 3;
  if (parent == "event_packages") return 4;
  return std::nullopt;
}

}  // namespace

Seeds MakeSeeds() {
  Running<Menu>().RunSeconds(10);
  base::WaitForAllTasks();
  std::set<base::Bytes> seeds;
  for (const base::Path& file : base::ListFiles(engine::Device::DataFolder(), base::Depth::Recursive)) {
    if (const auto kind = KindOf(file)) seeds.insert(WithChoice(*kind, base::ReadFile(file)));
  }
  Check(seeds.size() >= 3, "the game stores the events' files");
  return {seeds.begin(), seeds.end()};
}

void Fuzz(base::ByteView input) {
  Running<Menu>();
  const File& file = Files()[TakeChoice(input, Files().size())];
  base::RemoveFolder(Menu::Root());
  if (!file.path.empty()) {
    const base::Path path = Menu::Root() / (file.path + "_back00");
    base::CreateFolders(path.parent_path());
    base::WriteFile(path, input);
  }
  {
    pe::PreparationDataFiles files(core::ProjectContext::GetInstance<storage::LocalStorage>(), Menu::Root(), nullptr);
    file.read(files, input);
  }
  // The reports that the readers queued for the main thread.
  base::WaitForAllTasks();
  engine::MainThread::RunQueued();
}

}  // namespace tessaly::fuzz
