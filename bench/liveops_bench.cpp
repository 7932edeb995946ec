#include "base/format.h"
#include "core/json/json_provider.h"
#include "liveops/model/live_ops_config.h"
#include "support/measurement.h"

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

}  // namespace
}  // namespace tessaly::bench
