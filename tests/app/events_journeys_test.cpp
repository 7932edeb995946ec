#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "backend/served_files.h"
#include "backend/site.h"
#include "base/files.h"
#include "base/json.h"
#include "engine/device/device.h"
#include "events/framework/events_controller.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/paths/path_files_utils.h"
#include "events/framework/records/master_config_ext.h"
#include "events/framework/records/serializers.h"
#include "events/packages/sub_controller_packages.h"
#include "events/ui/sub_controller_ui.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "shell/constants.h"
#include "shell/features/events/events_core_facade.h"
#include "support/app/app_test.h"
#include "support/app/preparation_journey.h"
#include "support/engine/pointer.h"

// The events framework with the preparation event, from the loopback server's replies to the files it leaves.

namespace tessaly::shell {
namespace {

using namespace test;
using events::PathFilesUtils;

class EventsJourney : public AppTest {
 public:
  static std::filesystem::path Root() { return PathFilesUtils::GetRootDirectoryDownloadable(); }

  /// The packages of the config that the framework holds, by their stored names ("TYPE_ID").
  static std::map<std::string, events::MasterConfigEventPackage> ConfigPackages() {
    std::shared_ptr<events::MasterConfig> config;
    events::MasterConfigSerializer::TryDeserialize(base::ReadFile(Root() / "master_config"), config);
    std::map<std::string, events::MasterConfigEventPackage> packages;
    if (!config) return packages;
    for (const auto& event : config->Content) {
      for (const auto& package : event->Packages) {
        packages[std::to_string(package->PackageType) + "_" + std::to_string(package->PackageId)] = *package;
      }
    }
    return packages;
  }

  static std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& path : base::ListFiles(folder)) names.push_back(path.filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static events::PackagesCachingControllerData Registry() {
    std::shared_ptr<events::PackagesCachingControllerData> data;
    events::PackagesCachingSerializer::TryDeserialize(base::ReadFile(Root() / "packages"), data);
    return data ? *data : events::PackagesCachingControllerData{};
  }

  /// The menu, and time for every download to end.
  void BootAndSettle() {
    BootToMenu();
    RunSeconds(10);
  }

  /// A served file of the backend's data folder, which hides the built one of the same name.
  void Serve(const std::string& name, base::ByteView bytes) {
    base::ReplaceFile(Backend().DataFolder() / "events" / name, bytes);
  }
  /// The name below "events/packages" of the resources package that every edition lists.
  std::string ServedResourcesName() {
    for (const auto& file : backend::ListServedFiles(Backend().Server().GetSite(), "events/packages")) {
      if (file.name.find("_resources.") != std::string::npos) return file.name;
    }
    return {};
  }
};

TEST_F(EventsJourney, AFreshDataFolderGetsTheCdnListTheConfigAndEveryPackageOfTheRunningEdition) {
  BootAndSettle();
  auto& http = Backend().Http();
  std::vector<std::string> eventCalls;
  std::optional<std::string> submodules;
  for (std::size_t index = 0; index < http.Count(); ++index) {
    const auto& call = http.Call(index);
    if (call.url.find("/events/api/") == std::string::npos) continue;
    eventCalls.push_back(call.url.substr(call.url.find("/events/api/")));
    if (call.url.ends_with("event_core")) submodules = call.headers.Find("X-Zor-Submodule-Version");
  }
  EXPECT_EQ(eventCalls, (std::vector<std::string>{"/events/api/v2/coord", "/events/api/v2/event_core"}));
  EXPECT_EQ(submodules, "holiday=2.0.0");

  EXPECT_TRUE(std::filesystem::exists(Root() / "master_config"));
  EXPECT_TRUE(std::filesystem::exists(Root() / "packages"));
  const auto packages = ConfigPackages();
  const auto saved = Names(Root() / "packages-save");
  // The running edition and the next, each with its banner, resources and levels.
  std::vector<std::string> types;
  for (const std::string& name : saved) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(packages.contains(name));
    EXPECT_EQ(std::filesystem::file_size(Root() / "packages-save" / name), packages.at(name).SizeBytes);
    types.push_back(name.substr(0, name.find('_')));
  }
  EXPECT_EQ(saved.size(), packages.size());
  EXPECT_EQ(types, (std::vector<std::string>{"1", "1", "2", "2", "4", "4"}));

