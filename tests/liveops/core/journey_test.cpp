#include <gmock/gmock.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <set>

#include "base/files.h"
#include "core/utils/application_utils.h"
#include "engine/device/device.h"
#include "engine/device/system_defaults.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_config_controller.h"
#include "liveops/core/live_ops_events_prepare.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/packs/cache_manager.h"
#include "liveops/packs/level_pack_needs.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "net/packages/package_contents.h"
#include "support/liveops/live_ops_test.h"
#include "support/net/renamed_in_package.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using testing::Contains;
using testing::Not;

/// The backend's week of the test clock, 15 June 2026, is its 128th from 1 January 2024.
constexpr std::int32_t kMapEvent = 10000 + 2 * 128;
/// Each week's events have a level pack of their own, under the event's id.
const std::string kMapLevels = "LevelsPack/" + std::to_string(kMapEvent) + ".zvr";

std::filesystem::path CachedFile(std::string_view name) {
  return LiveOpsResourceManager::CacheRoot() / name;
}

/// Changes each event of the stored config, as damage on the disk would.
void ChangeStoredConfig(core::IDataProvider& store, const std::function<void(LiveOpsEventConfig&)>& change) {
  auto stored = store.GetValue<LiveOpsSubControllerConfigData>(LiveOpsSubControllerConfig::kDataKey);
  for (LiveOpsEventConfig& event : stored.Config.content) change(event);
  store.SetValue(LiveOpsSubControllerConfig::kDataKey, stored);
}

/// The level packs of the map and the postcards, 1 and 2 in an older version's folder.
const std::map<std::int32_t, std::string> kOlderIds = {{kMapEvent, "LevelsPack/1.zvr"},
                                                       {kMapEvent + 1, "LevelsPack/2.zvr"}};

struct LiveOpsJourney : LiveOpsTest {
  /// A folder of a version whose week had its level packs under `kOlderIds`, with one level of the map done. The
  /// postcards' pack gets the map's version where `postcardsPack` says so, and the map's content too where it says so.
  enum class PostcardsPack { AsItWas, OfTheMapsVersion, ACopyOfTheMaps };
  void MakeOlderFolder(PostcardsPack postcardsPack = PostcardsPack::AsItWas) {
    Launch();
    Settle();
    ASSERT_TRUE(Current());
    Current()->SetLevelComplete("m01");
    auto cache = Store()->GetValue<CacheManagerData>(CacheManager::kSaveKey);
    for (const auto& [event, older] : kOlderIds) {
      const std::string current = "LevelsPack/" + std::to_string(event) + ".zvr";
      ASSERT_TRUE(base::FileExists(CachedFile(current))) << current;
      std::filesystem::rename(CachedFile(current), CachedFile(older));
      cache.Versions[older] = cache.Versions.at(current);
      cache.Versions.erase(current);
    }
    if (postcardsPack != PostcardsPack::AsItWas) {
      cache.Versions[kOlderIds.at(kMapEvent + 1)] = cache.Versions.at(kOlderIds.at(kMapEvent));
    }
    if (postcardsPack == PostcardsPack::ACopyOfTheMaps) {
      std::filesystem::copy_file(CachedFile(kOlderIds.at(kMapEvent)), CachedFile(kOlderIds.at(kMapEvent + 1)),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    Store()->SetValue(CacheManager::kSaveKey, cache);
    ChangeStoredConfig(*Store(), [](LiveOpsEventConfig& event) {
      if (event.id != kMapEvent && event.id != kMapEvent + 1) return;
      event.level_pack->id = event.id - kMapEvent + 1;
      event.updated_at = "2026-06-01T00:00:00Z";
    });
    auto config = Store()->GetValue<LiveOpsSubControllerConfigData>(LiveOpsSubControllerConfig::kDataKey);
    config.ConfigHash.clear();
    Store()->SetValue(LiveOpsSubControllerConfig::kDataKey, config);
  }

  /// Two starts offline: the map plays from an older pack with the level done, or waits; the older packs stay.
  void ExpectOfflineStarts(const std::vector<bool>& isPlayableAt) {
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    for (const bool isPlayable : isPlayableAt) {
      SCOPED_TRACE(isPlayable ? "playable" : "waits");
      Launch();
      Settle();
      ASSERT_TRUE(Current());
      EXPECT_EQ(Current()->CanShowFullUi(), isPlayable);
      for (const auto& [event, older] : kOlderIds) EXPECT_TRUE(base::FileExists(CachedFile(older))) << older;
      if (isPlayable) {
        EXPECT_EQ(Controller().GetLevelsCount(LiveOpsLevelState::Complete), 1);
        EXPECT_TRUE(Controller().GetLevelString("m07")->find("m07") != std::string::npos);
      }
    }
  }
};

TEST_F(LiveOpsJourney, AFreshStartDownloadsThePacksAndKeepsTheConfigWithItsTag) {
  Launch();
  Settle();

  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->Id(), kMapEvent);
  EXPECT_EQ(Current()->State(), LiveOpsEventState::Started);
  EXPECT_TRUE(Current()->CanShowFullUi());
  for (const std::string_view file : {"Banner/31", "ResourcePack/11", "Localization/21", kMapLevels.c_str()}) {
    EXPECT_TRUE(base::FileExists(CachedFile(file))) << file;
  }
  const auto stored = Store()->GetValue<LiveOpsSubControllerConfigData>(LiveOpsSubControllerConfig::kDataKey);
  EXPECT_FALSE(stored.ConfigHash.empty());
  EXPECT_TRUE(stored.Config.Find(kMapEvent));
  EXPECT_EQ(Controller().GetTotalLevelsCount(), 15);
  EXPECT_EQ(Controller().GetFromLevelsPack<LiveOpsSequence>().Levels.size(), 15u);
  EXPECT_TRUE(Controller().GetLevelString("m07")->find("m07") != std::string::npos);
  // As for an event that shows its levels' previews, whose pack states them.
  Controller().ResourceManager()->Cache().ExpectPreviews(kMapLevels);
  EXPECT_TRUE(Controller().ResourceManager()->LoadLevelPreviewZvrSprite("m07", kMapEvent));
  int mapPacks = 0;
  for (const AnalyticsEvent& event : AnalyticsEvents("liveops_package_download_success")) {
    mapPacks += event["uid"] == std::to_string(kMapEvent);
  }
  EXPECT_EQ(mapPacks, 4);
  EXPECT_EQ(uiAdapter->readyToShow, 1);
}

TEST_F(LiveOpsJourney, ASecondStartRestoresTheEventAndDownloadsNothing) {
  Launch();
  Settle();
  Controller().CurrentEvent()->SetLevelComplete("m01");

  Launch();
  ClearAnalyticsEvents();
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->Id(), kMapEvent);
  EXPECT_THAT(AnalyticsNames(), Not(Contains("liveops_package_download_success")));
  EXPECT_EQ(Controller().GetLevelsCount(LiveOpsLevelState::Complete), 1);
  EXPECT_EQ(Controller().GetLevel("m02")->State, LiveOpsLevelState::Unlocked);
}

