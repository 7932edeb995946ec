/*
 * Checks how a month's titles are read from a JSON list and looked up by day. One unreadable entry
 * costs only its own day, while a text that is not a list gives no titles object at all. Very long
 * titles are cut without losing the entries after them.
 */
#include "daily_challenge/content/month_titles.h"

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "engine/text/outside_text.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

TEST(MonthTitles, ADayThatDoesNotReadFallsBackAndTheOthersKeepTheirs) {
  // Each text spoils one of two neighbouring days, or neither, to show that damage does not
  // spread. Of two entries with the same key the first counts, and 7.3.2024 without its zeros is
  // not the key of the 7th.
  const struct {
    std::string text;
    std::optional<std::string> sixth, seventh;
  } cases[] = {
      {R"([{"key":"06.03.2024","value":"Lantern"},{"key":"07.03.2024","value":"Harbour Fog"}])", "Lantern",
       "Harbour Fog"},
      {R"([{"key":"06.03.2024","value":"Lantern"},{"key":"07.03.2024","value":"Bad \ud800 one"}])", "Lantern", {}},
      {R"([{"key":"06.03.2024","value":"\udc00"},{"key":"07.03.2024","value":"Pair \ud83e\udd8a"}])",
       {},
       "Pair \U0001F98A"},
      {"[{\"key\":\"06.03.2024\",\"value\":\"raw \x01 control\"},{\"key\":\"07.03.2024\",\"value\":\"Fine\"}]",
       {},
       "Fine"},
      {"[{\"key\":\"06.03.2024\",\"value\":\"bad \xFF"
       " byte\"},{\"key\":\"07.03.2024\",\"value\":\"Fine\"}]",
       {},
       "Fine"},
      {R"([{"key":"06.03.2024","value":"\q"},{"key":"07.03.2024","value":"\\ud800 \"quoted\""}])",
       {},
       R"(\ud800 "quoted")"},
      {R"([{"key":"06.03.2024","value":7},{"key":"07.03.2024","value":"First"},{"key":"07.03.2024","value":"Second"}])",
       {},
       "First"},
      {R"([{"key":"7.3.2024","value":"Unpadded"}, null, "text", {"key":"07.03.2024","value":"<b>Tagged</b>"}])",
       {},
       "<b>Tagged</b>"},
      {R"([])", {}, {}},
  };
  for (const auto& [text, sixth, seventh] : cases) {
    const std::optional<MonthTitles> titles = MonthTitles::Read(text);
    ASSERT_TRUE(titles) << text;
    EXPECT_EQ(titles->TitleOf(DateTime(2024, 3, 6)), sixth) << text;
    EXPECT_EQ(titles->TitleOf(DateTime(2024, 3, 7)), seventh) << text;
  }
  // An empty list still reads as titles with no days, but these texts must give nothing.
  for (const char* text : {"", "{}", "[{", R"({"key":"07.03.2024","value":"Not a list"})"})
    EXPECT_FALSE(MonthTitles::Read(text)) << text;
}

TEST(MonthTitles, AHugeTitleIsKeptPlainAndCut) {
  // The title opens with a right-to-left override, which must be gone from the result, as it has
  // to start with xxx.
  const std::string text = R"([{"key":"07.03.2024","value":"\u202e)" + std::string(10'000'000, 'x') + R"("}])";
  const std::optional<std::string> title = MonthTitles::Read(text)->TitleOf(DateTime(2024, 3, 7));
  ASSERT_TRUE(title);
  EXPECT_EQ(base::CharacterCount(*title), engine::kMostOutsideCharacters);
  EXPECT_TRUE(title->starts_with("xxx"));
  EXPECT_TRUE(title->ends_with("x\u2026"));

  // Cut as it is read, the long title's escaped quotes and backslashes still end where the title does.
  const std::string escaped = R"([{"key":"06.03.2024","value":")" + std::string(5'000, 'a') +
                              R"( \" \\\" \\\\ end"},{"key":"07.03.2024","value":"Next \\"}])";
  const std::optional<MonthTitles> titles = MonthTitles::Read(escaped);
  ASSERT_TRUE(titles);
  // The cut title is 255 letters and the ellipsis, 256 characters in all.
  EXPECT_EQ(titles->TitleOf(DateTime(2024, 3, 6)), std::string(255, 'a') + "\u2026");
  EXPECT_EQ(titles->TitleOf(DateTime(2024, 3, 7)), "Next \\");
}

}  // namespace
}  // namespace tessaly::daily_challenge
