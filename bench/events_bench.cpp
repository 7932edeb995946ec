#include "core/utils/z_time.h"
#include "events/conditions/sub_controller_start_conditions.h"
#include "events/framework/helpers/date_time_ext.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/records/master_config_ext.h"
#include "events/framework/records/serializers.h"
#include "events/processing/processor/sub_controller_events_processor.h"
#include "support/events/events_framework_test.h"
#include "support/measurement.h"
#include "support/screen.h"

namespace tessaly::bench {
namespace {

using namespace events;

/// Twenty events of the test type, each with its four packages, two awards, its own data and three conditions.
MasterConfig TwentyEvents(std::uint32_t version) {
  MasterConfig config;
  config.Success = true;
  for (std::uint32_t id = 1; id <= 20; ++id) {
    auto event = std::make_shared<MasterConfigEvent>();
    event->Meta = std::make_shared<MasterConfigEventMeta>(MasterConfigEventMeta{
        101, id, version, "holiday-" + std::to_string(id), 1209600, {{1, 1'900'000'000}, {3, 5}, {5, 0}}});
    for (std::uint32_t type = 1; type <= 4; ++type) {
      event->Packages.push_back(std::make_shared<MasterConfigEventPackage>(MasterConfigEventPackage{
          type, id * 10 + type, version, 1'000'000, "packages/holiday_" + std::to_string(type)}));
    }
    event->Awards = {std::make_shared<MasterConfigEventAward>(MasterConfigEventAward{3001, 1}),
                     std::make_shared<MasterConfigEventAward>(MasterConfigEventAward{3002, 1})};
    event->SpecificConfigData = std::make_shared<base::Bytes>(256, std::uint8_t{7});
    config.Content.push_back(event);
  }
  return config;
}

MEASUREMENT(EventsMasterConfig) {
  Running<test::EventsFrameworkTest> framework;
  framework.Start();
  framework.Settle();
  const base::Bytes first = MasterConfigSerializer::Serialize(TwentyEvents(1));
  const base::Bytes second = MasterConfigSerializer::Serialize(TwentyEvents(2));
  auto& processor = *framework.controller->EventsProcessor();

  // What a fresh config costs the game from its bytes to the event type: decoding, the comparison with the one held,
  // and the routing. The test type keeps what it is given, as a type would.
  Samples times;
  MasterConfigPtr current;
  for (int round = 0; round < 200; ++round) {
    const base::Bytes& bytes = round % 2 == 0 ? first : second;
    times.Add(CpuTimeOf([&] {
      MasterConfigPtr config;
      MasterConfigSerializer::TryDeserialize(bytes, config);
      const bool isChanged = !MasterConfigExt::IsEquals(current, config);
      current = config;
      processor.OnMasterConfigReceived(config, false, isChanged);
    }));
  }
  Report("a master config of 20 events: decoded, compared and routed", Ms(times.Median()), AtMost(Ms(2)));
}

MEASUREMENT(EventsWaitingConditions) {
  Running<test::EventsFrameworkTest> framework;
  PlanWithoutDrawing();
  framework.Start();
  framework.Settle();
  const auto frames = [&] {
    Samples times;
    for (int frame = 0; frame < 600; ++frame) times.Add(CpuTimeOf([&] { framework.RunFrames(); }));
    return times;
  };
  const Samples idle = frames();

  // Twenty events that wait a day for their date, a thousand levels and the tutorial.
  const std::uint32_t tomorrow = DateTimeExt::ToUnixTimestamp(core::ZTime::Now()) + 86400;
  std::vector<EventStartConditionPtr> waiting;
  for (std::uint32_t id = 1; id <= 20; ++id) {
    std::optional<StartConditionsMap> unknown;
    auto conditions = framework.controller->StartConditions()->GetConditions({{1, tomorrow + id}, {3, 1000}, {5, 0}},
                                                                             unknown, 101, id);
    for (auto& condition : *conditions) {
      condition->Start();
      waiting.push_back(std::move(condition));
    }
  }
  const Samples busy = frames();
  Report("a frame with 20 events waiting to start", Ms(busy.Median()),
         AtMostAbove(Ms(0.05), "with none waiting", Ms(idle.Median())));
}

}  // namespace
}  // namespace tessaly::bench