TEST_F(LiveOpsJourney, WithTheFirstCdnFailingThePacksComeFromTheSecond) {
  SetFailures("/liveops/cdn/a/* status 404\n");
  Launch();
  // One failed request, then the retry after 30 s on the next base.
  Settle(45);

  ASSERT_TRUE(Current());
  EXPECT_TRUE(Current()->CanShowFullUi());
  EXPECT_EQ(Store()->GetValue<ResourceManagerData>(LiveOpsResourceManager::kDataKey).CdnIndex, 1);
  EXPECT_THAT(AnalyticsNames(), Contains("liveops_download_error"));
}

TEST_F(LiveOpsJourney, ANewerPackWaitsBesideTheOldOneAndIsInstalledAtTheNextStart) {
  Launch();
  Settle();
  const auto version = [&] {
    return Controller().ResourceManager()->GetResourceVersion({LiveOpsResourceType::Banner, 31});
  };
  const std::optional<std::string> first = version();
  ASSERT_TRUE(first);

  // The backend serves a newer file of the same pack, with a later stamp.
  const std::filesystem::path served = backend.DataFolder() / "liveops" / "map_banner.bundle";
  std::filesystem::create_directories(served.parent_path());
  std::filesystem::copy_file(engine::DefaultContentFolder() / "server/liveops/map_banner.bundle", served);
  std::filesystem::last_write_time(served, std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
  Launch();
  Settle();
  EXPECT_EQ(version(), first);
  EXPECT_EQ(Controller().ResourceManager()->Cache().Data().PackToUpdates.size(), 1u);

  Launch();
  Settle();
  EXPECT_NE(version(), first);
  EXPECT_TRUE(Controller().ResourceManager()->Cache().Data().PackToUpdates.empty());
  EXPECT_TRUE(Current()->CanShowFullUi());
}

TEST_F(LiveOpsJourney, PacksThatCameShortAreNotKeptAndTheEventShowsOnceTheServerIsWell) {
  SetFailures("/liveops/cdn/* short 100 times 4\n");
  for (int start = 0; start < 3; ++start) {
    Launch();
    Settle();
    ASSERT_TRUE(Current());
    EXPECT_FALSE(Current()->CanShowFullUi());
  }
  for (const auto& [name, version] : Controller().ResourceManager()->Cache().Data().Versions) {
    const auto path = Controller().ResourceManager()->Cache().GetFilePath(name);
    EXPECT_FALSE(path && base::FileExists(*path)) << name << " is kept though it came short";
  }
  EXPECT_THAT(AnalyticsNames(), Contains("liveops_download_error"));

  std::filesystem::remove(backend.DataFolder() / "liveops" / "failures.txt");
  Launch();
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_TRUE(Current()->CanShowFullUi());
}

TEST_F(LiveOpsJourney, APackDamagedOnDiskIsFetchedAgainAtTheNextStart) {
  Launch();
  Settle();
  for (const std::string_view file : {"Banner/31", kMapLevels.c_str()}) {
    const std::filesystem::path path = CachedFile(file);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 100);
  }
  ClearAnalyticsEvents();
  Launch();
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_TRUE(Current()->CanShowFullUi());
  int fetched = 0;
  for (const AnalyticsEvent& event : AnalyticsEvents("liveops_package_download_success")) {
    fetched += event["uid"] == std::to_string(kMapEvent);
  }
  EXPECT_EQ(fetched, 2);
}