  const auto availability = AnalyticsEvents("lo_availability");
  ASSERT_EQ(availability.size(), 1u);
  EXPECT_EQ(availability[0]["state"], "on");
  EXPECT_EQ(availability[0]["result"], "on");
  EXPECT_EQ(availability[0]["lo_type"], "holiday");
  EXPECT_EQ(AnalyticsEvents("lo_package_download_success").size(), saved.size());
  EXPECT_TRUE(AnalyticsEvents("lo_download_error").empty());
}

TEST_F(EventsJourney, ACdnListWhoseFirstBaseFailsCostsOneErrorAPackageAndTheSecondBaseServesThem) {
  events::CdnResponse coord;
  coord.Success = true;
  coord.Content = std::make_shared<events::CdnContent>();
  coord.Content->Api = {std::string(TestBackend::kAddress) + "/events/cdn/gone/",
                        std::string(TestBackend::kAddress) + "/events/cdn/b/"};
  Serve("coord", events::CdnSerializer::Serialize(coord));
  BootAndSettle();
  const auto saved = Names(Root() / "packages-save");
  EXPECT_EQ(saved.size(), ConfigPackages().size());
  const auto errors = AnalyticsEvents("lo_download_error");
  EXPECT_EQ(errors.size(), saved.size());
  EXPECT_EQ(AnalyticsEvents("lo_package_download_success").size(), saved.size());
  EXPECT_EQ(Backend().CountCalls("/events/cdn/b/"), static_cast<int>(saved.size()));
}

TEST_F(EventsJourney, APackageOneByteShortIsABadFileAndLeavesNoFile) {
  const std::string resources = ServedResourcesName();
  ASSERT_FALSE(resources.empty());
  base::ReplaceFile(
      Backend().DataFolder() / "events" / "failures.txt",
      "/events/cdn/a/packages/" + resources + " short 1\n/events/cdn/b/packages/" + resources + " short 1\n");
  BootAndSettle();
  const auto saved = Names(Root() / "packages-save");
  EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](const std::string& name) { return name.starts_with("2_"); }),
            0);
  EXPECT_TRUE(Names(Root() / "packages-update").empty());
  // Each resources package, at each base, in the analytics' words for `BadFile`.
  const auto errors = AnalyticsEvents("lo_download_error");
  EXPECT_EQ(errors.size(), 4u);
  for (const auto& error : errors) {
    EXPECT_EQ(error["reason"], "Bad File");
    EXPECT_TRUE(error["object"].starts_with("package_2_")) << error;
    EXPECT_TRUE(error["message"].starts_with("File has wrong size after download.")) << error;
  }
}

TEST_F(EventsJourney, APackageThatChangesIsFetchedAsAnUpdateAndTakesItsPlaceAtTheNextStart) {
  BootAndSettle();
  const auto before = ConfigPackages();
  const auto saved = Names(Root() / "packages-save");
  const auto resources = std::find_if(saved.begin(), saved.end(), [](const auto& name) { return name[0] == '2'; });
  ASSERT_NE(resources, saved.end());
  const std::string name = *resources;
  const base::Bytes old = base::ReadFile(Root() / "packages-save" / name);

  // The served package changes while the game runs; the next session asks anew.
  RunSeconds(5);
  base::Bytes changed =
      Backend().Server().GetSite().ReadServedFile("events/packages", ServedResourcesName()).value_or(base::Bytes{});
  changed.push_back(0);
  Serve("packages/" + ServedResourcesName(), changed);
  Relaunch();
  RunSeconds(10);
  const auto after = ConfigPackages();
  ASSERT_TRUE(after.contains(name));
  EXPECT_NE(after.at(name).UpdatedAtUnix, before.at(name).UpdatedAtUnix);
  EXPECT_EQ(base::ReadFile(Root() / "packages-save" / name), old);
  // Every edition lists the same served file, so each of their stored resources packages has its update. An edition
  // that had ended when it was first listed stored none.
  std::vector<std::string> updates;
  for (const auto& [stored, package] : after) {
    if (package.PackageType == 2 && std::ranges::find(saved, stored) != saved.end()) {
      updates.push_back(stored + "_" + std::to_string(package.UpdatedAtUnix));
    }
  }
  EXPECT_EQ(Names(Root() / "packages-update"), updates);

  Relaunch();
  RunSeconds(5);
  EXPECT_EQ(std::filesystem::file_size(Root() / "packages-save" / name), changed.size());
  const auto registry = Registry();
  const auto id = after.at(name).PackageId;
  EXPECT_EQ(std::count_if(
                registry.Registry.begin(), registry.Registry.end(),
                [&](const events::CachedPackageMeta& meta) { return meta.PackageType == 2 && meta.PackageId == id; }),
            1);
}

// The edition before the current one is listed for two days after its end to a client that runs the current one. One
// that this device never ran is finished at once, as skipped, and nothing of it is fetched: not at that start, nor at
// the next.
TEST_F(EventsJourney, AnEditionThatEndedBeforeThisDeviceRanItFetchesNothing) {
  BootAndSettle();
  const auto listed = [] {
    std::set<std::uint32_t> ids;
    for (const auto& [name, package] : ConfigPackages()) ids.insert(package.PackageId / 10);
    return ids;
  };
  ASSERT_EQ(listed(), (std::set<std::uint32_t>{65, 66}));
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    Relaunch();
    RunSeconds(10);
    ASSERT_EQ(listed(), (std::set<std::uint32_t>{64, 65, 66}));
    for (const std::string& name : Names(Root() / "packages-save")) {
      EXPECT_FALSE(name.ends_with("_641") || name.ends_with("_642") || name.ends_with("_643") || name.ends_with("_644"))
          << name;
    }
    for (const AnalyticsEvent& event : AnalyticsEvents("lo_package_download_success")) EXPECT_NE(event["uid"], "64");
  }
  const auto finish = AnalyticsEvents("lo_finish");
  EXPECT_TRUE(std::ranges::any_of(finish, [](const AnalyticsEvent& event) {
    return event["uid"] == "64" && event.json.find("skipped") != std::string::npos;
  })) << testing::PrintToString(finish);
}

