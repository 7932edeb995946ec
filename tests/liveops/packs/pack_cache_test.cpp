#include <gmock/gmock.h>

#include <map>

#include "base/files.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "core/screen/screen_utils.h"
#include "engine/device/device.h"
#include "engine/device/device_profile.h"
#include "engine/device/system_defaults.h"
#include "engine/drawing/sprite.h"
#include "liveops/model/live_ops_sequence.h"
#include "liveops/packs/cache_manager.h"
#include "liveops/packs/level_pack_needs.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "liveops/packs/pack_needs.h"
#include "net/packages/package_contents.h"
#include "storage/zvr/zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/liveops/live_ops_test.h"
#include "support/net/renamed_in_package.h"

namespace tessaly::test {
namespace {

using namespace liveops;

class PackCache : public LiveOpsTest {
 protected:
  std::shared_ptr<core::IDataProvider> store =
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
  std::filesystem::path root = LiveOpsResourceManager::CacheRoot();
};

// A pack is kept only with what the event's screens read of it: a level pack its sequence and the record of every level
// that it lists, a bundle every asset that its templates and texts name.
TEST_F(PackCache, APackIsKeptOnlyWithWhatItsScreensRead) {
  const base::Bytes levels = PlayableLevelPack();
  const auto pack = [](std::string_view first) {
    return storage::WriteZvrPackage(
        {{"LiveOpsSequence",
          base::ToBytes(std::string_view(
              R"({"Levels":[{"S":0,"D":1,"Id":"a"}],"Rewards":[{"type":"Hint","level":1,"value":1}]})"))},
         {"a", base::ToBytes(first)}},
        true);
  };
  const base::Bytes banner = base::ReadFile(engine::DefaultContentFolder() / "server/liveops/map_banner.bundle");
  const struct {
    const char* what;
    const char* name;
    base::Bytes bytes;
    bool isKept;
  } cases[] = {
      {"a whole level pack", "LevelsPack/4.zvr", levels, true},
      {"its sequence renamed", "LevelsPack/4.zvr", RenamedResource(levels, "LiveOpsSequence"), false},
      {"its first level renamed", "LevelsPack/4.zvr", RenamedResource(levels, "a"), false},
      {"its last level renamed", "LevelsPack/4.zvr", RenamedResource(levels, "b"), false},
      {"a level whose record is no record", "LevelsPack/4.zvr", pack("[1]"), false},
      {"a level whose board does not read", "LevelsPack/4.zvr", pack(R"({"Board":"xyz,,,0"})"), false},
      {"a level without a board, as content made before boards", "LevelsPack/4.zvr", pack(R"({"Id":"a"})"), true},
      {"a whole banner", "Banner/4", banner, true},
      {"the banner's picture renamed", "Banner/4", RenamedEntry(banner, "banner_art.sprite"), false},
      {"the banner's German texts renamed", "Banner/4", RenamedEntry(banner, "banner_texts/de.text"), false},
  };
  for (const auto& [what, name, bytes, isKept] : cases) {
    SCOPED_TRACE(what);
    base::RemoveFolder(root);
    CacheManager cache(root, store);
    const std::string pending = CacheManager::PendingName(name, "2026-06-01T00:00:00Z");
    base::CreateFolders((root / pending).parent_path());
    base::WriteFile(root / pending, bytes);
    EXPECT_EQ(cache.KeepDownloaded(name, "2026-06-01T00:00:00Z", pending),
              isKept ? net::KeepOutcome::Kept : net::KeepOutcome::CheckFailed);
    EXPECT_EQ(base::FileExists(root / name), isKept);
  }
}

// The postcards' bubble shows each level's preview from the level pack: a previewing event's pack is kept only with a
// preview of every level that its sequence lists, one at a time renamed. Another event's pack needs none.
TEST_F(PackCache, APreviewingEventsLevelPackIsKeptOnlyWithEveryLevelsPreview) {
  const base::Bytes postcards = base::ReadFile(engine::DefaultContentFolder() / "server/liveops/postcard_levels/0.zvr");
  const auto keeps = [&](const base::Bytes& bytes, bool withPreviews) {
    base::RemoveFolder(root);
    CacheManager cache(root, store);
    if (withPreviews) cache.ExpectPreviews("LevelsPack/4.zvr");
    const std::string pending = CacheManager::PendingName("LevelsPack/4.zvr", "2026-06-01T00:00:00Z");
    base::CreateFolders((root / pending).parent_path());
    base::WriteFile(root / pending, bytes);
    return cache.KeepDownloaded("LevelsPack/4.zvr", "2026-06-01T00:00:00Z", pending) == net::KeepOutcome::Kept;
  };
  EXPECT_TRUE(keeps(postcards, true));
  base::ReplaceFile(root / "postcards.zvr", postcards);
  const net::TextKeys stated = net::StatedNames(root / "postcards.zvr", net::PackageForm::Zvr, LevelPackNeeds(true));
  std::size_t previews = 0;
  for (const std::string& name : stated) {
    if (!name.starts_with("preview/")) continue;
    ++previews;
    EXPECT_FALSE(keeps(RenamedResource(postcards, name), true)) << name;
    EXPECT_TRUE(keeps(RenamedResource(postcards, name), false)) << name;
  }
  EXPECT_GT(previews, 0u);
  EXPECT_EQ(stated.size(), 1 + 2 * previews) << "the sequence, and each level with its preview";
}

// A pack is checked whole when it is kept; a later start reads its bytes to see that they are those that passed. One
// byte of a name changed on the disk leaves a pack that reads whole, and it is forgotten all the same.
TEST_F(PackCache, AStoredPackWithANameChangedOnTheDiskIsForgottenAtTheNextStart) {
  const base::Bytes banner = base::ReadFile(engine::DefaultContentFolder() / "server/liveops/map_banner.bundle");
  const base::Bytes levels = PlayableLevelPack();
  const struct {
    const char* name;
    base::Bytes bytes;
    base::Bytes renamed;
  } packs[] = {
      {"Banner/4", banner, RenamedEntry(banner, "banner_art.sprite")},
      {"LevelsPack/4.zvr", levels, RenamedResource(levels, "a")},
  };
  // What a start leaves stored of the pack, as the resource manager's start has it.
  const auto versionAtStart = [&](std::string_view name) {
    CacheManager cache(root, store);
    cache.ApplyUpdates();
    cache.ForgetDamaged();
    return cache.GetVersion(name);
  };
  for (const auto& [name, bytes, renamed] : packs) {
    SCOPED_TRACE(name);
    base::RemoveFolder(root);
    ASSERT_TRUE(CacheManager(root, store).SaveToCache(name, bytes, "2026-06-01T00:00:00Z"));
    EXPECT_EQ(versionAtStart(name), "2026-06-01T00:00:00Z");
    base::WriteFile(root / name, renamed);
    EXPECT_FALSE(versionAtStart(name));
    EXPECT_FALSE(base::FileExists(root / name));
  }
}

// The cache's table says what its keeper holds, and a later run reads the same from it: a download kept by a rename
// from its pending name, a newer one pending beside it, and a damaged one neither kept nor left on the disk.
TEST_F(PackCache, ItsTableNamesWhatIsKeptAndTheNextRunReadsTheSame) {
  const base::Bytes sound = test::PlayableLevelPack();
  const auto download = [&](std::string_view name, std::string_view version, base::Bytes bytes) {
    base::CreateFolders((root / CacheManager::PendingName(name, version)).parent_path());
    base::WriteFile(root / CacheManager::PendingName(name, version), bytes);
  };
  constexpr std::string_view kFirst = "2026-06-01T00:00:00Z";
  constexpr std::string_view kSecond = "2026-06-02T00:00:00Z";
  CacheManager cache(root, store);
  download("LevelsPack/4.zvr", kFirst, sound);
  EXPECT_EQ(cache.KeepDownloaded("LevelsPack/4.zvr", kFirst, CacheManager::PendingName("LevelsPack/4.zvr", kFirst)),
            net::KeepOutcome::Kept);
  EXPECT_FALSE(base::FileExists(root / CacheManager::PendingName("LevelsPack/4.zvr", kFirst)));
  download("LevelsPack/4.zvr", kSecond, sound);
  EXPECT_EQ(cache.KeepDownloaded("LevelsPack/4.zvr", kSecond, CacheManager::PendingName("LevelsPack/4.zvr", kSecond)),
            net::KeepOutcome::Pending);
  base::Bytes damaged = sound;
  for (std::size_t at = damaged.size() / 2 - 8; at < damaged.size() / 2 + 8; ++at) damaged[at] ^= 0xFF;
  download("LevelsPack/5.zvr", kFirst, damaged);
  EXPECT_EQ(cache.KeepDownloaded("LevelsPack/5.zvr", kFirst, CacheManager::PendingName("LevelsPack/5.zvr", kFirst)),
            net::KeepOutcome::CheckFailed);
  EXPECT_FALSE(base::FileExists(root / CacheManager::PendingName("LevelsPack/5.zvr", kFirst)));

  const auto table = [&] { return store->GetValue<CacheManagerData>(CacheManager::kSaveKey); };
  EXPECT_EQ(table().Versions.size(), 1u);
  EXPECT_EQ(table().Versions.at("LevelsPack/4.zvr"), kFirst);
  ASSERT_EQ(table().PackToUpdates.size(), 1u);
  EXPECT_EQ(table().PackToUpdates[0].OriginalPackPath, "LevelsPack/4.zvr");
  EXPECT_EQ(table().PackToUpdates[0].UpdatedPackPath, CacheManager::PendingName("LevelsPack/4.zvr", kSecond));
  EXPECT_EQ(table().PackToUpdates[0].PackVersion, kSecond);

  CacheManager next(root, store);
  EXPECT_EQ(next.GetVersion("LevelsPack/4.zvr"), kFirst);
  EXPECT_FALSE(next.GetVersion("LevelsPack/5.zvr"));
  next.ApplyUpdates();
  EXPECT_EQ(next.GetVersion("LevelsPack/4.zvr"), kSecond);
  EXPECT_TRUE(table().PackToUpdates.empty());
}

TEST_F(PackCache, AStoredVersionThatDoesNotReadCountsAsNoneAndABadIndexAsTheFirst) {
  store->SetValue(LiveOpsResourceManager::kDataKey,
                  ResourceManagerData{.Cdn = std::vector<std::string>{"http://a/", "http://b/"}, .CdnIndex = 5});
  ASSERT_TRUE(CacheManager(root, store).SaveToCache("LevelsPack/4.zvr", test::PlayableLevelPack(), "last tuesday"));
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

// On every device, and with the levels' previews or without, each name and each text key that an event's screens read
// of each of its packs by name, one at a time renamed, is refused by the pack's check, which fetches it again as after
// a failed download: the banner view of the device and every theme's settings that a data asset names, every level and
// each level's preview, and the module's own keys of the texts. A pack without the data that its kind's screens take as
// the first of its type, whatever its name, is refused too.
TEST_F(PackCache, EveryNameAndTextThatTheScreensReadIsAskedForOnEveryDeviceAndInEveryMode) {
  constexpr std::string_view kVersion = "2026-06-01T00:00:00Z";
  const auto keep = [&](std::string_view name, const base::Bytes& bytes, bool withPreviews) {
    base::RemoveFolder(root);
    CacheManager cache(root, store);
    if (withPreviews) cache.ExpectPreviews(std::string(name));
    const std::string pending = CacheManager::PendingName(name, kVersion);
    base::CreateFolders((root / pending).parent_path());
    base::WriteFile(root / pending, bytes);
    return cache.KeepDownloaded(name, std::string(kVersion), pending);
  };
  const auto served = [](std::string_view file) {
    return base::ReadFile(engine::DefaultContentFolder() / "server/liveops" / file);
  };
  const struct {
    const char* name;
    const char* served;
  } packs[] = {{"Banner/31", "map_banner.bundle"},
               {"ResourcePack/11", "map_resources.bundle"},
               {"Localization/21", "localization.bundle"},
               {"LevelsPack/4.zvr", "map_levels/0.zvr"},
               {"ResourcePack/12", "postcard_resources.bundle"},
               {"Localization/22", "postcard_localization.bundle"},
               {"LevelsPack/5.zvr", "postcard_levels/0.zvr"}};
  for (const engine::DeviceProfile& device : engine::DeviceProfile::All()) {
    engine::Device::SetProfile(device);
    for (const auto& [name, file] : packs) {
      const base::Bytes bytes = served(file);
      const bool isLevels = std::string_view(name).ends_with(LiveOpsResourceManager::kZvrExtension);
      for (const bool withPreviews : {false, true}) {
        if (withPreviews && !isLevels) continue;
        SCOPED_TRACE(device.name + " " + name + (withPreviews ? " with previews" : ""));
        ASSERT_EQ(keep(name, bytes, withPreviews), net::KeepOutcome::Kept);
        const PackReadsOn on{.isTablet = core::ScreenUtils::IsTablet(), .withPreviews = withPreviews};
        const net::PackageNeeds needs = LiveOpsPackNeeds(root / name, name, on);
        const net::TextKeys stated =
            net::StatedNames(root / name, isLevels ? net::PackageForm::Zvr : net::PackageForm::Bundle, needs);
        ASSERT_FALSE(stated.empty());
        if (isLevels) {
          // The sequence and each level, and with the previews each level's picture too.
          storage::ZVRPackageParser parser;
          ASSERT_TRUE(parser.Initialize(root / name));
          const std::optional<base::Bytes> sequence = parser.ResourceBytes(storage::ZvrKey(kSequenceResourceName));
          parser.Dispose();
          ASSERT_TRUE(sequence);
          const std::size_t levels =
              core::DotNetJsonProvider().FromJson<LiveOpsSequence>(base::AsText(*sequence))->Levels.size();
          EXPECT_EQ(stated.size(), 1 + levels * (withPreviews ? 2 : 1));
        }
        for (const std::string& read : stated) {
          // A data asset that a screen takes as the first of its type is read whatever its name.
          const bool isFirstOfType = !isLevels && std::ranges::any_of(needs, [&](const net::PackageNeed& need) {
            return need.name == read && need.kind == net::NeedKind::Asset;
          });
          if (isFirstOfType) continue;
          const bool isText = std::ranges::any_of(needs, [&](const net::PackageNeed& need) {
            return need.name == read && need.kind == net::NeedKind::TextKey;
          });
          const base::Bytes renamed = isLevels ? RenamedResource(bytes, read)
                                      : isText ? RenamedTextKey(bytes, read)
                                               : RenamedAsset(bytes, read);
          EXPECT_EQ(keep(name, renamed, withPreviews), net::KeepOutcome::CheckFailed) << read << " renamed";
        }
      }
    }
  }
  EXPECT_EQ(keep("ResourcePack/11", served("localization.bundle"), false), net::KeepOutcome::CheckFailed);
  EXPECT_EQ(keep("Banner/31", served("map_resources.bundle"), false), net::KeepOutcome::CheckFailed);
  EXPECT_EQ(keep("Localization/21", served("map_resources.bundle"), false), net::KeepOutcome::CheckFailed);
}

// An event's texts give every text that its templates name, whichever of its packs comes last: each key that a template
// of its resources or its banner names, and each text of its texts' pack, one at a time renamed, is refused by the
// check of the pack that comes last, which fetches it again as after a failed download. What the texts state is the
// same on every device, where each template's view is read, so the renames run on the first.
TEST_F(PackCache, EveryTextThatAnEventsTemplatesNameIsAskedOfItsTextsWhicheverPackComesLast) {
  constexpr std::string_view kVersion = "2026-06-01T00:00:00Z";
  const auto served = [](std::string_view file) {
    return base::ReadFile(engine::DefaultContentFolder() / "server/liveops" / file);
  };
  struct Pack {
    std::string name;
    base::Bytes bytes;
  };
  const struct {
    Pack texts;
    std::vector<Pack> namers;
  } events[] = {
      {{"Localization/21", served("localization.bundle")},
       {{"ResourcePack/11", served("map_resources.bundle")}, {"Banner/31", served("map_banner.bundle")}}},
      {{"Localization/22", served("postcard_localization.bundle")},
       {{"ResourcePack/12", served("postcard_resources.bundle")}}},
  };
  std::map<std::string, net::TextKeys> statedOnTheFirst;
  for (const engine::DeviceProfile& device : engine::DeviceProfile::All()) {
    engine::Device::SetProfile(device);
    for (const auto& [texts, namers] : events) {
      SCOPED_TRACE(device.name + " " + texts.name);
      // The event's packs all stored but `last`, which is then kept as `bytes`.
      const auto keepLast = [&](const Pack& last, const base::Bytes& bytes) {
        base::RemoveFolder(root);
        CacheManager cache(root, store);
        std::vector<std::string> names;
        for (const Pack& namer : namers) names.push_back(namer.name);
        cache.ExpectTextsNamedBy(texts.name, names);
        for (const Pack* pack : {&texts, &namers[0], namers.size() > 1 ? &namers[1] : nullptr}) {
          if (pack && pack != &last) {
            EXPECT_TRUE(cache.SaveToCache(pack->name, pack->bytes, kVersion)) << pack->name;
          }
        }
        const std::string pending = CacheManager::PendingName(last.name, kVersion);
        base::CreateFolders((root / pending).parent_path());
        base::WriteFile(root / pending, bytes);
        return std::pair(
            cache.KeepDownloaded(last.name, std::string(kVersion), pending),
            net::StatedTextKeys(LiveOpsPackNeeds(root / texts.name, texts.name, cache.ReadsOn(texts.name))));
      };
      const auto [kept, stated] = keepLast(texts, texts.bytes);
      ASSERT_EQ(kept, net::KeepOutcome::Kept);
      if (const auto first = statedOnTheFirst.find(texts.name); first != statedOnTheFirst.end()) {
        EXPECT_EQ(stated, first->second);
        continue;
      }
      statedOnTheFirst[texts.name] = stated;
      for (const Pack& namer : namers) {
        ASSERT_EQ(keepLast(namer, namer.bytes).first, net::KeepOutcome::Kept) << namer.name;
        const net::TextKeys named = net::KeysNamedIn(root / namer.name, kLiveOpsTextKeys);
        ASSERT_FALSE(named.empty()) << namer.name;
        for (const std::string& key : named) {
          EXPECT_TRUE(stated.contains(key)) << key << " of " << namer.name << " is not stated";
          EXPECT_EQ(keepLast(namer, RenamedKeyInTemplates(namer.bytes, key)).first, net::KeepOutcome::CheckFailed)
              << key << " renamed in " << namer.name;
        }
      }
      for (const std::string& key : stated) {
        EXPECT_EQ(keepLast(texts, RenamedTextKey(texts.bytes, key)).first, net::KeepOutcome::CheckFailed)
            << key << " renamed";
      }
    }
  }
}

// The screens read a stored pack only by what its statement gives: a read by any other name is an error, which fails a
// test, even where the pack has that name.
TEST_F(PackCache, AReadByANameThatThePacksStatementLacksIsAnError) {
  LiveOpsResourceManager resources(store, nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, {});
  const base::Bytes banner = base::ReadFile(engine::DefaultContentFolder() / "server/liveops/map_banner.bundle");
  ASSERT_TRUE(resources.Cache().SaveToCache("Banner/31", banner, "2026-06-01T00:00:00Z"));
  ASSERT_TRUE(resources.Cache().SaveToCache("LevelsPack/4.zvr", PlayableLevelPack(), "2026-06-01T00:00:00Z"));
  EXPECT_TRUE(resources.LoadBannerDataAndView(31, LiveOpsResourceType::Banner).second);
  EXPECT_FALSE(resources.LoadZvrString("a", 4, LiveOpsResourceType::LevelsPack).empty());

  ExpectError("The screens read 'banner_art' of the package Banner/31");
  EXPECT_TRUE(resources.LoadResource<engine::Sprite>("banner_art", 31, LiveOpsResourceType::Banner));
  ExpectError("The screens read 'preview/a' of the package LevelsPack/4.zvr");
  resources.LoadLevelPreviewZvrSprite("a", 4);
}

}  // namespace
}  // namespace tessaly::test
