#include <gtest/gtest.h>

#include "base/files.h"
#include "core/data/data_provider.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_zvr_resource_manager.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "engine/device/device.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

class PackageCacheTest : public test::DailyChallengeTest {
 public:
  std::shared_ptr<DailyChallengeCacheManager> Open() {
    store = std::make_shared<DailyChallengeDataController>(Settings, Store);
    return std::make_shared<DailyChallengeCacheManager>(Store, Settings, store);
  }
  static base::Bytes Package(std::string_view name, std::string_view text) {
    return storage::WriteZvrPackage({{std::string(name), base::ToBytes(text)}}, true);
  }
  static DailyChallengeContent Entry(std::string date, std::string version = "v1") {
    return {date, date + "/p.zvr", std::move(version), 202403};
  }

  std::shared_ptr<DailyChallengeDataController> store;
};

TEST_F(PackageCacheTest, AMonthIsItsKeyInTheFolderAndCountsOnlyWithItsEntryAndFile) {
  auto cache = Open();
  ASSERT_TRUE(cache->SaveResource(Package("dc03_2024", "[]"), Entry("3_2024")));
  EXPECT_TRUE(base::FileExists(DailyChallengeCacheManager::SavePath() / "3_2024"));
  EXPECT_TRUE(cache->IsPackExist("3_2024"));
  EXPECT_EQ(cache->GetVersion("3_2024"), "v1");

  base::WriteFile(DailyChallengeCacheManager::SavePath() / "4_2024", std::string_view("stray"));
  EXPECT_FALSE(cache->IsPackExist("4_2024"));
  cache->DeleteResourceFile("3_2024");
  EXPECT_FALSE(cache->IsPackExist("3_2024"));
  EXPECT_TRUE(cache->IsPackContentExist("3_2024"));
  EXPECT_EQ(cache->GetVersion("3_2024"), std::nullopt);
  EXPECT_EQ(DailyChallengeCacheManager::GetPath("/abs/file"), base::Path("/abs/file"));
}

TEST_F(PackageCacheTest, UnusedMonthsAndTheirUpdatesGo) {
  auto cache = Open();
  for (const char* month : {"2_2024", "3_2024", "4_2024"}) cache->SaveResource(Package("x", "x"), Entry(month));
  cache->AddToUpdate(Package("x", "y"), Entry("3_2024", "v2"));
  cache->AddToUpdate(Package("x", "y"), Entry("4_2024", "v2"));
  cache->RemoveUnusedCache({"3_2024"});
  EXPECT_TRUE(cache->IsPackExist("3_2024"));
  EXPECT_TRUE(cache->Data().PacksToUpdates.contains("3_2024"));
  EXPECT_FALSE(cache->IsPackContentExist("2_2024"));
  EXPECT_FALSE(cache->Data().PacksToUpdates.contains("4_2024"));
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath("4_2024_v2")));

  // A pending update for a month without an entry adds it; one whose file went is dropped.
  base::RemoveFile(DailyChallengeCacheManager::GetPath("3_2024_v2"));
  cache->AddToUpdate(Package("x", "z"), Entry("6_2024", "2024-06-01T00:00:00"));
  cache->ApplyPackagesUpdate();
  EXPECT_EQ(cache->GetVersion("3_2024"), "v1");
  EXPECT_EQ(cache->GetVersion("6_2024"), "2024-06-01T00:00:00");
  EXPECT_TRUE(cache->Data().PacksToUpdates.empty());

  DailyChallengeCacheManager::RemoveAllCache(*Store);
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath("3_2024")));
  EXPECT_FALSE(Open()->IsPackContentExist("3_2024"));
}

TEST_F(PackageCacheTest, AtStartTheFilesThatTheIndexDoesNotNameGo) {
  auto cache = Open();
  ASSERT_TRUE(cache->SaveResource(Package("x", "x"), Entry("3_2024")));
  ASSERT_TRUE(cache->AddToUpdate(Package("x", "y"), Entry("3_2024", "v2")));
  // As a kill between a package's write and the index's save leaves it, and a write cut short.
  for (const char* stray : {"4_2024", "5_2024_v1.tmp"}) {
    base::WriteFile(DailyChallengeCacheManager::GetPath(stray), std::string_view("stray"));
  }
  Open();
  EXPECT_TRUE(base::FileExists(DailyChallengeCacheManager::GetPath("3_2024")));
  EXPECT_TRUE(base::FileExists(DailyChallengeCacheManager::GetPath("3_2024_v2")));
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath("4_2024")));
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath("5_2024_v1.tmp")));
}

TEST_F(PackageCacheTest, TheOldFolderMovesOnceAndOnlyOnce) {
  const base::Path old = DailyChallengeCacheManager::OldSavePath();
  base::CreateFolders(old);
  base::WriteFile(old / "3_2024", std::string_view("old package"));
  Open();
  EXPECT_EQ(base::ReadTextFile(DailyChallengeCacheManager::SavePath() / "3_2024"), "old package");
  EXPECT_FALSE(base::FolderExists(old));
  EXPECT_TRUE(store->Data().IsCompletedFileMigrationFor270);

  base::CreateFolders(old);
  base::WriteFile(old / "4_2024", std::string_view("later"));
  Open();
  EXPECT_TRUE(base::FileExists(old / "4_2024"));
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::SavePath() / "4_2024"));
}

TEST_F(PackageCacheTest, ReadersGiveTheResourceOrNothing) {
  auto cache = Open();
  const std::string text = "[{\"key\":\"01.03.2024\",\"value\":\"Café Ünder مرحبا\"}]";
  cache->SaveResource(Package("dc03_2024", text), Entry("3_2024"));
  DailyChallengeZvrResourceManager reader(cache);
  EXPECT_EQ(MonthTitlesResourceName(3, 2024), "dc03_2024");
  EXPECT_EQ(reader.GetResourceString("3_2024", MonthTitlesResourceName(3, 2024)), text);
  EXPECT_EQ(reader.GetResourceString(DailyChallengeCacheManager::GetPath("3_2024").string(), "dc03_2024"), text);
  EXPECT_EQ(reader.GetResourceBytes("3_2024", "dc04_2024"), std::nullopt);
  EXPECT_EQ(reader.GetResourceString("9_2024", "dc09_2024"), "");
  EXPECT_EQ(DailyChallengeZvrResourceManager::GetResourceStringFromPackage(Package("a", "b"), "a"), "b");

  ZvrResourceManager kept(cache);
  EXPECT_EQ(kept.GetResourceString("3_2024", "dc03_2024"), text);
  kept.ReleaseResource("3_2024");
  EXPECT_EQ(kept.GetResourceString("3_2024", "dc03_2024"), text);
  // The parser logs why it could not open the package; the reader says which.
  ExpectError("Cannot open");
  EXPECT_THROW(kept.GetResourceBytes("9_2024", "x"), base::IoError);
}

}  // namespace
}  // namespace tessaly::daily_challenge
