/*
 * Checks how remote settings and test groups reach their readers. Configurations and groups arrive
 * as JSON, some of it before the services start and some as native messages afterwards. The two
 * differ in how they treat what they hold: a new configuration replaces the old one, while groups
 * are merged into those already known. Bad input shows up as a handled exception that the tests
 * read back from the analytics events.
 */
#include <gmock/gmock.h>

#include "platform/config/zor_ab_controller.h"
#include "platform/config/zor_config.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using test::DeliverNativeMessage;
using ConfigTest = test::PlatformTest;

// The type's name serves as the name of the test and its values' names as the groups, so both must
// match the text in the JSON, here "Difficulty" and "hard".
enum class Difficulty { easy, hard };
TESSALY_ENUM_NAMES(Difficulty, easy, hard)

TEST_F(ConfigTest, ValuesConvertAndOneThatCannotGivesTheDefaultWithAReport) {
  SetRemoteConfig(R"({"digits": "12", "number": 3, "flag": "true", "word": "abc", "huge": 1e30, "list": [1, 2]})");
  StartServices();
  const auto& config = Service<IConfigController>();
  EXPECT_EQ(config.GetConfigValue("digits", 7), 12);
  EXPECT_EQ(config.GetConfigValue("number", ""), "3");
  EXPECT_TRUE(config.GetConfigValue("flag", false));
  EXPECT_THAT(config.GetConfigValue("list", std::vector<int>()), ElementsAre(1, 2));
  // Keys are compared with their case. A missing key gives the default and is not reported, unlike
  // a value that cannot be converted.
  EXPECT_EQ(config.GetConfigValue("Number", 7), 7);
  EXPECT_THAT(test::HandledExceptions(), IsEmpty());

  // A word, a number beyond the range of int and a list: none of them can become an int.
  for (const char* key : {"word", "huge", "list"}) {
    // Drops the report of the previous key, so that exactly one is expected in each turn.
    test::ClearAnalyticsEvents();
    EXPECT_EQ(config.GetConfigValue(key, 7), 7);
    const auto reports = test::HandledExceptions();
    ASSERT_EQ(reports.size(), 1u) << key;
    EXPECT_EQ(reports[0]["reason"], "parse_error");
    EXPECT_EQ(reports[0]["object"], key);
  }
}

TEST_F(ConfigTest, ALaterConfigurationReplacesTheHeldOneEvenWhenItIsBad) {
  StartServices();
  auto& config = Service<IConfigController>();
  int updates = 0;
  config.ConfigUpdated.Subscribe([&] { ++updates; });

  // The first message has no "config" at all; the second has one whose text is valid JSON but a
  // list instead of an object.
  const std::pair<const char*, const char*> cases[] = {{"{}", "no_data"}, {R"({"config":"[1]"})", "parse_error"}};
  for (const auto& [data, reason] : cases) {
    // Puts a good value back in each turn, so that its loss after the bad message can be seen.
    SetRemoteConfig(R"({"hints": 5})");
    EXPECT_EQ(config.GetConfigValue("hints", 0), 5);
    DeliverNativeMessage("ZConfigReceived", data);
    EXPECT_EQ(config.GetConfigValue("hints", 0), 0);
    EXPECT_FALSE(config.GetParamDictionaryJson());
    EXPECT_EQ(test::HandledExceptions().back()["reason"], reason);
  }
  // Two turns with one good and one bad configuration each: the bad ones are announced too.
  EXPECT_EQ(updates, 4);
}

TEST_F(ConfigTest, GroupsAreMergedAndOnlyChangesAreAnnounced) {
  StartServices();
  auto& groups = Service<ZorAbController>();
  std::vector<std::string> heard;
  groups.GroupUpdated.Subscribe([&](const auto& test, const auto& group) { heard.push_back(test + '=' + group); });
  groups.ActualGroupsUpdated.Subscribe([&](const auto&) { heard.push_back("all"); });

  // The second message repeats a known group and the third cannot be parsed, so neither is
  // announced. The fourth names only "x", and "Difficulty" is kept.
  for (const char* data : {R"({"Difficulty":"hard","empty":""})", R"({"Difficulty":"hard"})", "oops", R"({"x":"b"})"}) {
    DeliverNativeMessage("ZABTestUpdated", data);
  }
  EXPECT_THAT(heard, ElementsAre("Difficulty=hard", "empty=", "all", "x=b", "all"));
  // The empty group was announced but is left out of the list.
  EXPECT_THAT(groups.ActualGroups(), ElementsAre("hard", "b"));
  EXPECT_EQ(groups.GetGroup<Difficulty>(), Difficulty::hard);
  EXPECT_EQ(test::HandledExceptions().at(0)["message"], "oops");
}

}  // namespace
}  // namespace tessaly::platform
