#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "core/data/data_provider.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_zvr_resource_manager.h"
#include "daily_challenge/content/day_boards.h"
#include "daily_challenge/content/month_package_needs.h"
#include "daily_challenge/content/month_titles.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "engine/device/device.h"
#include "net/packages/package_contents.h"
#include "storage/zvr/zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/backend/month_packages.h"
#include "support/daily_challenge/daily_challenge_test.h"
#include "support/net/renamed_in_package.h"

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
  ASSERT_TRUE(cache->SaveResource(test::MonthPackage(3, 2024), Entry("3_2024")));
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

// Each name that a month's days read of its package, one at a time renamed, is refused by the check of the month's
// download, so that the month is fetched again: its titles and its boards, and in each the key of every day, in months
// of 28, 29, 30 and 31 days. Devices and modes read the same month alike.
TEST_F(PackageCacheTest, EveryNameThatTheDaysReadIsAskedForInMonthsOfEveryLength) {
  auto cache = Open();
  // Each a version of its own, since the keeper gives up a version that fails its check too often.
  int version = 0;
  const auto keeps = [&](const base::Bytes& bytes, const std::string& key) {
    cache->DeleteResourceFile(key);
    return cache->SaveResource(bytes, Entry(key, "v" + std::to_string(++version)));
  };
  for (const auto& [month, year] : {std::pair(2, 2024), std::pair(2, 2025), std::pair(4, 2024), std::pair(12, 2024)}) {
    const std::string key = base::Format("{0}_{1}", month, year);
    SCOPED_TRACE(key);
    const base::Bytes whole = test::MonthPackage(month, year);
    ASSERT_TRUE(keeps(whole, key));
    const net::TextKeys stated =
        net::StatedNames(DailyChallengeCacheManager::GetPath(key), net::PackageForm::Zvr, *MonthPackageNeeds(key));
    EXPECT_EQ(stated, (net::TextKeys{MonthTitlesResourceName(month, year), MonthBoardsResourceName(month, year)}));
    storage::ZVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(whole));
    std::map<std::string, std::string> resources;
    for (const std::string& name : stated) resources[name] = base::AsText(*parser.ResourceBytes(name));
    parser.Dispose();
    for (const std::string& name : stated) {
      EXPECT_FALSE(keeps(test::RenamedResource(whole, name), key)) << name << " renamed";
      for (int day = 1; day <= base::DateTime::DaysInMonth(year, month); ++day) {
        const std::string dayKey = "\"" + MonthTitles::DayKey(base::DateTime(year, month, day)) + "\"";
        std::map<std::string, std::string> renamed = resources;
        const std::size_t at = renamed[name].find(dayKey);
        ASSERT_NE(at, std::string::npos) << name << " lists " << dayKey;
        renamed[name][at + 1] ^= 0x01;
        std::vector<storage::ZvrResource> written;
        for (const auto& [resource, text] : renamed) written.push_back({resource, base::ToBytes(text)});
        EXPECT_FALSE(keeps(storage::WriteZvrPackage(written, true), key)) << name << " without the day " << dayKey;
      }
    }
    EXPECT_TRUE(keeps(whole, key)) << "the whole month again";
  }
}

// The keeper's own rules have their tables; here, how the index's records map to its entries and back.
TEST_F(PackageCacheTest, TheIndexKeepsEachMonthsFieldsThroughItsKeeper) {
  auto cache = Open();
  ASSERT_TRUE(cache->SaveResource(test::MonthPackage(3, 2024), Entry("3_2024")));
  ASSERT_TRUE(cache->SaveResource(test::MonthPackage(4, 2024), Entry("4_2024")));
  ASSERT_TRUE(cache->AddToUpdate(test::MonthPackage(3, 2024, test::MonthTitlesList(3, 2024) + " "),
                                 {"3_2024", "3_2024/q.zvr", "2024-06-01T10:00:00Z", 7}));
  const PackToUpdate& pending = cache->Data().PacksToUpdates.at("3_2024");
  EXPECT_EQ(pending.CurrentPackPath, "3_2024_2024-06-01T10_00_00Z");
  EXPECT_EQ(pending.DcPath, "3_2024/q.zvr");
  EXPECT_EQ(pending.AwardId, 7u);
  EXPECT_EQ(cache->GetVersion("3_2024"), "v1");

  // A package without its month's titles is refused and told as content that is not valid.
  EXPECT_FALSE(cache->SaveResource(Package("dc05_2024", "[]"), Entry("6_2024")));
  EXPECT_FALSE(cache->IsPackContentExist("6_2024"));
  EXPECT_EQ(test::AnalyticsEvents("dc_error").at(0)["message"].substr(0, 2), "5:");

  // What the next start reads is what was saved.
  cache = Open();
  cache->ApplyPackagesUpdate();
  const DailyChallengeContent& march = cache->Data().DailyChallengeContents.at("3_2024");
  EXPECT_EQ(march.updated_at, "2024-06-01T10:00:00Z");
  EXPECT_EQ(march.dc_path, "3_2024/q.zvr");
  EXPECT_EQ(march.award_id, 7u);
  EXPECT_EQ(cache->Data().DailyChallengeContents.at("4_2024").dc_path, "4_2024/p.zvr");
  EXPECT_TRUE(cache->Data().PacksToUpdates.empty());

  // A month damaged on the disk fails where the content update checks it, and is forgotten with its file.
  base::WriteFile(DailyChallengeCacheManager::GetPath("4_2024"), std::string_view("damaged"));
  cache = Open();
  EXPECT_TRUE(cache->IsPackExist("4_2024"));
  EXPECT_FALSE(cache->VerifyPack("4_2024"));
  EXPECT_FALSE(cache->IsPackContentExist("4_2024"));
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath("4_2024")));
  EXPECT_TRUE(cache->VerifyPack("3_2024"));

  cache->RemoveUnusedCache({});
  EXPECT_TRUE(Open()->Data().DailyChallengeContents.empty());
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
  std::string text = test::MonthTitlesList(3, 2024);
  text.replace(text.find("Day 1\""), 5, "Café Ünder مرحبا");
  ASSERT_TRUE(cache->SaveResource(test::MonthPackage(3, 2024, text), Entry("3_2024")));
  DailyChallengeZvrResourceManager reader(cache);
  EXPECT_EQ(MonthTitlesResourceName(3, 2024), "dc03_2024");
  EXPECT_EQ(reader.GetResourceString("3_2024", MonthTitlesResourceName(3, 2024)), text);
  EXPECT_EQ(reader.GetResourceString(DailyChallengeCacheManager::GetPath("3_2024").string(), "dc03_2024"), text);
  // Another month's titles are no name of March's statement: the read is an error, and gives nothing.
  ExpectError("The screens read 'dc04_2024' of the package of the month 3_2024");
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

