/*
 * Checks what the preparation event tells analytics. The first test takes the pure step that turns
 * the facts about an event into a reported state and message, or into no report at all. The second
 * calls the sending methods and reads the recorded events back, to see which fields are filled
 * from a package, from an event's data or from fixed values.
 */
#include <gtest/gtest.h>

#include "preparation_event/analytics/event_preparation_analytics.h"
#include "support/platform/plugins_test.h"

namespace tessaly::preparation_event {
namespace {

// The reported state is not simply the event's own: an active event with something still to
// download is reported as "wait", and the message lists what is missing.
TEST(PreparationAnalytics, StatesAreReportedWithTheMissingDownloads) {
  using enum PreparationEventState;
  // The flags stand for skipped, banner loaded, resources loaded and levels loaded, in this order.
  const auto facts = [](PreparationEventState state, bool skipped, bool banner, bool resources, bool levels) {
    return StateFacts{state, skipped, banner, resources, levels};
  };
  // In the second case an event waits with only its levels missing, which gives
  // "wait_condition,download_levels"; once active, the condition is dropped and "download_levels"
  // remains. A skipped event is silent while active and says "skipped" when finished.
  const struct {
    StateFacts facts;
    // Matters for a disappeared event: it is reported as finished if it was finished
    // automatically, and otherwise not at all.
    bool autoFinished;
    // Empty where nothing may be reported, which differs from a report with an empty message.
    std::optional<ReportedState> reported;
  } cases[] = {
      {facts(New, false, false, false, false), false, ReportedState{"new", ""}},
      {facts(Wait, false, true, true, false), false, ReportedState{"wait", "wait_condition,download_levels"}},
      {facts(Wait, false, true, true, true), false, ReportedState{"wait", "wait_condition"}},
      {facts(Active, false, true, true, false), false, ReportedState{"wait", "download_levels"}},
      {facts(Active, false, false, false, true), false, ReportedState{"wait", "download_banner,download_packs"}},
      {facts(Active, false, true, true, true), false, ReportedState{"active", ""}},
      {facts(Active, true, true, true, true), false, std::nullopt},
      {facts(Completed, false, true, true, true), false, ReportedState{"completed", ""}},
      {facts(Finished, true, true, true, true), false, ReportedState{"finished", "skipped"}},
      {facts(Disappeared, false, true, true, true), false, std::nullopt},
      {facts(Disappeared, false, true, true, true), true, ReportedState{"finished", ""}},
      {facts(DisappearedFromConfig, false, true, true, true), false, ReportedState{"disappeared", ""}},
  };
  for (const auto& c : cases) {
    const auto reported = ReportedStateOf(c.facts, c.autoFinished);
    EXPECT_EQ(reported.has_value(), c.reported.has_value()) << base::EnumName(c.facts.state);
    // A mismatch has already failed above; the condition keeps the test from reading an empty
    // optional.
    if (reported && c.reported) {
      EXPECT_EQ(reported->state, c.reported->state);
      EXPECT_EQ(reported->message, c.reported->message);
    }
  }
}

using PreparationAnalyticsReports = test::PluginsTest;

TEST_F(PreparationAnalyticsReports, FailuresCarryTheTypeAndTheirSource) {
  events::MasterConfigEventPackage package;
  package.PackageType = 4;
  package.PackageId = 77;
  // With a whole package the source is built from its type and id, 4 and 77.
  EventPreparationAnalytics::GameHandledException(package, platform::HandledExceptionReason::parse_error, "", "bad");
  // With only a type there is no id to add, and the source ends in the type's name.
  EventPreparationAnalytics::GameHandledException(events::EventPackageType::Banner,
                                                  platform::HandledExceptionReason::no_data, "X", "");
  // A link may be handled before any event is known. The null event then gives the uid "0", while
  // the type still names this module, and success is written as "1".
  EventPreparationAnalytics::Deeplink(nullptr, "tessaly://preparation", true);
  const auto reports = test::HandledExceptions();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["source"], "package_4_77");
  EXPECT_EQ(reports[0]["module"], "holiday");
  EXPECT_EQ(reports[0]["version"], "2.0.0");
  EXPECT_EQ(reports[0]["object"], "") << "an empty subject is left out";
  EXPECT_EQ(reports[1]["source"], "package_Banner");
  const auto links = test::AnalyticsEvents("lo_deeplink");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]["uid"], "0");
  EXPECT_EQ(links[0]["lo_type"], "holiday");
  EXPECT_EQ(links[0]["result"], "1");

  // With real event data the uid is the event's id, 8, and not its analytics id. The segment is
  // passed separately.
  events::AnalyticsEventMeta meta;
  meta.AnalyticsId = "holiday-7";
  meta.EventId = 8;
  meta.EventTypeName = "holiday";
  meta.ModuleVersion = "2.0.0";
  EventPreparationAnalytics::GetVipAccessAction(meta, "g_event_vip_promotion", 3);
  const auto actions = test::AnalyticsEvents("lo_screen_action");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["type"], "g_event_vip_promotion");
  EXPECT_EQ(actions[0]["action"], "get_vip_access");
  EXPECT_EQ(actions[0]["segment_id"], "3");
  EXPECT_EQ(actions[0]["uid"], "8");
}

}  // namespace
}  // namespace tessaly::preparation_event
