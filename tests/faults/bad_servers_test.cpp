#include <gmock/gmock.h>
#include <time.h>

#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>

#include "awards/core/awards_manager.h"
#include "backend/served_files.h"
#include "base/files.h"
#include "base/format.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "engine/assets/bundle_format.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "events/framework/paths/path_files_utils.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "net/asset_server/resources_provider.h"
#include "platform/app/app_controller.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/backend/user_awards.h"
#include "support/faults/bad_server.h"
#include "support/faults/each_frame.h"
#include "support/faults/fault_test.h"
#include "tournaments/records/tournaments_files.h"

namespace tessaly::test {
namespace {

using awards::AwardsManager;

// A new protocol adds its routes here, and to `AskEveryServer` whatever makes the game call them.
constexpr const char* kEveryRoute = "/";
constexpr const char* kRoutes[] = {
    kEveryRoute,
    "/assets/api/v2/coord",
    "/assets/api/v2/content",
    "/assets/cdn/",
    "/awards/api/v1/awards",
    "/awards-catalog/api/v1/awards",
    "/awards-catalog/api/v1/migrate",
    "/awards-catalog/cdn/",
};

constexpr std::uint32_t kMedal = 1001;
constexpr const char* kResource = "rate_us_loc";

class BadServers : public FaultTest, public testing::WithParamInterface<ServerFault> {
 protected:
  ~BadServers() override { Restart(); }

  /// After `Launch`. Gives the frames that each stage took.
  std::vector<int> Play() {
    std::vector<int> frames;
    const auto time = [&](const std::function<void()>& stage) {
      const double start = engine::Time::SinceStartup();
      stage();
      frames.push_back(std::lround((engine::Time::SinceStartup() - start) / kFrameSeconds));
    };
    time([&] { AwaitMenuAt(2); });
    time([&] { AskEveryServer(); });
    time([&] { FinishLevel(game_screen::WinStatus::Win); });
    // Long enough for time-outs and retries to come due.
    for (int i = 0; i < 90; ++i) Skip(1);
    time([&] { FinishLevel(game_screen::WinStatus::Lose); });
    return frames;
  }

  void AskEveryServer() {
    Service<net::ResourcesProvider>().GetResourceAsBytesArray(kResource, {}, {});
    Service<AwardsManager>().ClaimAward({kMedal, awards::AwardType::Event, /*isSyncRequired=*/true});
    RunSeconds(0.5);
    TapAndAwait("bar/awards", "awards_screen");
    Service<AwardsManager>().CacheSprite(kMedal, {});
    RunSeconds(1);
    EscapeAndAwait("main_screen");
    Service<AwardsManager>().MigrateSyncEventAwardsData({{"old_event", 20240101000000}});
  }

  /// Nothing that a bad server said may be in the way once it is well again.
  void ExpectRecovery() {
    Relaunch();
    EXPECT_EQ(Standing::Read().won, 2);
    const std::string zuid = Service<platform::IZorAppController>().Zuid();
    RunSeconds(1);
    EXPECT_TRUE(Service<AwardsManager>().IsCatalogDownloaded());
    EXPECT_THAT(AwardsHeldBy(Backend(), zuid), testing::ElementsAre(kMedal));

    const auto resource = std::make_shared<base::Bytes>();
    const auto hasPicture = std::make_shared<bool>();
    Service<net::ResourcesProvider>().GetResourceAsBytesArray(
        kResource, [resource](const base::Bytes& bytes) { *resource = bytes; }, {});
    Service<AwardsManager>().ProvideSprite(kMedal, {}, [hasPicture](const base::Ref<engine::Sprite>& sprite) {
      *hasPicture = static_cast<bool>(sprite);
      Service<AwardsManager>().ReleaseSprite(sprite);
    });
    RunSeconds(1);
    EXPECT_TRUE(*hasPicture);
    EXPECT_TRUE(base::AsText(*resource).starts_with("PK")) << "The resource is not a bundle";
  }