namespace tessaly::daily_challenge {
namespace {

/// A data folder as the daily challenge wrote it before its packages moved into the package store: two months, a
/// pending update of one, a month written without its index entry and a write cut short.
constexpr std::pair<const char*, const char*> kStoredBefore[] = {
    {"ZorvaneData/resources/ops/com.zorvane.dailychallenge/.6_2024.tmp", R"stored(june, half)stored"},
    {"ZorvaneData/resources/ops/com.zorvane.dailychallenge/3_2024", R"stored(march)stored"},
    {"ZorvaneData/resources/ops/com.zorvane.dailychallenge/4_2024", R"stored(april)stored"},
    {"ZorvaneData/resources/ops/com.zorvane.dailychallenge/4_2024_2024-06-01T10_00_00Z", R"stored(april, newer)stored"},
    {"ZorvaneData/resources/ops/com.zorvane.dailychallenge/5_2024", R"stored(may, half)stored"},
    {"settings.json",
     R"stored({"DailyChallengeCacheManager.Data":"{\"DailyChallengeContents\":{\"3_2024\":{\"date\":\"3_2024\",\"dc_path\":\"3_2024/p.zvr\",\"updated_at\":\"v1\",\"award_id\":202403},\"4_2024\":{\"date\":\"4_2024\",\"dc_path\":\"4_2024/p.zvr\",\"updated_at\":\"v1\",\"award_id\":202404}},\"PacksToUpdates\":{\"4_2024\":{\"OriginalPackPath\":\"4_2024\",\"CurrentPackPath\":\"4_2024_2024-06-01T10_00_00Z\",\"UpdatedAt\":\"2024-06-01T10:00:00Z\",\"DcPath\":\"4_2024/q.zvr\",\"AwardId\":202406}}}","DailyChallenge_Data":"{\"InstallDateRaw\":\"-8584200820854109142\",\"FirstMonthRaw\":\"-8584280308854109142\",\"IsTutorialShown\":false,\"IsCompletedFileMigrationFor270\":true,\"Months\":null}"})stored"},
};

TEST_F(PackageCacheTest, ADataFolderWrittenBeforeReadsTheSame) {
  Restart();
  for (const auto& [name, content] : kStoredBefore) {
    base::CreateFolders((engine::Device::DataFolder() / name).parent_path());
    base::WriteFile(engine::Device::DataFolder() / name, std::string_view(content));
  }
  auto cache = Open();
  EXPECT_TRUE(cache->IsPackExist("3_2024"));
  EXPECT_EQ(cache->GetVersion("3_2024"), "v1");
  EXPECT_EQ(cache->GetVersion("4_2024"), "v1");
  ASSERT_TRUE(cache->Data().PacksToUpdates.contains("4_2024"));
  EXPECT_EQ(cache->Data().PacksToUpdates.at("4_2024").CurrentPackPath, "4_2024_2024-06-01T10_00_00Z");
  // What the index does not name went at start.
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath("5_2024")));
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath(".6_2024.tmp")));

  cache->ApplyPackagesUpdate();
  EXPECT_EQ(base::ReadTextFile(DailyChallengeCacheManager::GetPath("4_2024")), "april, newer");
  EXPECT_EQ(cache->GetVersion("4_2024"), "2024-06-01T10:00:00Z");
  EXPECT_EQ(cache->Data().DailyChallengeContents.at("4_2024").dc_path, "4_2024/q.zvr");
  EXPECT_EQ(cache->Data().DailyChallengeContents.at("4_2024").award_id, 202406u);
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath("4_2024_2024-06-01T10_00_00Z")));
  EXPECT_EQ(base::ReadTextFile(DailyChallengeCacheManager::GetPath("3_2024")), "march");
}

}  // namespace
}  // namespace tessaly::daily_challenge
