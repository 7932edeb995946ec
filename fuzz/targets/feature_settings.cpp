// The daily challenge's and the live-ops module's records in the player settings, each read by the class that reads
// it at start, and then asked what the module asks of it. Seeds are the entries that a game at its menu has stored.
// The first byte picks the entry.

#include <set>

#include "base/files.h"
#include "base/tasks.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/device/device.h"
#include "engine/device/player_settings.h"
#include "engine/scene/main_thread.h"
#include "fuzz/support/reports.h"
#include "fuzz/support/running.h"
#include "fuzz/support/target.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/model/live_ops_event_progress.h"
#include "liveops/model/live_ops_level_progress.h"
#include "liveops/packs/cache_manager.h"
#include "shell/features/live_ops/live_ops_progress_collection.h"
#include "support/app/app_test.h"

namespace tessaly::fuzz {
namespace {

namespace dc = daily_challenge;
namespace lo = liveops;
using base::DateTime;

/// The game at its menu, its features' records written. The readers below use a store of their own.
struct Menu : test::AppTest {
  Menu() {
    BootToMenu(30);
    DropReports();
  }

  std::shared_ptr<core::IDataProvider> store =
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
  std::shared_ptr<const dc::DailyChallengeSettings> settings = std::make_shared<dc::DailyChallengeSettings>();
};

/// Every month from the first that the calendar offers to the present one, as the calendar asks for them.
void LookAtMonths(dc::DailyChallengeDataController& data) {
  const DateTime today = dc::DailyChallengeTimeManager::Today();
  DateTime month = data.FirstMonthData();
  for (int shown = 0; shown < 48 && month <= today; ++shown, month = month.AddMonths(1)) {
    data.GetProgressForMonth(month);
    data.GetCompletedDaysForMonth(month);
  }
  data.GetProgressForDay(today);
  data.GetAllMonthProgress();
  data.GetAvailableDays();
  data.GetCompletedCupsCount();
  data.GetCompletedMonthsDates();
}

template <class Progress>
void LookAtStages(lo::ILiveOpsProgressCollection& collection, std::string_view id) {
  std::optional<Progress> progress;
  if (!Accepts([&] { progress = collection.GetProgress<Progress>(id); }) || !progress) return;
  progress->GetStagesCount();
  progress->GetIncompleteCount();
  progress->GetFirstIncompleteLevel();
  progress->GetLastCompleteLevel();
  progress->GetLevelsWithAward();
  Progress copy = *progress;
  copy.ResetProgressForIncompleteLevels();
  progress->Merge(&copy);
}

struct Entry {
  std::string key;
  void (*read)(Menu& menu);
};

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {"DailyChallenge_Data",
       [](Menu& menu) {
         const auto data = std::make_shared<dc::DailyChallengeDataController>(menu.settings, menu.store);
         LookAtMonths(*data);
       }},
      {dc::DailyChallengeCacheManager::kDataKey,
       [](Menu& menu) {
         const auto data = std::make_shared<dc::DailyChallengeDataController>(menu.settings, menu.store);
         const dc::DailyChallengeCacheManager cache(menu.store, menu.settings, data);
         for (const auto& [key, content] : cache.Data().DailyChallengeContents) {
           cache.IsPackExist(key);
           cache.GetVersion(key);
         }
       }},
      {std::string(lo::LiveOpsSubControllerCommonProgress::kCommonProgressKey),
       [](Menu& menu) {
         lo::LiveOpsSubControllerCommonProgress progress(nullptr);
         progress.Initialize(menu.store, "1.2.0", DateTime(2026, 6, 1), [](const std::string&) {});
         progress.GetFinishedEvents(lo::LiveOpsEventState::Idle);
         progress.GetFinishedEvents(lo::LiveOpsEventState::Won);
         progress.HasNotMissedFinishedEvent();
         progress.IsTutorialCompleted(lo::LiveOpsEventType::map);
         progress.IsEventFinished(progress.CurrentEventId());
       }},
      {std::string(lo::CacheManager::kSaveKey),
       [](Menu& menu) {
         const lo::CacheManager cache(engine::Device::DataFolder() / "fuzzed-packs", menu.store);
         for (const auto& [name, version] : cache.Data().Versions) {
           cache.GetFilePath(name);
           cache.IsResourceExists(name);
         }
       }},
      {"LiveOpsEventProgressLiveOpsProgress_7",
       [](Menu& menu) {
         shell::LiveOpsProgressCollection collection(menu.store);
         Accepts([&] { collection.GetProgress<lo::LiveOpsEventProgress>("7"); });
       }},
      {"MapProgressLiveOpsProgress_7",
       [](Menu& menu) {
         shell::LiveOpsProgressCollection collection(menu.store);
         LookAtStages<lo::MapProgress>(collection, "7");
       }},
      {"LiveOpsPostcardLevelsProgressLiveOpsProgress_7",
       [](Menu& menu) {
         shell::LiveOpsProgressCollection collection(menu.store);
         LookAtStages<lo::LiveOpsPostcardLevelsProgress>(collection, "7");
       }},
  };
  return entries;
}

/// The kind of entry that a stored key is, by its name with the event's id taken off.
std::optional<std::size_t> KindOf(std::string_view key) {
  const std::string_view name = key.substr(0, key.rfind("LiveOpsProgress_"));
  for (std::size_t kind = 0; kind < Entries().size(); ++kind) {
    const std::string& known = Entries()[kind].key;
    if (known == key || (name != key && known.starts_with(name) && known.ends_with("LiveOpsProgress_7"))) return kind;
  }
  return std::nullopt;
}

}  // namespace

Seeds MakeSeeds() {
  Running<Menu>().RunSeconds(10);
  engine::PlayerSettings::Save();
  // Every copy of the settings, for the earlier states of the records too.
  std::set<base::Bytes> seeds;
  for (const base::Path& file : base::ListFiles(engine::Device::DataFolder())) {
    if (!file.filename().native().starts_with("settings.json_back")) continue;
    for (const auto& [key, text] : engine::PlayerSettings::FromText(base::ReadTextFile(file))) {
      if (const auto kind = KindOf(key)) seeds.insert(WithChoice(*kind, base::AsBytes(text)));
    }
  }
  Check(seeds.size() >= 5, "the game stores the features' progress");
  return {seeds.begin(), seeds.end()};
}

void Fuzz(base::ByteView input) {
  Menu& menu = Running<Menu>();
  const Entry& entry = Entries()[TakeChoice(input, Entries().size())];
  menu.store->DeleteAll();
  menu.store->SetValue(entry.key, std::string(base::AsText(input)));
  // A reader may refuse a record by throwing, as the module's start catches it.
  Accepts<base::Error>([&] { entry.read(menu); });
  // The reports that the readers queued for the main thread, and what they set aside.
  base::WaitForAllTasks();
  engine::MainThread::RunQueued();
  base::RemoveFile(engine::Device::DataFolder() / "settings.set_aside.json");
}

}  // namespace tessaly::fuzz
