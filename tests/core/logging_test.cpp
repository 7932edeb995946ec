/*
 * Exercises the in-memory log, the stored log switches and the collection of log tags, each
 * through its public calls and with no fixture.
 */
#include <gmock/gmock.h>

#include "core/logging/loggers.h"
#include "core/logging/z_log.h"

namespace tessaly::core {
namespace {

enum class Tags { z, y };
TESSALY_ENUM_NAMES(Tags, z, y)

TEST(Logging, EachLevelHasItsOwnTextAndTheGravestComesFirst) {
  StringBuilderLog log;
  for (int level = 0; level < 5; ++level) log.Log(std::to_string(level), static_cast<LogType>(level));
  EXPECT_EQ(log.GetLog(LogType::Assert), "1\n");
  // Without a level, the text of level 4 comes first and levels 0 to 3 follow in ascending order.
  EXPECT_EQ(log.GetLog(), "4\n0\n1\n2\n3\n");
  EXPECT_THROW(log.GetLog(static_cast<LogType>(5)), base::ArgumentOutOfRangeError);
}

TEST(Logging, SwitchesAreKeptButTurnNothingOn) {
  ZLog::SetLog("x", false);
  ZLog::SetLog("x", true);
  ZLog::Save();
  EXPECT_THAT(ZLog::GetCurrent().Serialized(), testing::ElementsAre(LogPair{"x", true}));
  EXPECT_TRUE(ZLog::GetCurrent().IsLogEnabled("x"));
  EXPECT_FALSE(ZLog::IsLog("x"));
}

TEST(Logging, DeclaredTagsAreListedSortedAndOnce) {
  const ZLogsEnumAttribute<Tags> members;
  const ZLogAttribute own{"y", "x"};
  std::vector<std::string> tags = {"stale"};
  ZLog::UpdateLogTags(tags);
  // Tags in square brackets are left out of the comparison. "y" is declared by both the enum and
  // the attribute yet appears once, and "stale" is gone because the update replaces the vector's
  // content.
  std::erase_if(tags, [](const std::string& tag) { return tag.starts_with('['); });
  EXPECT_THAT(tags, testing::ElementsAre("x", "y", "z"));
}

}  // namespace
}  // namespace tessaly::core
