/*
 * Drives the manager that checks an event's downloaded packs and reports each valid one through a
 * callback. Packs are first put into the cache under the ids of the test config, then announced
 * with SetPackageDownloaded; announcements made before AllowValidation wait until it is called.
 * The callbacks append names to a list, so the tests can see which packs passed, in what order,
 * and whether resources arrived with a banner. Failed checks show up as analytics events instead.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "engine/device/system_defaults.h"
#include "liveops/model/packages_validation.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "support/liveops/live_ops_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using Type = LiveOpsResourceType;

/// The shipped packs, put into the cache under the ids of a test config.
class PackagesValidation : public LiveOpsTest {
 protected:
  PackagesValidation()
      : store(std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>())),
        resources(store, nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, {}) {
    // No banner_pack is set here, so by default the banner has to come from within the resource
    // pack; a test that wants a separate one adds it before building the manager.
    config.id = 3;
    config.analytics_id = "test";
    config.resource_pack = LiveOpsConfigResource{.id = 1};
    config.localization = LiveOpsConfigResource{.id = 2};
    config.level_pack = LiveOpsConfigResource{.id = 3};
  }

  // The resource name is built from type and id, so the id must match the config's or the manager
  // will not find the pack.
  void Cache(Type type, std::int32_t id, std::string_view servedFile) {
    const base::Bytes bytes = base::ReadFile(engine::DefaultContentFolder() / "server/liveops" / servedFile);
    ASSERT_TRUE(resources.Cache().SaveToCache(LiveOpsResourceManager::GetResourceName(type, id), bytes,
                                              "2026-06-01T00:00:00Z"));
  }

  // The callbacks hold the list by reference, so it must outlive the manager.
  LiveOpsEventPackagesValidationManager Manager(std::vector<std::string>& validated) {
    return LiveOpsEventPackagesValidationManager(
        config, &resources, "standard",
        [] {
          // The levels check fails with neither a sequence nor an error text, which forces the
          // manager to use its fallback message.
          return LevelsCheck{false, std::nullopt, ""};
        },
        [&](auto, auto, auto) { validated.push_back("banner"); },
        [&](auto, auto banner, auto view) { validated.push_back(banner && view ? "resources+banner" : "resources"); },
        [&](auto) { validated.push_back("localization"); }, [&](const auto&) { validated.push_back("levels"); });
  }

  std::shared_ptr<core::IDataProvider> store;
  LiveOpsResourceManager resources;
  LiveOpsEventConfig config;
};

TEST_F(PackagesValidation, AnInternalBannerShowsOnceResourcesAndTextsAreValid) {
  Cache(Type::ResourcePack, 1, "postcard_resources.bundle");
  Cache(Type::Localization, 2, "localization.bundle");
  std::vector<std::string> validated;
  auto manager = Manager(validated);
  manager.SetPackageDownloaded(Type::Localization);
  manager.SetPackageDownloaded(Type::ResourcePack);
  // Both packs are announced, yet nothing is validated before permission is given.
  EXPECT_TRUE(validated.empty());
  manager.AllowValidation();
  // Resources come first although the localization was announced first, so the order is the
  // manager's own.
  EXPECT_THAT(validated, testing::ElementsAre("resources+banner", "localization"));
  EXPECT_TRUE(manager.CanShowBanner());
  EXPECT_FALSE(manager.IsPackagesValidAll());
  EXPECT_THAT(*manager.GetAllowedToUpdatePacks(), testing::ElementsAre(PackId{Type::LevelsPack, 3}));

  // A levels check that fails is reported with its fallback text, once.
  manager.SetPackageDownloaded(Type::LevelsPack);
  // Announcing the same pack again must not add a second report.
  manager.SetPackageDownloaded(Type::LevelsPack);
  const auto errors = AnalyticsEvents("liveops_validation_error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["message"], "wrong_levels_sequence_null");
  EXPECT_THROW(manager.SetPackageDownloaded(static_cast<LiveOpsResourceType>(7)), base::ArgumentOutOfRangeError);
}

TEST_F(PackagesValidation, ABannerPackWithoutItsPartsIsReportedAndNeverShown) {
  config.banner_pack = LiveOpsConfigResource{.id = 4};
  Cache(Type::ResourcePack, 1, "map_resources.bundle");
  Cache(Type::Localization, 2, "localization.bundle");
  // A banner pack that passed its check, changed on the disk into the event's resources, as the stored file of
  // another pack.
  Cache(Type::Banner, 4, "map_banner.bundle");
  // Written straight to the stored file, which bypasses the checks SaveToCache makes, so only the
  // manager can notice the wrong content.
  base::WriteFile(*resources.GetResourceFile(4, Type::Banner),
                  base::ReadFile(engine::DefaultContentFolder() / "server/liveops/map_resources.bundle"));
  std::vector<std::string> validated;
  auto manager = Manager(validated);
  // Permission is given first this time, so each announcement below can be validated as it
  // arrives.
  manager.AllowValidation();
  for (const LiveOpsResourceType type : {Type::Banner, Type::ResourcePack, Type::Localization})
    manager.SetPackageDownloaded(type);
  // The plain "resources" entry means that the callback did not get both a banner and its view,
  // and the banner callback did not run at all.
  EXPECT_THAT(validated, testing::ElementsAre("resources", "localization"));
  EXPECT_FALSE(manager.CanShowBanner());
  // The ending of the message is the "standard" passed to the manager's constructor.
  EXPECT_EQ(AnalyticsEvents("liveops_validation_error").at(0)["message"], "wrong_banner_type_standard");

  // A merge that drops the banner pack leaves the manager as it was, and offers no banner update.
  config.banner_pack.reset();
  EXPECT_THAT(*manager.GetAllowedToUpdatePacks(), testing::ElementsAre(PackId{Type::LevelsPack, 3}));
}

}  // namespace
}  // namespace tessaly::test
