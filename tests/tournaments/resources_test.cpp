// A tournament's bundle, from the asset server to the installed data.

#include "engine/assets/bundle_format.h"
#include "engine/scene/type_registry.h"
#include "presentation/register_components.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/backend/tournaments_resource_loader.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/register_components.h"
#include "ui/register_components.h"

namespace tessaly::tournaments::test {
namespace {

using engine::AssetKind;
using tessaly::test::AnalyticsEvents;

class TournamentsResourcesTest : public TournamentsTest {
 protected:
  TournamentsResourcesTest() {
    auto& types = engine::TypeRegistry::Instance();
    presentation::RegisterComponents(types);
    ui::RegisterComponents(types);
    tournaments::RegisterComponents(types);
    Start(true);
    _loader = std::make_unique<TournamentsResourceLoader>(Root());
  }

  static base::Bytes Bundle(bool withPages = true) {
    const std::string pages = std::string(R"({"type": "SlidedPages", "fields": {"pages": )") +
                              (withPages ? R"([{"id": 1, "page": "page"}])" : "[]") + "}}";
    const engine::BundleEntry entries[] = {
        {"texts/en", AssetKind::Text, R"({"LocalizationList": [{"Key": "tournaments_ok", "Value": "OK"}]})"},
        {"texts", AssetKind::Data, R"({"type": "LocalizationTextFiles", "fields": {"filesList": [
             {"languages": [{"code": "en"}], "languageCode": "en", "file": "texts/en", "isDefault": true}]}})"},
        {"windows", AssetKind::Data, R"({"type": "UiSceneSettings"})"},
        {"page", AssetKind::Template, R"({"name": "page"})"},
        {"pages", AssetKind::Data, pages},
        {"TournamentsBundleData", AssetKind::Data, R"({"type": "TournamentsBundleData", "fields":
             {"UiScreenSettings": "windows", "TutorialPages": "pages", "AwardPageTemplate": "page",
              "Localization": "texts"}})"},
    };
    return engine::WriteBundle(entries);
  }

  static std::shared_ptr<TournamentsResponseData> ReplyFor(std::string zgas) {
    const auto tournament = MakeTournament("tn-1", 1, 2);
    tournament->Info()->Zgas = std::move(zgas);
    return ReplyWith(tournament);
  }

  /// The ids in "cached_resources" as the next run reads them.
  std::vector<std::string> Cached() {
    StorageTest::Settle();
    return CachedResourcesDataWrapper::Create(Storage())->Data()->CachedResources;
  }

  std::unique_ptr<TournamentsResourceLoader> _loader;
};

TEST_F(TournamentsResourcesTest, TheDefaultBundleIsFetchedLoadedAndInstalled) {
  backend.PutResource("tournaments_default", Bundle());
  std::vector<std::string> fetched;
  _loader->DownloadTournamentResources(*ReplyFor(""), [&](const std::string& id) { fetched.push_back(id); }, {});
  RunUntil([&] { return !fetched.empty(); });
  EXPECT_EQ(fetched, std::vector<std::string>{"tournaments_default"});
  EXPECT_EQ(Cached(), std::vector<std::string>{"tournaments_default"});

  std::vector<const TournamentsBundleData*> installed;
  _loader->BundleData.Installed.Subscribe([&](const TournamentsBundleData* data) { installed.push_back(data); });
  bool isLoaded = false;
  _loader->LoadBundleData("Cup", [&] { isLoaded = true; }, {});
  RunUntil([&] { return isLoaded; });
  ASSERT_TRUE(_loader->HasBundleData());
  EXPECT_EQ(_loader->BundleData.ResourceId(), "tournaments_default");
  EXPECT_EQ(installed.size(), 1u);

  // Clearing uninstalls, but keeps the asset server's copy for the next time.
  _loader->ClearAllData();
  EXPECT_FALSE(_loader->HasBundleData());
  EXPECT_EQ(installed.back(), nullptr);
  EXPECT_EQ(Cached(), std::vector<std::string>{"tournaments_default"});
}

TEST_F(TournamentsResourcesTest, ABundleWithoutPagesIsNotInstalledAndItsCopyIsDropped) {
  backend.PutResource("cup_pack", Bundle(false));
  bool isFetched = false;
  _loader->DownloadTournamentResources(*ReplyFor("cup_pack"), [&](const std::string&) { isFetched = true; }, {});
  RunUntil([&] { return isFetched; });
  bool isLoaded = false;
  int failures = 0;
  _loader->LoadBundleData(
      "Cup", [&] { isLoaded = true; }, [&] { ++failures; });
  RunFrames(10);
  EXPECT_FALSE(isLoaded);
  EXPECT_EQ(failures, 1) << "the lifecycle hears that it gave up";
  EXPECT_FALSE(_loader->HasBundleData());
  EXPECT_TRUE(Cached().empty());
  ASSERT_EQ(AnalyticsEvents("tournaments_content_error").size(), 1u);
  EXPECT_EQ(AnalyticsEvents("tournaments_content_error")[0]["id"], "Cup");
}

TEST_F(TournamentsResourcesTest, AFetchThatEndsAfterAClearIsDiscarded) {
  backend.PutResource("tournaments_default", Bundle());
  int fetched = 0;
  int failures = 0;
  const auto fetch = [&] {
    _loader->DownloadTournamentResources(
        *ReplyFor(""), [&](const std::string&) { ++fetched; }, [&] { ++failures; });
  };
  fetch();
  fetch();
  _loader->ClearAllData();
  RunFrames(20);
  EXPECT_EQ(fetched, 0);
  EXPECT_EQ(failures, 0) << "a fetch that nobody waits for any more is no failure";
  EXPECT_TRUE(Cached().empty()) << "its resource is unloaded";
}

TEST_F(TournamentsResourcesTest, ANewAppVersionThrowsOutWhatWasFetched) {
  const auto cached = CachedResourcesDataWrapper::Create(Storage());
  *cached->Data() = {.CachedAppVersion = "0.9", .CachedResources = {"old_pack"}};
  cached->Write();
  const TournamentsResourceLoader fresh(Root());
  EXPECT_TRUE(Cached().empty());
  EXPECT_EQ(CachedResourcesDataWrapper::Create(Storage())->Data()->CachedAppVersion, "1.0.0");
}

TEST_F(TournamentsResourcesTest, ABundleTheServerLacksFailsOnceAndIsNotKept) {
  bool isFetched = false;
  int failures = 0;
  _loader->DownloadTournamentResources(
      *ReplyFor("tournaments_missing"), [&](const std::string&) { isFetched = true; }, [&] { ++failures; });
  RunUntil([&] { return failures > 0; });
  RunFrames(10);
  EXPECT_FALSE(isFetched);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(Cached().empty());
  EXPECT_EQ(AnalyticsEvents("tournaments_download_error").size(), 1u);

  // The next fetch is not refused as one already running.
  backend.PutResource("tournaments_default", Bundle());
  _loader->DownloadTournamentResources(*ReplyFor(""), [&](const std::string&) { isFetched = true; }, {});
  RunUntil([&] { return isFetched; });
}

}  // namespace
}  // namespace tessaly::tournaments::test