  std::optional<BadServer> _server;
};

TEST_P(BadServers, TheGameStartsAndPlaysInAsManyFramesAndRecovers) {
  // The asset server's client logs a reply that it cannot parse.
  if (GetParam() == ServerFault::Garbage) AllowError("The text is not JSON");
  Launch();
  const std::vector<int> withSoundServers = Play();

  for (const char* route : std::span(kRoutes).first(IsFullRun() ? std::size(kRoutes) : 1)) {
    SCOPED_TRACE(route);
    Uninstall();
    Launch();
    _server.emplace(Backend(), route, GetParam());
    EXPECT_EQ(Play(), withSoundServers);
    EXPECT_GT(_server->SpoiledCalls(), 0);
    ExpectRecovery();
    ReportCount("sessions with a bad server", 1);
    ReportCount("spoiled replies", _server->SpoiledCalls());
  }
}

using enum ServerFault;
INSTANTIATE_TEST_SUITE_P(Faults, BadServers, testing::Values(Down, Silent, Slow, CutOff, Error500, Empty200, Garbage),
                         [](const auto& info) { return std::string(base::EnumName(info.param)); });

// The servers of the timed features, each spoiled by every failure of the backend's switches, on its lists and in the
// middle of its downloads. The game must start as fast as with every server down, keep each frame within budget, write
// nothing outside the feature's own folders, and take the content once the server is well again.

struct Spoil {
  /// The protocol's folder in the backend's data folder, where its switches are read.
  const char* protocol;
  /// One line of its switches.
  const char* line;
};

// Each protocol's lists and its packages; a stall or a short body on a package is a download cut in its middle.
constexpr Spoil kSpoils[] = {
    {"dc", "/dc/api/v1/coord status 500"},
    {"dc", "/dc/api/v1/coord garbage"},
    {"dc", "/dc/api/v1/dc-content garbage"},
    {"dc", "/dc/api/v1/dc-content delay 40"},
    {"dc", "/dc/api/v1/current-date status 404"},
    {"dc", "/dc-cdn/* stall 200"},
    {"dc", "/dc-cdn/* short 100"},
    {"dc", "/dc-cdn/* garbage"},
    {"dc", "/dc/api/v1/coord no_cdn"},
    {"dc", "/dc/api/v1/dc-content bad_entry"},
    {"dc", "/dc/api/v1/current-date other_month"},
    {"tournaments", "/tournaments/2.0 status 500 body {\"error\":\"maintenance\"}"},
    {"tournaments", "/tournaments/2.0 garbage"},
    {"tournaments", "/tournaments/2.0 stall 40"},
    {"tournaments", "/tournaments/2.0 short 20"},
    {"tournaments", "/tournaments/2.0 delay 40"},
    {"tournaments", "/tournaments/2.0 not_found"},
    {"tournaments", "/tournaments/2.0 other_uuid"},
    {"liveops", "/liveops/api/v1/event status 500"},
    {"liveops", "/liveops/api/v1/event garbage"},
    {"liveops", "/liveops/api/v1/event delay 40"},
    {"liveops", "/liveops/api/coord garbage"},
    {"liveops", "/liveops/cdn/* status 404"},
    {"liveops", "/liveops/cdn/* stall 5000"},
    {"liveops", "/liveops/cdn/* short 1000"},
    {"liveops", "/liveops/cdn/* garbage"},
    {"events", "/events/api/v2/event_core status 500"},
    {"events", "/events/api/v2/event_core garbage"},
    {"events", "/events/api/v2/event_core delay 40"},
    {"events", "/events/api/v2/coord garbage"},
    {"events", "/events/cdn/* status 404"},
    {"events", "/events/cdn/* stall 5000"},
    {"events", "/events/cdn/* short 1000"},
    {"events", "/events/cdn/* garbage"},
};

/// What ./test samples: a download cut short or stalled, or a list that is no list, of each protocol.
constexpr std::string_view kSampled[] = {"/dc-cdn/* stall 200", "/tournaments/2.0 garbage", "/liveops/cdn/* short 1000",
                                         "/events/api/v2/event_core garbage"};

std::vector<Spoil> SpoilsToTry() {
  std::vector<Spoil> spoils;
  for (const Spoil& spoil : kSpoils) {
    if (IsFullRun() || std::ranges::find(kSampled, std::string_view(spoil.line)) != std::end(kSampled)) {
      spoils.push_back(spoil);
    }
  }
  return spoils;
}

/// A frame's CPU time, on the release build. The sanitizers of ./test make every frame several times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double kFrameBudgetMs = 5 * 33;
#else
constexpr double kFrameBudgetMs = 33;
#endif

/// Long enough for every time-out and a retry or two.
constexpr int kSessionSeconds = 90;

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// The data folder's files, by their path within it. A record's copies take turns in their names, so they count as
/// one file.
std::set<std::string> FilesOfDataFolder() {
  static const std::regex kCopy("_back[0-9]+$");
  std::set<std::string> files;
  const base::Path folder = engine::Device::DataFolder();
  for (const base::Path& file : base::ListFiles(folder, base::Depth::Recursive)) {
    files.insert(std::regex_replace(file.lexically_relative(folder).generic_string(), kCopy, "_back"));
  }
  return files;
}

/// The folders that a feature keeps its downloads and records in, within the data folder.
std::vector<std::string> FoldersOf(std::string_view protocol) {
  const base::Path data = engine::Device::DataFolder();
  const auto within = [&](const base::Path& folder) { return folder.lexically_relative(data).generic_string(); };
  if (protocol == "dc") return {within(daily_challenge::DailyChallengeCacheManager::SavePath())};
  if (protocol == "liveops") return {within(liveops::LiveOpsResourceManager::CacheRoot())};
  // The framework's downloads, and the records of the event type that runs on it.
  if (protocol == "events") {
    using events::PathFilesUtils;
    return {within(PathFilesUtils::GetRootDirectoryDownloadable()), within(PathFilesUtils::GetRootDirectorySyncable()),
            within(PathFilesUtils::GetRootDirectoryDownloadable(preparation_event::kModuleDirectory)),
            within(PathFilesUtils::GetRootDirectorySyncable(preparation_event::kModuleDirectory))};
  }
  return {within(tournaments::TournamentsPaths::Directory())};
}

/// The packages that a protocol serves, by the etag of their bytes.
std::map<std::string, backend::ServedFile> ServedPackages(const backend::Site& site, std::string_view protocol) {
  const std::map<std::string_view, std::string_view> folders = {
      {"dc", "dc/packages"}, {"liveops", "liveops"}, {"events", "events/packages"}};
  std::map<std::string, backend::ServedFile> packages;
  if (!folders.contains(protocol)) return packages;
  for (backend::ServedFile& file : backend::ListServedFiles(site, folders.at(protocol))) {
    packages.emplace(file.etag, std::move(file));
  }
  return packages;
}

/// The packages among the files of a feature's folders: each file's path within the data folder, and the package that
/// the server declared for it.
std::map<std::string, backend::ServedFile> PackagesIn(const backend::Site& site, std::string_view protocol,
                                                      const std::vector<std::string>& folders) {
  const std::map<std::string, backend::ServedFile> served = ServedPackages(site, protocol);
  std::map<std::string, backend::ServedFile> packages;
  const base::Path data = engine::Device::DataFolder();
  for (const std::string& folder : folders) {
    if (!base::FolderExists(data / folder)) continue;
    for (const base::Path& file : base::ListFiles(data / folder, base::Depth::Recursive)) {
      const auto bytes = base::TryReadFile(file);
      const auto package = bytes ? served.find(site.ETagOf(*bytes)) : served.end();
      if (package != served.end()) packages.emplace(file.lexically_relative(data).generic_string(), package->second);
    }
  }
  return packages;
}

/// Whether a package opens as what it is: a bundle's list of entries reads, or every resource of a ZVR package does.
bool PackageOpens(const base::Path& path, const backend::ServedFile& package) {
  if (package.name.ends_with(".bundle")) return engine::ReadBundleFile(path) != nullptr;
  storage::ZVRPackageParser parser;
  return parser.Initialize(path) && parser.HasLastResource();
}

/// The bytes that the data folder holds.
std::uint64_t BytesOfDataFolder() {
  std::uint64_t bytes = 0;
  for (const base::Path& file : base::ListFiles(engine::Device::DataFolder(), base::Depth::Recursive)) {
    bytes += static_cast<std::uint64_t>(base::FileSize(file));
  }
  return bytes;
}

/// The process's resident memory, in bytes: its peak since `ResetPeakMemory`, or now.
std::uint64_t ResidentBytes(std::string_view field) {
  const std::string status = base::ReadTextFile("/proc/self/status");
  const std::size_t at = status.find(std::string(field) + ":");
  if (at == std::string::npos) return 0;
  return std::stoull(status.substr(at + field.size() + 1)) * 1024;
}
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

class FeatureServerTest : public FaultTest {
 protected:
  ~FeatureServerTest() override {
    Restart();
    _offline.reset();
  }

