/*
 * Checks how a master config is split among the event types and how switching off new events
 * changes what a type receives. The fixture can store a config in the framework's cache file
 * before the start, or a test can hand one to the processor directly. The test types record what
 * they are given in Deliveries, where an empty entry means that the type was told it has no
 * events. Captured analytics and exception reports show the side effects of the same calls.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/records/serializers.h"
#include "events/processing/processor/sub_controller_events_processor.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "support/events/events_framework_test.h"

namespace tessaly::events {
namespace {

// Builds a valid event; the tests vary its type and id and leave the other fields fixed.
MasterConfigEventPtr Event(std::uint32_t type, std::uint32_t id) {
  auto event = std::make_shared<MasterConfigEvent>();
  event->Meta = std::make_shared<MasterConfigEventMeta>(MasterConfigEventMeta{type, id, 1, "a", 60, {{1, 10}}});
  return event;
}

/// Three types and an empty entry; the second type is switched off by its own switch. A cached config is routed at
/// start.
class EventsProcessor : public test::EventsFrameworkTest {
 public:
  // An empty list writes no cache file, so such a test starts with no deliveries and passes in its
  // own config.
  void StartWith(std::vector<MasterConfigEventPtr> events, std::optional<std::vector<std::uint32_t>> disabled = {}) {
    if (!events.empty()) {
      MasterConfig config{true, std::move(events), {}};
      // The file must be written before Start, which is when the cached config is read.
      base::ReplaceFile(FrameworkFile("master_config"), MasterConfigSerializer::Serialize(config));
    }
    auto managers = Managers();
    // The null slot sits ahead of two real types, so a pass that stopped there would never reach
    // 102 and 103.
    managers->EventTypeControllers = std::vector<std::shared_ptr<IEventTypeController>>{type, nullptr, off, other};
    managers->DisabledNewEventsSubs = std::move(disabled);
    Start(managers);
  }

  std::shared_ptr<test::TestEventType> off = std::make_shared<test::TestEventType>(102, "race", false);
  std::shared_ptr<test::TestEventType> other = std::make_shared<test::TestEventType>(103, "book");
};

TEST_F(EventsProcessor, EachEnabledTypeGetsItsOwnValidEventsOrNone) {
  StartWith({});
  // A record that the container left out reads as null, which the processor reports and skips.
  const auto config = std::make_shared<MasterConfig>(MasterConfig{
      true, {Event(101, 1), std::make_shared<MasterConfigEvent>(), Event(102, 2), Event(999, 3), Event(101, 4)}, {}});
  // Of the five entries, type 101 gets ids 1 and 4, 102 is switched off, 999 has no controller,
  // and the one without meta is dropped.
  controller->EventsProcessor()->OnMasterConfigReceived(config, false, true);
  ASSERT_EQ(type->Deliveries.size(), 1u);
  ASSERT_TRUE(type->Deliveries[0]);
  ASSERT_EQ(type->Deliveries[0]->size(), 2u);
  EXPECT_EQ(type->Deliveries[0]->at(1)->Meta->EventId, 4u);
  EXPECT_TRUE(off->Deliveries.empty());
  ASSERT_EQ(other->Deliveries.size(), 1u);
  // Type 103 has no events in this config, yet it is still called once, with an empty value
  // instead of an empty list.
  EXPECT_FALSE(other->Deliveries[0]);
  const auto reports = test::HandledExceptions();
  // The single report belongs to the entry without meta; the unknown type 999 is passed over
  // without one.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["message"], "event's meta is null");
  EXPECT_EQ(reports[0]["source"], "config");
  EXPECT_EQ(controller->EventsProcessor()->GetSub(103), other);
  EXPECT_EQ(controller->EventsProcessor()->GetSub(7), nullptr);

  // A config without events tells every enabled type that it has none.
  controller->EventsProcessor()->OnMasterConfigReceived(std::make_shared<MasterConfig>(), false, true);
  EXPECT_FALSE(type->Deliveries.back());
  EXPECT_EQ(other->Deliveries.size(), 2u);
  EXPECT_TRUE(off->Deliveries.empty());
}

TEST_F(EventsProcessor, NewEventsOfADisabledTypeArriveAsCopiesThatCannotStart) {
  // New events of 101 are disabled from the start, so the cached config is already delivered in
  // its blocked form.
  StartWith({Event(101, 1)}, std::vector<std::uint32_t>{101});
  EXPECT_EQ(test::AnalyticsEvents("lo_availability").at(0)["result"], "off");
  const auto& delivered = type->Deliveries.at(0)->at(0);
  // The block is a start condition under key 100 with the value 0, added to the delivered event.
  EXPECT_EQ(delivered->Meta->StartConditions.at(100u), 0u);
  // The stored config must stay untouched, since it is the source for a later delivery once the
  // type is enabled again.
  EXPECT_FALSE(controller->MasterConfig()->CurrentMasterConfig()->Content[0]->Meta->StartConditions.contains(100u));

  auto& api = controller->PublicApi()->Events;
  // The state is already false, so nothing is delivered again.
  api.SetSubDisabledNewEventsState(101, false);
  EXPECT_EQ(type->Deliveries.size(), 1u);
  // A real change routes the current config once more without waiting for a new one, and the
  // events come without condition 100.
  api.SetSubDisabledNewEventsState(101, true);
  ASSERT_EQ(type->Deliveries.size(), 2u);
  EXPECT_FALSE(type->Deliveries[1]->at(0)->Meta->StartConditions.contains(100u));
  const auto availability = test::AnalyticsEvents("lo_availability").back();
  EXPECT_EQ(availability["state"], "on");
  EXPECT_EQ(availability["result"], "on");

  // Switching off again blocks the events once more, so the change works in both directions after
  // the start.
  api.SetSubDisabledNewEventsState(101, false);
  EXPECT_EQ(type->Deliveries.back()->at(0)->Meta->StartConditions.at(100u), 0u);
  EXPECT_EQ(test::AnalyticsEvents("lo_availability").back()["result"], "off");
}

}  // namespace
}  // namespace tessaly::events
