// A tournament's bundle, from the asset server to the installed data.

#include <gmock/gmock.h>

#include "awards/register_components.h"
#include "base/files.h"
#include "base/json.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/resources.h"
#include "engine/device/system_defaults.h"
#include "engine/scene/type_registry.h"
#include "net/asset_server/resources_provider.h"
#include "presentation/localization/files/bundle_text_keys.h"
#include "presentation/register_components.h"
#include "support/net/renamed_in_package.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/backend/tournaments_bundle_needs.h"
#include "tournaments/backend/tournaments_resource_loader.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/register_components.h"
#include "tournaments/tournaments_host_contract.h"
#include "tournaments/ui/tournaments_texts.h"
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

  /// A bundle with a text for every key that the screens show, but `renamedKey` under another name.
  static base::Bytes Bundle(bool withPages = true, std::string_view renamedKey = {}) {
    const std::string pages = std::string(R"({"type": "SlidedPages", "fields": {"pages": )") +
                              (withPages ? R"([{"id": 1, "page": "page"}])" : "[]") + "}}";
    std::string texts;
    for (const net::PackageNeed& need : TournamentsBundleNeeds()) {
      if (need.kind != net::NeedKind::TextKey) continue;
      texts += std::string(texts.empty() ? "" : ", ") + R"({"Key": ")" + need.name +
               (need.name == renamedKey ? "_renamed" : "") + R"(", "Value": "text"})";
    }
    const std::string englishTexts = R"({"LocalizationList": [)" + texts + "]}";
    const engine::BundleEntry entries[] = {
        {"texts/en", AssetKind::Text, englishTexts},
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

// Of the shipped bundle, each name and each text key that the screens read, one at a time renamed, is refused: every
// name of the statement, and every key of its texts, which the statement or a template names.
TEST_F(TournamentsResourcesTest, EveryNameAndTextOfTheShippedBundleIsAskedFor) {
  const base::Bytes shipped =
      base::ReadFile(engine::DefaultContentFolder() / "server/assets/tournaments_default.bundle");
  // Its screens are made of the game's own pieces, the awards' pages too.
  engine::Resources::Mount();
  awards::RegisterComponents(engine::TypeRegistry::Instance());
  ASSERT_TRUE(HoldsTournamentsBundle(shipped));
  for (const net::PackageNeed& need : TournamentsBundleNeeds()) {
    const base::Bytes spoiled = need.kind == net::NeedKind::TextKey
                                    ? tessaly::test::RenamedTextKey(shipped, need.name)
                                    : tessaly::test::RenamedEntry(shipped, need.name + ".data");
    EXPECT_FALSE(HoldsTournamentsBundle(spoiled)) << need.name;
  }
  const auto store = std::make_shared<engine::AssetStore>(engine::ReadBundle(shipped));
  const net::TextKeys keys = presentation::BundleTextKeys().keysOf(*store);
  store->DestroyAll();
  ASSERT_GE(keys.size(), 40u);
  // Written again with a key renamed and renamed back, the bundle still holds: the rewriting alone spoils nothing.
  std::string back = *keys.begin();
  back[0] ^= 0x01;
  EXPECT_TRUE(HoldsTournamentsBundle(
      tessaly::test::RenamedTextKey(tessaly::test::RenamedTextKey(shipped, *keys.begin()), back)));
  for (const std::string& key : keys) {
    EXPECT_FALSE(HoldsTournamentsBundle(tessaly::test::RenamedTextKey(shipped, key))) << key;
  }
}

// The settings' fields that name texts of the bundle are one list, which both reads them and states them: whatever key
// a field holds, the settings give it, and the defaults' keys are asked of every bundle.
TEST_F(TournamentsResourcesTest, TheTextKeysThatTheSettingsNameAreStatedFromTheirFields) {
  net::TextKeys stated;
  for (const net::PackageNeed& need : TournamentsBundleNeeds()) {
    if (need.kind == net::NeedKind::TextKey) stated.insert(need.name);
  }
  const std::vector<std::string> defaults = TournamentsSettings().TextKeys();
  ASSERT_EQ(defaults.size(), 9u) << "six keys and the tutorial's three";
  for (const std::string& key : defaults) EXPECT_TRUE(stated.contains(key)) << key;
  for (const TournamentsSettings::TextKeyField& field : TournamentsSettings::kTextKeyFields) {
    const std::string key = "served_" + std::string(field.name);
    const std::string value = field.keys ? "[\"" + key + "\"]" : "\"" + key + "\"";
    const auto settings =
        base::FromValue<TournamentsSettings>(base::ParseJson("{\"" + std::string(field.name) + "\": " + value + "}"));
    EXPECT_THAT(settings.TextKeys(), testing::Contains(key)) << field.name;
  }
}

// The screens read the bundle by the statement's names alone: a text by a key that it lacks, whether the code reads it
// or hands it to a label or pop-up that looks it up, is an error, which fails the test that reads it.
TEST_F(TournamentsResourcesTest, TheScreensReadTheBundleOnlyByTheNamesThatItsStatementStates) {
  for (const net::PackageNeed& need : TournamentsBundleNeeds()) EXPECT_TRUE(ExpectTournamentsBundleStated(need.name));
  // Asked before the texts are there, too: without them, every text is empty.
  const TournamentsTexts texts;
  EXPECT_TRUE(texts.Text("tournaments_ok").IsEmpty());
  ExpectError("whose statement of needs lacks it");
  texts.Text("tournaments_not_stated");
  texts.Text("tournaments_not_stated_either", 3);
  EXPECT_EQ(TournamentsTexts::Key("tournaments_nor_this"), "tournaments_nor_this")
      << "looked up as it is, all the same";
  EXPECT_FALSE(ExpectTournamentsBundleStated("TournamentsBundleDataCopy"));
}

// The asset server keeps no copy of a bundle that lacks a name or a text that the screens read: such a transfer fails
// as a download does, and the next sound one is kept.
TEST_F(TournamentsResourcesTest, ACopyThatLacksWhatTheScreensReadIsNotKeptAndIsFetchedAgain) {
  for (const net::PackageNeed& need : TournamentsBundleNeeds()) {
    SCOPED_TRACE(need.name);
    const std::string id = "cup_" + need.name;
    base::Bytes spoiled = Bundle(true, need.kind == net::NeedKind::TextKey ? need.name : "");
    if (need.kind == net::NeedKind::Asset) spoiled = tessaly::test::RenamedEntry(spoiled, need.name + ".data");
    backend.PutResource(id, spoiled);
    int failures = 0;
    bool isFetched = false;
    _loader->DownloadTournamentResources(
        *ReplyFor(id), [&](const std::string&) { isFetched = true; }, [&] { ++failures; });
    RunUntil([&] { return failures > 0; });
    EXPECT_FALSE(isFetched);
    EXPECT_FALSE(Root().Data().ResourcesProvider->IsResourceCached(id));

    // The silent retry takes the sound copy, which the next fetch finds.
    backend.PutResource(id, Bundle());
    RunSeconds(31);
    EXPECT_TRUE(Root().Data().ResourcesProvider->IsResourceCached(id));
    _loader->DownloadTournamentResources(*ReplyFor(id), [&](const std::string&) { isFetched = true; }, {});
    RunUntil([&] { return isFetched; });
  }
}

}  // namespace
}  // namespace tessaly::tournaments::test
