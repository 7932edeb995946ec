#include <benchmark/benchmark.h>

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
#include "support/net/test_network.h"

namespace tessaly::bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::size_t kLargeSize = 20 << 20;

Milliseconds Now() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

/// What this thread has worked, so that time which the system gave to other programs is not charged to a frame.
Milliseconds ThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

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
      const Milliseconds start = Now();
      const Milliseconds workBefore = ThreadTime();
      _application.Frame();
      worstWork = std::max(worstWork, ThreadTime() - workBefore);
      worstFrame = std::max(worstFrame, Now() - start);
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

  Milliseconds worstWork{};
  Milliseconds worstFrame{};

 private:
  test::TempFolder _folder;
  backend::LoopbackServer _server{{.dataFolder = _folder.Path()}};
  engine::Application _application{std::make_unique<engine::SystemClock>()};
};

/// By its own account, which leaves out the start of the program. 0 when it is not installed.
Milliseconds TimeOfCurl(const std::string& url) {
  const std::string command = "LC_ALL=C curl -s --noproxy '*' -o /dev/null -w '%{time_total}' " + url;
  double seconds = 0;
  if (FILE* output = popen(command.c_str(), "r")) {
    if (std::fscanf(output, "%lf", &seconds) != 1) seconds = 0;
    pclose(output);
  }
  return std::chrono::duration<double>(seconds);
}

void Download20MiB(benchmark::State& state) {
  Rig rig(kLargeSize);
  net::EngineWebRequestProvider provider(core::RoutineManager::Instance());
  Milliseconds total{};
  Milliseconds curlTotal{};
  for (auto _ : state) {
    curlTotal += TimeOfCurl(rig.Url());
    const Milliseconds start = Now();
    std::optional<Milliseconds> took;
    provider.Get(rig.Url(), 30, [&](const net::WebRequestResponse& response) {
      if (!response.Success || response.Bytes->size() != kLargeSize) state.SkipWithError("the download failed");
      took = Now() - start;
    });
    rig.RunUntil([&] { return took.has_value(); });
    state.SetIterationTime(took->count() / 1000);
    total += *took;
  }
  state.counters["curl ms"] = curlTotal.count() / state.iterations();
  state.counters["times curl"] = total / curlTotal;
  state.SetLabel("at most 1.5 times curl");
}
BENCHMARK(Download20MiB)->UseManualTime()->Iterations(20);

/// From the first call to the file in the cache.
void FramesDuringDownload(benchmark::State& state) {
  Rig rig(kLargeSize);
  const auto resources = test::MakeResourcesProvider();
  for (auto _ : state) {
    rig.Read(*resources);
    resources->InvalidateResource("file");
  }
  state.counters["worst frame ms"] = rig.worstFrame.count();
  state.counters["worst work ms"] = rig.worstWork.count();
  state.SetLabel("no frame over 2 ms");
}
BENCHMARK(FramesDuringDownload)->UseRealTime()->Iterations(10);

void CachedResourcePath(benchmark::State& state) {
  Rig rig(100 << 10);
  const auto resources = test::MakeResourcesProvider();
  rig.Read(*resources);
  base::Path path;
  for (auto _ : state) {
    if (!resources->GetResourcePath("file", path)) state.SkipWithError("not cached");
  }
  state.counters["requests"] = engine::Http::HasRequestsInFlight();
  state.SetLabel("inside the call, with no request");
}
BENCHMARK(CachedResourcePath)->Iterations(1000);

void BackendStartAndStop(benchmark::State& state) {
  for (auto _ : state) {
    const test::TempFolder folder;
    const backend::LoopbackServer server({.dataFolder = folder / "backend"});
  }
  state.SetLabel("under 10 ms");
}
BENCHMARK(BackendStartAndStop)->UseRealTime()->Iterations(50);

}  // namespace
}  // namespace tessaly::bench