// The postcards show each level's preview: their stored level pack is checked at a start for the previews too, as
// when it was kept, though the start checks it before the event's packs are queued. One whose preview went is fetched
// again.
TEST_F(LiveOpsJourney, APreviewingEventsPackThatLostAPreviewOnDiskIsFetchedAgainAtTheNextStart) {
  Launch();
  Settle();
  const std::filesystem::path path = CachedFile("LevelsPack/" + std::to_string(kMapEvent + 1) + ".zvr");
  ASSERT_TRUE(base::FileExists(path));
  const net::TextKeys stated = net::StatedNames(path, net::PackageForm::Zvr, LevelPackNeeds(true));
  const auto preview =
      std::ranges::find_if(stated, [](const std::string& name) { return name.starts_with("preview/"); });
  ASSERT_NE(preview, stated.end());
  base::ReplaceFile(path, RenamedResource(base::ReadFile(path), *preview));
  ASSERT_FALSE(net::PackageHolds(path, net::PackageForm::Zvr, LevelPackNeeds(true)));

  Launch();
  Settle();
  EXPECT_TRUE(net::PackageHolds(path, net::PackageForm::Zvr, LevelPackNeeds(true))) << *preview;
}

TEST_F(LiveOpsJourney, OfflineAfterAnOnlineRunTheCachedEventStillPlays) {
  Launch();
  Settle();
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  backend.SetDown(true);
  Launch();
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->Id(), kMapEvent);
  EXPECT_TRUE(Current()->CanShowFullUi());
  Current()->SetLevelComplete("m01");
  EXPECT_EQ(Controller().GetLevelsCount(LiveOpsLevelState::Complete), 1);
}

