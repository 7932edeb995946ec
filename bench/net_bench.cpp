#include <cstdio>
#include <thread>

#include "backend/server/loopback_server.h"
#include "base/tasks.h"
#include "core/utils/routine_manager.h"
#include "desktop/plugins/plugins.h"
#include "engine/device/device.h"
#include "engine/http/http_request.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"
#include "net/http/backend_address.h"
#include "net/http/engine_web_request_provider.h"
#include "support/measurement.h"
#include "support/net/test_network.h"

namespace tessaly::bench {
namespace {

/// A package's size: the bound of a package whose size nobody declared is larger.
constexpr std::size_t kLargeSize = 20 << 20;
/// The largest resource that the asset server's bound lets through.
constexpr std::size_t kLargeResourceSize = 8 << 20;

/// An application on the real clock and the real network, beside a backend that serves one resource.
class Rig {
 public:
  explicit Rig(std::size_t resourceSize) {
    engine::Device::Configure({.dataFolder = _folder / "game"});
    desktop::InstallPlugins();
    base::ReplaceFile(_folder / "assets/file", base::Bytes(resourceSize, 'x'));
    net::BackendAddress::Set(_server.Address());
    _application.Frame();
  }

  std::string Url() const { return _server.Address() + "/assets/cdn/file"; }

  /// Frames follow one another closely, so that the wait for the next one hardly counts.
  void RunUntil(const std::function<bool()>& condition) {
    while (!condition()) {
      frameTimes.Add(CpuTimeOf([this] { _application.Frame(); }));
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  /// Ends when the cache has been written too.
  void Read(net::ResourcesProvider& resources) {
    bool isDelivered = false;
    resources.GetResourceAsBytesArray(
        "file", [&](const base::Bytes&) { isDelivered = true; }, [] { std::abort(); });
    RunUntil([&] { return isDelivered && !base::HasPendingTasks(); });
  }

  Samples frameTimes;

 private:
  test::TempFolder _folder;
  backend::LoopbackServer _server{{.dataFolder = _folder.Path()}};
  engine::Application _application{std::make_unique<engine::SystemClock>()};
};

/// By its own account, which leaves out the start of the program.
double TimeOfCurl(const std::string& url) {
  const std::string command = "LC_ALL=C curl -s --noproxy '*' -o /dev/null -w '%{time_total}' " + url;
  double seconds = 0;
  if (FILE* output = popen(command.c_str(), "r")) {
    if (std::fscanf(output, "%lf", &seconds) != 1) seconds = 0;
    pclose(output);
  }
  if (seconds == 0) throw base::Error("curl is not installed");
  return seconds * 1000;
}

MEASUREMENT(Download) {
  Rig rig(kLargeSize);
  net::EngineWebRequestProvider provider(core::RoutineManager::Instance());
  Samples times;
  Samples curlTimes;
  for (int round = 0; round < 15; ++round) {
    curlTimes.Add(TimeOfCurl(rig.Url()));
    const double start = WallNow();
    std::optional<bool> isWhole;
    provider.Request({.Url = rig.Url(),
                      .TimeOut = 30,
                      .Callback =
                          [&](const net::WebRequestResponse& response) {
                            times.Add(WallNow() - start);
                            isWhole = response.Success && response.Bytes->size() == kLargeSize;
                          },
                      .Reply = net::ReplyKind::PackageFile});
    rig.RunUntil([&] { return isWhole.has_value(); });
    if (!*isWhole) throw base::Error("the download failed");
  }
  Report("a download of 20 MiB", Ms(times.Median()), AtMostTimes(1.5, "curl", Ms(curlTimes.Median())));
}

/// From the first call to the file in the cache.
MEASUREMENT(FramesDuringDownload) {
  Rig rig(kLargeResourceSize);
  const auto resources = test::MakeResourcesProvider();
  for (int round = 0; round < 5; ++round) {
    rig.Read(*resources);
    resources->InvalidateResource("file");
  }
  Report("during a download of 8 MiB through the asset server: CPU of the slowest frame", Ms(rig.frameTimes.Most()),
         AtMost(Ms(2)));
}

MEASUREMENT(CachedResource) {
  Rig rig(100 << 10);
  const auto resources = test::MakeResourcesProvider();
  rig.Read(*resources);
  if (base::Path path; !resources->GetResourcePath("file", path)) throw base::Error("it was not cached");
  Report("a cached resource: requests", Count(engine::Http::HasRequestsInFlight()), AtMost(Count(0)));
}

MEASUREMENT(BackendStart) {
  Samples times;
  for (int round = 0; round < 25; ++round) {
    const test::TempFolder folder;
    std::optional<backend::LoopbackServer> server;
    times.Add(WallTimeOf([&] { server.emplace(backend::ServerOptions{.dataFolder = folder / "backend"}); }));
  }
  Report("starting the embedded backend", Ms(times.Median()), AtMost(Ms(10)));
}

}  // namespace
}  // namespace tessaly::bench