TEST_F(EventsJourney, OfflineAfterAnOnlineRunTheCachedConfigIsReplayedWithItsSavedPackages) {
  BootAndSettle();
  const auto& controller = *dynamic_cast<EventsCoreFacade&>(Service<IEventsCoreFacade>()).EventsController();
  const events::MasterConfigPtr online = controller.MasterConfig()->CurrentMasterConfig();
  ASSERT_TRUE(online && !online->Content.empty());

  Options.isOffline = true;
  Relaunch();
  RunSeconds(5);
  EXPECT_EQ(Backend().CountCalls("/events/"), 0);
  const auto& offline = *dynamic_cast<EventsCoreFacade&>(Service<IEventsCoreFacade>()).EventsController();
  EXPECT_TRUE(events::MasterConfigExt::IsEquals(offline.MasterConfig()->CurrentMasterConfig(), online));
  for (const auto& package : online->Content[0]->Packages) {
    EXPECT_TRUE(offline.Packages()->IsPackageDownloaded(package, true)) << package->PackageId;
  }
}

/// The preparation event's banner in the menu, as a player meets it.
class EventsBannerJourney : public PreparationJourney {};

// Offline, with the edition's resources gone from the device, a press on the event's banner can fetch nothing: the
// player sees the no-internet alert, and no event screen.
TEST_F(EventsBannerJourney, OfflineWithoutItsResourcesTheBannerShowsTheNoInternetAlert) {
  BootToMenu();
  AwaitBanner();
  for (const auto& path : base::ListFiles(EventsJourney::Root() / "packages-save")) {
    if (path.filename().string().starts_with("2_")) std::filesystem::remove(path);
  }
  Options.isOffline = true;
  Relaunch();
  AwaitBanner();
  ASSERT_FALSE(Event()->Packages().AreResourcesAndLevelsLoaded());
  const std::size_t screens = AnalyticsEvents("lo_screen").size();
  const std::size_t calls = Backend().Http().Count();

  BringBannerIntoView();
  Tap(*Banner()->PlayButton());
  AwaitScreen("no_internet_popup");
  EXPECT_FALSE(IsScreenLive());
  EXPECT_EQ(Backend().Http().Count(), calls);
  const auto shown = AnalyticsEvents("lo_screen");
  ASSERT_EQ(shown.size(), screens + 1);
  EXPECT_EQ(shown.back()["type"], "g_event_no_connection");
  EXPECT_EQ(shown.back()["lo_type"], "holiday");
  EXPECT_EQ(shown.back()["placement"], "banner");
  EXPECT_EQ(shown.back()["uid"], std::to_string(Event()->EventId()));

  // Its button closes it over the menu, which keeps the banner.
  TapAndAwait("panel/buttons/button1", Constants::ScreenId::MainScreen);
  EXPECT_TRUE(Banner());
  const auto actions = AnalyticsEvents("lo_screen_action");
  ASSERT_FALSE(actions.empty());
  EXPECT_EQ(actions.back()["type"], "g_event_no_connection");
  EXPECT_EQ(actions.back()["action"], "ok");

  // Back online, the next press fetches the resources behind the loading screen and opens the event.
  engine::Device::SetReachability(engine::NetworkReachability::LocalNetwork);
  const int fetched = Backend().CountCalls("/events/cdn/");
  BringBannerIntoView();
  Tap(*Banner()->PlayButton());
  RunUntil([] { return IsScreenLive() || IsTutorialLive(); }, 20);
  EXPECT_TRUE(Event()->Packages().AreResourcesAndLevelsLoaded());
  EXPECT_GT(Backend().CountCalls("/events/cdn/"), fetched);
  EXPECT_EQ(AnalyticsEvents("lo_show_loading").size(), 1u);
}

// Switched off remotely, the framework stays out of the way and the rest of the game carries on: a level is won, its
// result screen leads back to the menu, and the next level is offered.
TEST_F(EventsBannerJourney, SwitchedOffRemotelyAMatchIsWonAndTheMenuComesBackWithoutTheEvent) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"events_core_enabled": 0})");
  BootToMenu(3);
  FinishLevel(game_screen::WinStatus::Win);
  EXPECT_EQ(ActiveScreen(), Constants::ScreenId::WinScreen);
  EscapeAndAwait(Constants::ScreenId::MainScreen);
  EXPECT_EQ(TextOf("new_game/subtitle"), "Level 4");
  EXPECT_EQ(Backend().CountCalls("/events/"), 0);
  EXPECT_TRUE(AnalyticsEvents("lo_screen").empty());
  EXPECT_FALSE(Banner());
}

}  // namespace
}  // namespace tessaly::shell