// A folder of a version whose week had its level packs under other ids, 1 and 2: this version's config names its own,
// which cannot come while the device is offline. The packs in the folder, the postcards' too, whose event is not the
// current one, stay until the ones that replace them are stored, and go once they are. Meanwhile the map plays from
// the one its progress was built from, and keeps what the player did: online, the new pack comes in and is played in
// that run, with the levels done.
TEST_F(LiveOpsJourney, APackThatNoEventNeedsStaysAndPlaysUntilItsReplacementIsStored) {
  MakeOlderFolder();
  const std::map<std::int32_t, std::string>& olderIds = kOlderIds;
  const auto isKept = [&](std::int32_t event) {
    const std::string& older = olderIds.at(event);
    return base::FileExists(CachedFile(older)) && Controller().ResourceManager()->Cache().IsResourceExists(older);
  };

  struct Start {
    const char* name;
    bool isOnline;
    /// Whether the map's own pack is stored when the start has settled, and whether it is the one read.
    bool isStored;
    bool readsOwn;
    /// A level that the player completes in this run.
    const char* plays;
  };
  const Start starts[] = {
      {"offline, first start", false, false, false, "m02"},
      {"offline, second start", false, false, false, "m03"},
      {"offline, third start", false, false, false, nullptr},
      {"online: stored and read in that run", true, true, true, "m04"},
      {"online again", true, true, true, nullptr},
  };
  int done = 1;
  for (const Start& start : starts) {
    SCOPED_TRACE(start.name);
    engine::Device::SetReachability(start.isOnline ? engine::NetworkReachability::LocalNetwork
                                                   : engine::NetworkReachability::NotReachable);
    Launch();
    Settle();
    ASSERT_TRUE(Current());
    ASSERT_EQ(Current()->Config().level_pack->id, kMapEvent) << "the server's config is taken";
    EXPECT_EQ(Controller().ResourceManager()->Cache().IsResourceExists(kMapLevels), start.isStored);
    EXPECT_EQ(Controller().ResourceManager()->GetResourceFile(kMapEvent, LiveOpsResourceType::LevelsPack),
              CachedFile(start.readsOwn ? kMapLevels : olderIds.at(kMapEvent)));
    EXPECT_EQ(isKept(kMapEvent), !start.readsOwn) << "the map's older pack stays while it is read";
    EXPECT_EQ(isKept(kMapEvent + 1), !start.isStored) << "the postcards' stays until its replacement is in";

    EXPECT_TRUE(Current()->CanShowFullUi());
    EXPECT_TRUE(Controller().OpenLiveOpsFromBanner());
    Controller().HideAllLiveOpsUi();
    EXPECT_EQ(Controller().GetTotalLevelsCount(), 15);
    EXPECT_TRUE(Controller().GetLevelString("m07")->find("m07") != std::string::npos);
    EXPECT_EQ(Controller().GetLevelsCount(LiveOpsLevelState::Complete), done) << "nothing is lost";
    if (start.plays) {
      Current()->SetLevelComplete(start.plays);
      EXPECT_EQ(Controller().GetLevelsCount(LiveOpsLevelState::Complete), ++done);
    }
  }
  for (const auto& [event, older] : olderIds) {
    EXPECT_FALSE(base::FileExists(CachedFile(older))) << older;
    EXPECT_FALSE(Controller().ResourceManager()->Cache().IsResourceExists(older)) << older;
  }
}

// Older level packs of one version: the one that the map's progress was built from is told by its levels.
TEST_F(LiveOpsJourney, OlderLevelPacksOfOneVersionAreToldApartByTheProgressLevels) {
  MakeOlderFolder(PostcardsPack::OfTheMapsVersion);
  ExpectOfflineStarts({true, true, true});
}

// Where the levels do not tell either, nothing is guessed. At the first start the map goes on with the pack it was
// checked with, which its config named until then; from the next it waits for its own, and the older ones stay.
TEST_F(LiveOpsJourney, OlderLevelPacksThatNothingTellsApartAreKeptButNotRead) {
  MakeOlderFolder(PostcardsPack::ACopyOfTheMaps);
  ExpectOfflineStarts({true, false, false});
}

// A pack whose keep fails, as a move refused by the disk, is reported, neither announced nor counted a success, and
// fetched again on the retry schedule.
TEST_F(LiveOpsJourney, APackThatCannotBeKeptIsReportedNotAnnouncedAndFetchedAgain) {
  std::atomic<bool> refused = true;
  base::SetFileFaultHook([&refused](base::FileOperation operation, const base::Path& path) {
    // The move from its pending name into place; the download's own writes go through files of other names.
    const bool isKeep = operation == base::FileOperation::Rename && path.filename().string().starts_with("31_");
    return refused && isKeep ? EIO : 0;
  });
  Launch();
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_FALSE(Current()->PackagesValidation().IsPackageDownloadedBanner());
  EXPECT_FALSE(Controller().ResourceManager()->GetResourceVersion({LiveOpsResourceType::Banner, 31}));
  for (const AnalyticsEvent& event : AnalyticsEvents("liveops_package_download_success")) {
    EXPECT_NE(event["category"], "banner");
  }
  const auto errors = AnalyticsEvents("liveops_download_error");
  EXPECT_TRUE(std::ranges::any_of(errors, [](const AnalyticsEvent& event) {
    return event["message"].find("could not be kept") != std::string::npos;
  }));

  refused = false;
  Settle(35);
  base::SetFileFaultHook({});
  EXPECT_TRUE(Current()->PackagesValidation().IsPackageDownloadedBanner());
  EXPECT_TRUE(Current()->CanShowFullUi());
}

