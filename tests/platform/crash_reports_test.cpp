/*
 * Checks which errors become crash reports and how their traces are read. Logged exceptions pass
 * through the reporter component, others go straight to its static method, and both end as
 * "crash_report" events whose messages are compared. Reading a trace is a pure function and needs
 * no plug-ins.
 */
#include <gmock/gmock.h>

#include "engine/scene/log.h"
#include "platform/crash/exception_logger.h"
#include "platform/crash/zor_crashlytics.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using CrashReportsTest = test::PluginsTest;

// Gives the messages in the order in which they were reported.
std::vector<std::string> Reports() {
  std::vector<std::string> messages;
  for (const auto& report : test::AnalyticsEvents("crash_report")) messages.push_back(report["message"]);
  return messages;
}

TEST_F(CrashReportsTest, AnErrorIsReportedOnceAndOnceMoreAsSpam) {
  ExpectError("trouble");
  engine::Node::Create("reporter").AddComponent<ZorCrashlytics>();
  // Two reporters exist on purpose: each error must still be reported as if there were one.
  engine::Node::Create("second reporter").AddComponent<ZorCrashlytics>();
  // Of five equal exceptions the first is reported plainly, the second with the spam mark, and the
  // other three not at all.
  for (int i = 0; i < 5; ++i) engine::Log::Exception(base::FormatError("trouble"));
  engine::Log::Exception(base::FormatError("trouble elsewhere"));
  engine::Log::Error("trouble that is no exception");

  EXPECT_THAT(Reports(),
              ElementsAre(StartsWith("FormatError : trouble. "), StartsWith("[spam] FormatError : trouble. "),
                          StartsWith("FormatError : trouble elsewhere. ")));
}

TEST_F(CrashReportsTest, TracesThatDifferOnlyLateCountAsOne) {
  // The traces share their first 100 characters and differ in the last one, which is too late to
  // tell them apart. A text without a colon names no type, so "Exception" is put in front.
  for (const char* end : {"a", "b", "c"}) ZorCrashlytics::LogException("no colon", std::string(100, 'x') + end);
  EXPECT_THAT(Reports(),
              ElementsAre(StartsWith("Exception : no colon. "), StartsWith("Exception : [spam] no colon. ")));
}

TEST(StackTrace, TheFirstLineDecidesHowFramesAreRead) {
  const auto parse = &ZorExceptionLoggerAndroid::ParseStackTraceString;
  // The first line gives a file and a line number, so each further line needs them too, and
  // "Game.Run ()" is dropped.
  EXPECT_THAT(parse("Game.Board.Tile.Select (int) (at Assets/Game/Tile:42)\nGame.Run ()"),
              ElementsAre(StackFrame{"Game.Board.Tile", "Select", "Tile", 42}));
  // Here the first line has no place, so the class stands in for the file and the line is 0. A
  // first line that fits neither form ends the reading.
  EXPECT_THAT(parse("Game.Run ()\nnoise"), ElementsAre(StackFrame{"Game", "Run", "Game", 0}));
  EXPECT_THAT(parse("noise\nGame.Run ()"), IsEmpty());
}

}  // namespace
}  // namespace tessaly::platform
