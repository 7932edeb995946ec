/*
 * Checks the text helpers of the events toolkit: provider names, shortened counters and the
 * countdown formatter. The formatter must be initialised with an event and its label keys, then
 * reset, which is when labels are translated. After that Format picks two neighbouring units and
 * writes the text, or answers true when the shown numbers have not changed. A fake translation
 * source counts its lookups and can switch to Arabic, so both the caching and the layout can be
 * observed.
 */
#include <gtest/gtest.h>

#include "events/toolkit/localization/localization_utils.h"
#include "events/toolkit/localization/timer_formatter.h"
#include "support/events/fake_translations.h"

namespace tessaly::events {
namespace {

using base::TimeSpan;

TEST(LocalizationUtils, NamesProvidersAndParts) {
  EXPECT_EQ(LocalizationUtils::GetProviderName(101, 7), "um_events_101_7");
  // The pair holds the part's name and whether it is the main one; an empty name stands for the
  // main part.
  EXPECT_EQ(LocalizationUtils::GetProviderPart(""), std::make_pair(std::string("main"), true));
  EXPECT_EQ(LocalizationUtils::GetProviderPart("map"), std::make_pair(std::string("map"), false));
  EXPECT_TRUE(IsNullOrEmpty(std::nullopt));
  EXPECT_TRUE(IsNullOrEmpty(std::string()));
  EXPECT_FALSE(IsNullOrEmpty(std::string("a")));
}

TEST(LocalizationUtils, CountersAreCutWithTheLanguagesSeparator) {
  struct Case {
    int amount;
    bool withPlus;
    const char* separator;
    const char* expected;
  };
  // Values are cut to one decimal, not rounded: 1250 gives 1.2K and 1999 gives 1,9K, not 2K. A
  // zero tenth is left out, so 2000 reads 2K and 1'000'999 reads 1M. Below a thousand the number
  // stays whole.
  for (const Case& c : {Case{1250, true, ".", "+1.2K"}, Case{999, false, ".", "999"}, Case{2000, false, ".", "2K"},
                        Case{2'500'000, false, ".", "2.5M"}, Case{1999, false, ",", "1,9K"},
                        Case{1'000'999, false, ".", "1M"}, Case{-5, true, ".", "+-5"}}) {
    EXPECT_EQ(LocalizationUtils::GetCounterFormatted(c.amount, "{0}{1}{2}", "K", "M", c.withPlus, c.separator),
              c.expected)
        << c.amount;
  }
}

class TimerFormatterTest : public testing::Test {
 protected:
  void SetUp() override {
    texts->Texts = {{"d", "d"}, {"h", "h"}, {"m", "m"}, {"s", "s"}};
    formatter.Initialize(101, 7, "d", "h", "m", "s");
    // Initialize only names the keys; without this reset there would be no labels for the text.
    formatter.Reset();
  }

  // The string starts empty on each call, so a result of "" can also mean that the formatter
  // answered "unchanged".
  std::string Format(TimeSpan left) {
    std::string text;
    formatter.Format(left, text);
    return text;
  }

  std::shared_ptr<test::FakeTranslations> texts = std::make_shared<test::FakeTranslations>();
  TimerFormatter formatter{texts};
};

TEST_F(TimerFormatterTest, ChoosesTwoUnitsWithTheEventsLabels) {
  // Only the two biggest units are shown, so the 3 minutes are dropped, and the smaller unit is
  // padded to two digits.
  EXPECT_EQ(Format(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3)), "1d 02h");
  EXPECT_EQ(Format(TimeSpan::FromDays(2) + TimeSpan::FromHours(5)), "2d 05h");
  // One second past the hour is already shown in hours and minutes, and the second itself is lost.
  EXPECT_EQ(Format(TimeSpan::FromMinutes(60) + TimeSpan::FromSeconds(1)), "1h 00m");
  EXPECT_EQ(Format(TimeSpan::FromMinutes(12) + TimeSpan::FromSeconds(34)), "12m 34s");
}

// Mended: the switch of the period is inclusive, so the exact hour and day no longer read "0m 00s" and "0h 00m".
TEST_F(TimerFormatterTest, TheExactHourAndDayShowInTheBiggerUnit) {
  EXPECT_EQ(Format(TimeSpan::FromMinutes(60)), "1h 00m");
  EXPECT_EQ(Format(TimeSpan::FromHours(24)), "1d 00h");
}

TEST_F(TimerFormatterTest, AnswersUnchangedUntilTheNumbersOrALanguageResetChangeIt) {
  std::string text;
  // False means that a new text was written. 65.7 seconds is cut to 65, which makes 1m 05s.
  EXPECT_FALSE(formatter.Format(TimeSpan::FromSeconds(65.7), text));
  EXPECT_EQ(text, "1m 05s");
  // 65.2 seconds shows the same numbers, so the answer is true and the string comes back empty. A
  // caller has to keep its old label in that case and not assign this one.
  EXPECT_TRUE(formatter.Format(TimeSpan::FromSeconds(65.2), text));
  EXPECT_EQ(text, "");

  // The labels are translated at `Reset`, not at each tick.
  const int lookups = texts->Lookups;
  texts->Texts["m"] = "min";
  // The translation has changed, but the numbers have not, so the answer is still "unchanged" and
  // no lookup is made.
  EXPECT_TRUE(formatter.Format(TimeSpan::FromSeconds(65.1), text));
  EXPECT_EQ(texts->Lookups, lookups);
  // A reset fetches the labels again and forgets the last numbers, so the same 65 seconds is
  // written anew with "min".
  formatter.Reset();
  EXPECT_FALSE(formatter.Format(TimeSpan::FromSeconds(65.1), text));
  EXPECT_EQ(text, "1min 05s");
}

TEST_F(TimerFormatterTest, ANegativeSpanClearsTheLabel) {
  std::string text = "x";
  // A negative span counts as a change to an empty text: the answer is false, and the old "x" is
  // cleared.
  EXPECT_FALSE(formatter.Format(-TimeSpan::FromSeconds(1), text));
  EXPECT_EQ(text, "");
}

TEST_F(TimerFormatterTest, ArabicPutsTheSmallUnitFirstWithOrWithoutHinduDigits) {
  texts->Arabic = true;
  formatter.Reset();
  // Not only the units change places: within each unit the label now stands before its number.
  EXPECT_EQ(Format(TimeSpan::FromDays(2) + TimeSpan::FromHours(5)), "h05 d2");
  texts->Hindu = true;
  formatter.Reset();
  // The escapes are the Arabic-Indic digits 0, 5 and 2, so the padding zero is converted too.
  EXPECT_EQ(Format(TimeSpan::FromDays(2) + TimeSpan::FromHours(5)), "h\u0660\u0665 d\u0662");
}

TEST(TimerFormatter, OtherEventsTextsAndAnUninitialisedFormatterGiveNoLabels) {
  const auto texts = std::make_shared<test::FakeTranslations>();
  texts->Texts = {{"d", "d"}, {"h", "h"}};
  TimerFormatter formatter(texts);
  std::string text = "x";
  // Before Initialize the formatter clears the text and writes no numbers.
  EXPECT_FALSE(formatter.Format(TimeSpan::FromDays(3), text));
  EXPECT_EQ(text, "");
  formatter.Initialize(101, 8, "d", "h", "m", "s");
  formatter.Reset();
  formatter.Format(TimeSpan::FromDays(3), text);
  // The labels cannot be found for event 8, so the numbers appear alone: 3 days and a padded 00
  // hours.
  EXPECT_EQ(text, "3 00");
}

}  // namespace
}  // namespace tessaly::events
