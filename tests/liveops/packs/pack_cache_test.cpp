#include <gmock/gmock.h>

#include "base/files.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "engine/device/device.h"
#include "liveops/packs/cache_manager.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;

class PackCache : public LiveOpsTest {
 protected:
  std::shared_ptr<core::IDataProvider> store =
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
  std::filesystem::path root = LiveOpsResourceManager::CacheRoot();
};

TEST_F(PackCache, OfTwoPendingVersionsTheNewerIsInstalled) {
  CacheManager cache(root, store);
  ASSERT_TRUE(cache.SaveToCache("Banner/3", base::AsBytes("old"), "2026-06-01T00:00:00Z"));
  ASSERT_TRUE(cache.AddToUpdate("Banner/3", base::AsBytes("newer"), "2026-06-02T00:00:00Z"));
  ASSERT_TRUE(cache.AddToUpdate("Banner/3", base::AsBytes("newest"), "2026-06-03T00:00:00Z"));
  ASSERT_EQ(cache.Data().PackToUpdates.size(), 1u);
  EXPECT_FALSE(base::FileExists(root / "Banner/3_2026-06-02T00_00_00Z"));

  // Another run applies what the store remembers.
  CacheManager next(root, store);
  next.ApplyUpdates();
  EXPECT_EQ(base::ReadTextFile(root / "Banner/3"), "newest");
  EXPECT_EQ(next.GetVersion("Banner/3"), "2026-06-03T00:00:00Z");
  EXPECT_TRUE(next.Data().PackToUpdates.empty());
}

TEST_F(PackCache, APendingUpdateWithoutItsFileWaitsAndUnusedPacksGo) {
  CacheManager cache(root, store);
  cache.SaveToCache("ResourcePack/1", base::AsBytes("kept"), "2026-06-01T00:00:00Z");
  cache.AddToUpdate("ResourcePack/1", base::AsBytes("lost"), "2026-06-02T00:00:00Z");
  base::RemoveFile(root / CacheManager::PendingName("ResourcePack/1", "2026-06-02T00:00:00Z"));
  cache.ApplyUpdates();
  EXPECT_EQ(cache.Data().PackToUpdates.size(), 1u);
  EXPECT_EQ(base::ReadTextFile(root / "ResourcePack/1"), "kept");

  cache.SaveToCache("Localization/2", base::AsBytes("texts"), "2026-06-01T00:00:00Z");
  cache.RemoveUnusedCache({"Localization/2"});
  EXPECT_FALSE(base::FileExists(root / "ResourcePack/1"));
  EXPECT_TRUE(cache.Data().PackToUpdates.empty());
  EXPECT_EQ(cache.GetVersion("Localization/2"), "2026-06-01T00:00:00Z");
  // A version whose file is gone is no version: the pack is fetched again as new.
  base::RemoveFile(root / "Localization/2");
  EXPECT_FALSE(cache.GetVersion("Localization/2"));
}

TEST_F(PackCache, AStoredVersionThatDoesNotReadCountsAsNoneAndABadIndexAsTheFirst) {
  store->SetValue(LiveOpsResourceManager::kDataKey,
                  ResourceManagerData{.Cdn = std::vector<std::string>{"http://a/", "http://b/"}, .CdnIndex = 5});
  CacheManager(root, store).SaveToCache("LevelsPack/4.zvr", base::AsBytes("pack"), "last tuesday");
  std::vector<LiveOpsResourceType> available;
  LiveOpsResourceManager resources(store, nullptr, nullptr, nullptr, nullptr, nullptr, {},
                                   [&](EventToDownload&, LiveOpsResourceType type) { available.push_back(type); }, {});
  EXPECT_EQ(resources.Data().CdnIndex, 0);
  EXPECT_EQ(resources.CdnUrl(), "http://a/");

  LiveOpsEventConfig config;
  config.id = 9;
  config.level_pack = LiveOpsConfigResource{.id = 4, .updated_at = "2026-06-01T00:00:00Z", .url = "l.zvr"};
  resources.DownloadDependencies(config, true);
  // Without a backend the queue waits at the pack, which is a first download, not an update of "last tuesday".
  ASSERT_TRUE(resources.CurrentEvent() && resources.CurrentEvent()->Next());
  EXPECT_FALSE(resources.CurrentEvent()->Next()->IsUpdate);
  EXPECT_THAT(available, testing::ElementsAre(LiveOpsResourceType::Banner, LiveOpsResourceType::ResourcePack,
                                              LiveOpsResourceType::Localization));
}

}  // namespace
}  // namespace tessaly::test

namespace tessaly::test {
namespace {

/// A data folder as live-ops wrote it before its packs moved into the package store: two packs, a pending update of
/// one and a write cut short.
constexpr std::pair<const char*, const char*> kStoredBefore[] = {
    {"ZorvaneData/resources/ops/com.zorvane.liveops/Banner/3", R"stored(banner)stored"},
    {"ZorvaneData/resources/ops/com.zorvane.liveops/Banner/3_2026-06-02T00_00_00Z", R"stored(banner, newer)stored"},
    {"ZorvaneData/resources/ops/com.zorvane.liveops/LevelsPack/.5.zvr.tmp", R"stored(half)stored"},
    {"ZorvaneData/resources/ops/com.zorvane.liveops/LevelsPack/4.zvr", R"stored(levels)stored"},
    {"settings.json",
     R"stored({"Zorvane.ResourceManagers.CacheManager":"{\"Versions\":{\"Banner/3\":\"2026-06-01T00:00:00Z\",\"LevelsPack/4.zvr\":\"2026-06-01T00:00:00Z\"},\"PackToUpdates\":[{\"OriginalPackPath\":\"Banner/3\",\"UpdatedPackPath\":\"Banner/3_2026-06-02T00_00_00Z\",\"PackVersion\":\"2026-06-02T00:00:00Z\"}]}"})stored"},
};

TEST_F(PackCache, ADataFolderWrittenBeforeReadsTheSame) {
  Restart();
  for (const auto& [name, content] : kStoredBefore) {
    base::CreateFolders((engine::Device::DataFolder() / name).parent_path());
    base::WriteFile(engine::Device::DataFolder() / name, std::string_view(content));
  }
  liveops::CacheManager cache(root, store);
  EXPECT_EQ(cache.GetVersion("Banner/3"), "2026-06-01T00:00:00Z");
  EXPECT_EQ(cache.GetVersion("LevelsPack/4.zvr"), "2026-06-01T00:00:00Z");
  ASSERT_EQ(cache.Data().PackToUpdates.size(), 1u);
  // Files without an entry are left alone here.
  EXPECT_TRUE(base::FileExists(root / "LevelsPack/.5.zvr.tmp"));

  cache.ApplyUpdates();
  EXPECT_EQ(base::ReadTextFile(root / "Banner/3"), "banner, newer");
  EXPECT_EQ(cache.GetVersion("Banner/3"), "2026-06-02T00:00:00Z");
  EXPECT_TRUE(cache.Data().PackToUpdates.empty());
  EXPECT_EQ(base::ReadTextFile(root / "LevelsPack/4.zvr"), "levels");
}

}  // namespace
}  // namespace tessaly::test
