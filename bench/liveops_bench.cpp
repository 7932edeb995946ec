#include "base/format.h"
#include "core/json/json_provider.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/map/map_controller.h"
#include "liveops/model/live_ops_config.h"
#include "liveops/model/live_ops_event.h"
#include "support/liveops/live_ops_test.h"
#include "support/measurement.h"
#include "support/net/test_network.h"
#include "support/screen.h"

namespace tessaly::bench {
namespace {

using namespace liveops;

/// A config of `count` events as the backend sends it, each with its four packs and two conditions.
std::string ConfigOf(int count) {
  std::string events;
  for (int id = 1; id <= count; ++id) {
    if (!events.empty()) events += ",";
    events += base::Format(
        R"({{"id":{0},"updated_at":"2026-06-0{1}T00:00:00Z","local_prefix":"lo","analytics_id":"event_{0}",)"
        R"("start_event":false,"duration":604800,"duration_min":86400,"is_preview":false,"is_universal":false,)"
        R"("conditions":{{"start_date":"2026-06-15T07:00:{2:00}Z","levels_need":"{0}"}},"seasonal_type":{3},)"
        R"("custom_awards":{{"id":1,"updated_at":"a","awards":[{{"external_id":2001,"value":1}}]}},)"
        R"("level_pack":{{"id":{0},"updated_at":"2026-06-01T00:00:00Z","url":"l.zvr","size":20000}},)"
        R"("resource_pack":{{"id":{0},"updated_at":"2026-06-01T00:00:00Z","url":"r","size":20000}},)"
        R"("localization":{{"id":{0},"updated_at":"2026-06-01T00:00:00Z","url":"t","size":2000}},)"
        R"("banner_pack":{{"id":{0},"updated_at":"2026-06-01T00:00:00Z","url":"b","size":2000}}}})",
        id, 1 + id % 9, id % 60, id % 2);
  }
  return R"({"content":[)" + events + "]}";
}

MEASUREMENT(LiveOpsConfigOfTwentyEvents) {
  const std::string text = ConfigOf(20);
  const core::DotNetJsonProvider json;
  const LiveOpsConfig previous = *json.FromJson<LiveOpsConfig>(text);
  Samples times;
  for (int run = 0; run < 200; ++run) {
    times.Add(CpuTimeOf([&] {
      LiveOpsConfig config = *json.FromJson<LiveOpsConfig>(text);
      // What the sub-controller and the selection do with it before any event object exists.
      if (LiveOpsConfig::Equals(&config, &previous) != true) throw base::Error("the configs differ");
      for (LiveOpsEventConfig& event : config.content) {
        std::string error;
        if (!event.IsValid(error)) throw base::Error("invalid: " + error);
        base::DateTime start;
        event.GetStartDate(start);
        (void)event.GetConditionsMeta();
      }
    }));
  }
  Report("a live-ops config of 20 events: read, compared and checked", Ms(times.Median()), AtMost(Ms(5)));
}

/// The module over the loopback backend, as the tests run it, with each frame's CPU taken before GL.
struct LiveOpsApp : Running<test::LiveOpsTest> {
  double Frame() {
    return CpuTimeOf([&] { RunFrames(1); });
  }
};

MEASUREMENT(LiveOpsInstallingAnEvent) {
  LiveOpsApp app;
  PlanWithoutDrawing();
  // A fresh data folder: the config, then the four packs of the map event, downloaded, saved, checked and loaded.
  app.Launch();
  Samples frames;
  for (int frame = 0; frame < 1200; ++frame) {
    frames.Add(app.Frame());
    if (app.Current() && app.Current()->CanShowFullUi()) break;
  }
  if (!app.Current() || !app.Current()->CanShowFullUi()) throw base::Error("the map event was not installed");
  Report("installing the packs of one event: the slowest frame's CPU", Ms(frames.Most()), AtMost(Ms(16.7)));
}

/// The same drawn in a window, by the wall clock: the map's pictures are decoded by a worker and handed to the GL in
/// pieces before it shows.
MEASUREMENT(LiveOpsMapOpeningDrawn) {
  Screen screen;
  LiveOpsApp app;
  app.Launch();
  screen.Attach();
  app.Settle();
  Screen::DrawFramesAhead([&] { app.RunFrames(1); });
  app.Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  test::WaitForTasksEachFrame(false);
  const double tap = WallTimeOf([&] { app.Controller().OpenLiveOpsFromBanner(); });
  const Samples frames = Screen::FramesUntilShown([&] { app.RunFrames(1); });
  if (!app.Controller().WindowsManager()->GetTop().As<LiveOpsMapScreenVc>()) throw base::Error("the map did not open");
  Report("opening the map, drawn: the slowest frame", Ms(std::max(tap, frames.Most())), AtMost(Ms(50)));
}

MEASUREMENT(LiveOpsMapOpeningAndScrolling) {
  LiveOpsApp app;
  PlanWithoutDrawing();
  app.Launch();
  app.Settle();
  app.Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);

  Samples opening;
  opening.Add(CpuTimeOf([&] { app.Controller().OpenLiveOpsFromBanner(); }));
  for (int frame = 0; frame < 60; ++frame) opening.Add(app.Frame());
  const auto screen = app.Controller().WindowsManager()->GetTop().As<LiveOpsMapScreenVc>();
  if (!screen) throw base::Error("the map did not open");
  Report("opening the map: the slowest frame's CPU", Ms(opening.Most()), AtMost(Ms(33)));

  // Every stage is built; the wheel goes up and down the whole map, turning round at each end.
  const auto scroll = screen->GetNode().Find("content/body/scroll")->GetComponent<engine::ScrollView>();
  Samples frames;
  float notches = -0.5f;
  for (int frame = -120; frame < 3000; ++frame) {
    const double time = CpuTimeOf([&] {
      const float before = screen->Map().ScrollPosition();
      scroll->OnScroll({.scrollDelta = {0, notches}});
      app.RunFrames(1);
      if (std::abs(screen->Map().ScrollPosition() - before) < 1e-4f) notches = -notches;
    });
    if (frame >= 0) frames.Add(time);
  }
  Report("scrolling the map with every stage built: CPU a frame before GL, 99th percentile", Ms(frames.Percentile(99)),
         AtMost(Ms(2)));
}

}  // namespace
}  // namespace tessaly::bench
