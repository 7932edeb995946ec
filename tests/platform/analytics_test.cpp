/*
 * Sends events through the analytics interface and reads them back from the log of the desktop
 * plug-in, to show that the log stays readable whatever is put in. Parameters are added in a chain
 * and Send writes the event; problems with a parameter or an id become reports in the same log.
 * The later tests put the log itself under strain, with many threads, a failing disk and a full
 * file.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <limits>
#include <thread>

#include "desktop/plugins/common/event_log.h"
#include "platform/analytics/zorvane_analytics.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using AnalyticsTest = test::PluginsTest;
using desktop::EventLog;

TEST_F(AnalyticsTest, AnEventIsJsonWhateverItsKeysAndValuesHold) {
  ZorvaneAnalytics::Create("odd")
      .AddParam("a", 1)
      .AddParam("b", true)
      .AddParam("c", "x\"y\n\b")
      .AddParam("k\"\\", 0.5f)
      .AddParam("nan", std::numeric_limits<double>::quiet_NaN())
      .AddParam("far", -std::numeric_limits<float>::infinity())
      .AddParam("absent", std::nullopt)
      .AddParamIfNotNull("left out", std::nullopt)
      .AddJson("json", "")
      .Send();
  // Keys keep the order in which they were added. JSON has no numbers for NaN and infinity, so
  // they are written as strings, and quotes and control characters are escaped in keys as well as
  // in values.
  EXPECT_EQ(test::AnalyticsEvents("odd").at(0).json,
            R"({"a":1,"b":true,"c":"x\"y\n\u0008","k\"\\":0.5,"nan":"NaN","far":"-Infinity","absent":"","json":{}})");
}

TEST_F(AnalyticsTest, ABadKeyCostsItsParameterAndABadIdItsEvent) {
  ZorvaneAnalytics::Create("kept").AddParam("", 1).AddParam("a", 2).Send();
  ZorvaneAnalytics::Create(std::nullopt).Send(false, "SendX");
  const auto events = test::AnalyticsEvents();
  ASSERT_EQ(events.size(), 3u);
  // The report comes before the event itself, because it is sent while the parameter is being
  // added and not at Send.
  EXPECT_EQ(events[0]["message"], "key is empty, caller: AddParam");
  EXPECT_EQ(events[1].json, R"({"a":2})");
  // The given caller is put in front of the method that found the fault.
  EXPECT_EQ(events[2]["message"], "event_id is null, caller: SendX/SendEvent");
}

TEST_F(AnalyticsTest, EachFormOfTheReportKeepsItsOwnKeyOrder) {
  ZorvaneAnalytics::WrappersException("s", HandledExceptionReason::no_file, "o", "m");
  AnalyticsEvents::SendCustomHandledException("x", "s", "r", "o\"", "m\n", "1");
  const auto reports = test::HandledExceptions();
  EXPECT_EQ(reports.at(0).json,
            R"({"module":"wrapper","source":"s","reason":"no_file","object":"o","message":"m","version":"2.11.0"})");
  // Here the version stands before the object, unlike in the wrapper's form, and the quote and the
  // line break were removed from the texts instead of being escaped.
  EXPECT_EQ(reports.at(1).json, R"({"module":"x","source":"s","reason":"r","version":"1","object":"o","message":"m"})");
}

TEST_F(AnalyticsTest, EventsFromManyThreadsStayWhole) {
  {
    // The threads join when this vector is destroyed at the end of the block, so the log is
    // complete before it is read.
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < 6; ++sender) {
      senders.emplace_back([sender] {
        for (int i = 0; i < 40; ++i) ZorvaneAnalytics::Create("e").AddParam("a", sender).AddParam("b", sender).Send();
      });
    }
  }
  const auto events = test::AnalyticsEvents();
  EXPECT_EQ(events.size(), 240u);
  // Both values come from the same sender, so a difference would mean that two events had been
  // mixed.
  for (const auto& event : events) EXPECT_EQ(event["a"], event["b"]);
}

TEST_F(AnalyticsTest, TheLogStaysValidAfterBadParametersAndAFullDisk) {
  ZorvaneAnalytics::Create("lines").AddJson("j", "[1,\n2]").Send();
  ZorvaneAnalytics::Create("broken").AddJson("j", "[1,").Send();
  // The hook returns an error number for a step that should fail and 0 for one that may go on, so
  // only writes are hit.
  base::SetFileFaultHook(
      [](base::FileOperation step, const auto&) { return step == base::FileOperation::Write ? ENOSPC : 0; });
  ZorvaneAnalytics::Create("lost").Send();
  // Has to be cleared before the next event, which shows that a failed write does not stop the log
  // for good.
  base::SetFileFaultHook({});
  ZorvaneAnalytics::Create("after").Send();

  const auto events = test::AnalyticsEvents();
  ASSERT_EQ(events.size(), 3u);
  // The line break inside the JSON is gone, which keeps the event on one line of the log.
  EXPECT_EQ(events[0]["j"], "[1,2]");
  // The text that does not parse is kept as a string under its own key, so the line as a whole
  // remains valid.
  EXPECT_EQ(events[1]["malformed"], R"({"j":[1,})");
  EXPECT_EQ(events[2].name, "after");
}

TEST_F(AnalyticsTest, AFullLogIsRotated) {
  const std::string filler(EventLog::kMaxFileBytes / 2, 'x');
  for (int i = 0; i < 5; ++i) ZorvaneAnalytics::Create("big").AddParam("i", i).AddParam("filler", filler).Send();
  // Two events of just over half the limit fill a file, and the next one starts a new file: 0 and
  // 1, then 2 and 3, then 4 alone.
  EXPECT_EQ(test::AnalyticsEvents().at(0)["i"], "4");
  const base::Path older = EventLog::FilePath().replace_filename("analytics.1.jsonl");
  // The first 40 characters reach only into the first event of the older file and spare a failure
  // message the long filler.
  EXPECT_THAT(base::ReadTextFile(older).substr(0, 40), HasSubstr(R"("i":2)"));
}

}  // namespace
}  // namespace tessaly::platform