// A pack that reads whole but holds no pack of its event fails its check: it is not kept under its version, so that
// the server's next file of it is fetched whatever its stamp.
TEST_F(LiveOpsJourney, APackThatIsNoPackOfItsEventIsForgottenAndFetchedAgain) {
  const std::filesystem::path served = backend.DataFolder() / "liveops" / "map_resources.bundle";
  std::filesystem::create_directories(served.parent_path());
  std::filesystem::copy_file(engine::DefaultContentFolder() / "server/liveops/localization.bundle", served);
  Launch();
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_FALSE(Current()->CanShowFullUi());
  EXPECT_FALSE(Controller().ResourceManager()->GetResourceVersion({LiveOpsResourceType::ResourcePack, 11}));
  EXPECT_FALSE(base::FileExists(CachedFile("ResourcePack/11")));

  std::filesystem::remove(served);
  Launch();
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_TRUE(Current()->CanShowFullUi());
}

// The stored config damaged where its versions are not: a pack's address. The server's config of the same versions
// takes its place, and the pack is fetched from the right address in that same session.
TEST_F(LiveOpsJourney, AStoredConfigDamagedBesideItsVersionsGivesWayToTheServersCopy) {
  Launch();
  Settle();
  ChangeStoredConfig(*Store(), [](LiveOpsEventConfig& event) {
    if (event.seasonal_type == 0) event.level_pack->url = "nowhere.zvr";
  });
  std::filesystem::remove(CachedFile(kMapLevels));

  Launch();
  Settle();
  const auto now = Store()->GetValue<LiveOpsSubControllerConfigData>(LiveOpsSubControllerConfig::kDataKey);
  for (const LiveOpsEventConfig& event : now.Config.content) {
    if (event.seasonal_type == 0) {
      EXPECT_NE(event.level_pack->url, "nowhere.zvr");
    }
  }
  ASSERT_TRUE(Current());
  EXPECT_TRUE(Current()->CanShowFullUi());
}

TEST_F(LiveOpsJourney, ABrokenStoredConfigStillStartsAndReportsOnlyThoseEvents) {
  Launch();
  Settle();
  ChangeStoredConfig(*Store(), [](LiveOpsEventConfig& event) {
    if (event.seasonal_type == 0) (*event.conditions)["levels_need"] = "ten";
    if (event.seasonal_type == 1) event.level_pack->updated_at = "yesterday";
  });
  SetFailures("/liveops/api/v1/event status 500\n");
  ClearAnalyticsEvents();

  Launch();
  Settle();
  EXPECT_EQ(Controller().InitializationState(), ProcessState::Complete);
  EXPECT_FALSE(Current());
  std::set<std::string> errors;
  for (const AnalyticsEvent& event : AnalyticsEvents("liveops_validation_error")) errors.insert(event["message"]);
  EXPECT_THAT(errors, testing::ElementsAre("level_pack", "levels_need"));
}

TEST_F(LiveOpsJourney, AnEventPastItsFinishIsRecordedAndTheNextOneChosen) {
  Launch();
  Settle();
  ASSERT_EQ(Current()->Id(), kMapEvent);
  Current()->SetLevelComplete("m01");

  // Nine days on: this week's events have run out, and the next week's map is on.
  Clock().SetWall(Clock().Wall() + std::chrono::hours(24 * 9));
  Launch();
  Settle();
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->Id(), kMapEvent + 2);
  const auto& finished = Controller().CommonProgress()->Record().FinishedEvents;
  const auto state = [&](std::int32_t id) {
    const auto found = std::ranges::find(finished, id, &LiveOpsFinishedEvent::Id);
    return found == finished.end() ? LiveOpsEventState::Idle : found->State;
  };
  EXPECT_EQ(state(kMapEvent), LiveOpsEventState::Lost);
  EXPECT_EQ(state(kMapEvent + 1), LiveOpsEventState::Missed);
}

TEST_F(LiveOpsJourney, LongDurationsAndTheTwoDaysAfterThemAddUpWithoutWrapping) {
  Launch();
  Settle();
  LiveOpsEventConfig entry = Current()->Config();
  entry.duration = std::numeric_limits<std::int32_t>::max();
  std::optional<LiveOpsEventProgress> progress = LiveOpsEventProgress::GetStartProgress(entry.id);
  progress->State = LiveOpsEventState::Started;
  progress->SetCustomValue(progress_keys::BannerShown);
  progress->StartTimeLong = LiveOpsTimeManager::ToLiveOpsLong(LiveOpsTimeManager::Now().AddDays(-30));
  EXPECT_TRUE(Controller().EventsPrepare()->IsEventSelectableByTime(entry, progress));
}

}  // namespace
}  // namespace tessaly::test