  /// From a first launch to the menu and through a session: the frames that the launch took, and the slowest frame's
  /// CPU time from the menu on.
  struct Session {
    int launchFrames = 0;
    double slowestFrameMs = 0;
  };

  Session Play(bool isOffline = false) {
    Session session;
    Launch();
    if (isOffline) _offline.emplace(Backend(), "/", ServerFault::Down);
    const double start = engine::Time::SinceStartup();
    AwaitMenuAt(2);
    session.launchFrames = static_cast<int>(std::lround((engine::Time::SinceStartup() - start) / kFrameSeconds));
    double last = ThreadCpuMs();
    EachFrame::Call([&] {
      const double now = ThreadCpuMs();
      session.slowestFrameMs = std::max(session.slowestFrameMs, now - last);
      last = now;
    });
    RunSeconds(kSessionSeconds);
    EachFrame::Call([] {});
    return session;
  }

  base::Path SwitchesOf(std::string_view protocol) { return Backend().DataFolder() / protocol / "failures.txt"; }

  /// Lives until the application that it spoiled has quit.
  std::optional<BadServer> _offline;
};

class FeatureServers : public FeatureServerTest, public testing::WithParamInterface<Spoil> {};

TEST_P(FeatureServers, StartAsFastAsOfflineStayWithinTheirFoldersAndRecover) {
  const Spoil spoil = GetParam();
  // What a feature makes of a spoiled reply it reports, and goes on.
  AllowError("");

  const Session offline = Play(/*isOffline=*/true);
  Uninstall();
  _offline.reset();
  Play();
  const std::set<std::string> healthy = FilesOfDataFolder();
  const std::vector<std::string> own = FoldersOf(spoil.protocol);
  const std::map<std::string, backend::ServedFile> packages =
      PackagesIn(Backend().Server().GetSite(), spoil.protocol, own);

  Uninstall();
  base::ReplaceFile(SwitchesOf(spoil.protocol), std::string(spoil.line) + "\n");
  const Session spoiled = Play();
  const std::string route(std::string_view(spoil.line).substr(0, std::string_view(spoil.line).find_first_of(" *")));
  EXPECT_GT(Backend().CountCalls(route), 0) << "The game never called " << route;
  EXPECT_LE(spoiled.launchFrames, offline.launchFrames);
  EXPECT_LE(spoiled.slowestFrameMs, kFrameBudgetMs);
  for (const std::string& file : FilesOfDataFolder()) {
    const bool isOwn = std::ranges::any_of(own, [&](const std::string& folder) { return file.starts_with(folder); });
    EXPECT_TRUE(isOwn || healthy.contains(file)) << file << " is written outside the feature's folders";
  }

  // Once the server is well, the game comes to have what a healthy one has. A launch that finds a damaged package
  // deletes it, and the next fetches it again.
  base::RemoveFile(SwitchesOf(spoil.protocol));
  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    Play();
  }
  const std::set<std::string> recovered = FilesOfDataFolder();
  for (const std::string& file : healthy) {
    const bool isOwn = std::ranges::any_of(own, [&](const std::string& folder) { return file.starts_with(folder); });
    EXPECT_TRUE(!isOwn || recovered.contains(file)) << file << " is missing after the server recovered";
  }
  // And each package is whole: it opens, and holds what the server declared.
  for (const auto& [file, package] : packages) {
    const base::Path path = engine::Device::DataFolder() / file;
    if (!base::FileExists(path)) continue;
    EXPECT_EQ(base::FileSize(path), static_cast<std::int64_t>(package.size)) << file << " has not its declared size";
    EXPECT_TRUE(PackageOpens(path, package)) << file << " does not open";
  }
  EXPECT_FALSE(packages.empty() && spoil.protocol != std::string_view("tournaments"))
      << "The healthy start kept no package of " << spoil.protocol;
  ReportCount("sessions on a spoiled feature server", 1);
  std::cout << "the slowest frame's CPU from the menu on: " << spoiled.slowestFrameMs << " ms" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Spoils, FeatureServers, testing::ValuesIn(SpoilsToTry()), [](const auto& info) {
  return std::string(info.param.protocol) + std::to_string(info.index);
});

// Every feature's server at once sends a body far larger than it should: declared in its length, sent in chunks
// without one, or without end. The game must keep its memory and its data folder as with sound servers, give up on
// each such reply, and play on.

struct Flood {
  /// The failure of the switches.
  const char* failure;
  /// Whether it spoils the lists, which the features ask for at launch, or the packages, which they fetch after them.
  bool isOnPackages;
};

constexpr Flood kFloods[] = {
    {"long 3000000000", false}, {"chunked 3000000000", false}, {"endless", false},
    {"long 3000000000", true},  {"chunked 3000000000", true},  {"endless", true},
};

/// Each protocol's lists and its packages, as routes of its switches.
constexpr struct {
  const char* protocol;
  const char* lists;
  const char* packages;
} kFloodedRoutes[] = {
    {"dc", "/dc/*", "/dc-cdn/*"},
    {"tournaments", "/tournaments/*", nullptr},
    {"liveops", "/liveops/api/*", "/liveops/cdn/*"},
    {"events", "/events/api/*", "/events/cdn/*"},
};

/// The most that the game may take beyond a launch with sound servers. Every reply that the features ask for at
/// launch is bounded by a few megabytes. The address sanitizer of ./test keeps what is freed in its quarantine, 256 MiB
/// by default, before it reuses it; there the flooding servers' own chunks, made in this process as fast as the
/// machine lets them, count as well, so the margin holds the quarantine too.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kMostMoreMemory = (64 + 256) << 20;
#else
constexpr std::uint64_t kMostMoreMemory = 64 << 20;
#endif
/// The most that the whole process may take at launch, by the issue that this proves, on the release build. The
/// sanitizers of ./test keep what is freed for a while, and so hold more.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::uint64_t kMostMemory = 1ull << 40;
#else
constexpr std::uint64_t kMostMemory = 300 << 20;
#endif

class FloodedServers : public FeatureServerTest, public testing::WithParamInterface<Flood> {
 protected:
  /// A session from a first launch, with the peak of memory and of the data folder.
  struct Footprint {
    std::uint64_t peakMemory = 0;
    std::uint64_t memoryAtStart = 0;
    std::uint64_t peakDataBytes = 0;
  };

  Footprint Measure() {
    Footprint footprint;
    ResetPeakMemory();
    footprint.memoryAtStart = ResidentBytes("VmRSS");
    Launch();
    AwaitMenuAt(2);
    int frame = 0;
    EachFrame::Call([&] {
      if (++frame % 30 == 0) footprint.peakDataBytes = std::max(footprint.peakDataBytes, BytesOfDataFolder());
    });
    RunSeconds(kSessionSeconds);
    EachFrame::Call([] {});
    footprint.peakDataBytes = std::max(footprint.peakDataBytes, BytesOfDataFolder());
    footprint.peakMemory = ResidentBytes("VmHWM");
    return footprint;
  }
};

TEST_P(FloodedServers, KeepTheGamesMemoryAndDiskAsWithSoundServers) {
  const Flood flood = GetParam();
  AllowError("");
  // The first launch of the process also makes what every later one shares.
  Measure();
  Uninstall();
  const Footprint sound = Measure();
  std::uint64_t declared = 0;
  for (const auto& route : kFloodedRoutes) {
    for (const auto& [etag, package] : ServedPackages(Backend().Server().GetSite(), route.protocol)) {
      declared += package.size;
    }
  }

  Uninstall();
  for (const auto& route : kFloodedRoutes) {
    const char* spoiled = flood.isOnPackages ? route.packages : route.lists;
    if (spoiled) base::ReplaceFile(SwitchesOf(route.protocol), std::string(spoiled) + " " + flood.failure + "\n");
  }
  const Footprint flooded = Measure();
  for (const auto& route : kFloodedRoutes) {
    const char* spoiled = flood.isOnPackages ? route.packages : route.lists;
    if (!spoiled) continue;
    const std::string_view path(spoiled);
    EXPECT_GT(Backend().CountCalls(path.substr(0, path.size() - 1)), 0) << "The game never called " << path;
  }

  const auto mib = [](std::uint64_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
  std::cout << "peak memory with sound servers " << mib(sound.peakMemory) << " MiB, "
            << mib(sound.peakMemory - sound.memoryAtStart) << " MiB of it in the session; flooded "
            << mib(flooded.peakMemory) << " MiB, " << mib(flooded.peakMemory - flooded.memoryAtStart)
            << " MiB; the data folder at most " << mib(sound.peakDataBytes) << " MiB and " << mib(flooded.peakDataBytes)
            << " MiB" << std::endl;
  EXPECT_LE(flooded.peakMemory - flooded.memoryAtStart, sound.peakMemory - sound.memoryAtStart + kMostMoreMemory);
  EXPECT_LE(flooded.peakMemory, kMostMemory);
  EXPECT_LE(flooded.peakDataBytes, sound.peakDataBytes + declared);
  ReportCount("sessions on flooded feature servers", 1);
}

/// What ./test samples: the endless body, on the lists and on the packages.
std::vector<Flood> FloodsToTry() {
  std::vector<Flood> floods;
  for (const Flood& flood : kFloods) {
    if (IsFullRun() || flood.failure == std::string_view("endless")) floods.push_back(flood);
  }
  return floods;
}

INSTANTIATE_TEST_SUITE_P(Floods, FloodedServers, testing::ValuesIn(FloodsToTry()), [](const auto& info) {
  const std::string_view failure = info.param.failure;
  return std::string(failure.substr(0, failure.find(' '))) + (info.param.isOnPackages ? "OnPackages" : "OnLists");
});

}  // namespace
}  // namespace tessaly::test
