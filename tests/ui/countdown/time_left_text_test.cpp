/*
 * Checks how a span of time left becomes a short text, first as two units, then split into a
 * single one, and last through formatters that remember what they wrote. Format returns false when
 * it has set the text and true when the numbers are the same as last time, in which case the text
 * comes back empty. Reset forgets the remembered numbers, and the tests call it before the first
 * Format.
 */
#include <gtest/gtest.h>

#include "ui/countdown/countdown_formatter.h"
#include "ui/countdown/time_left_text.h"

namespace tessaly::ui {
namespace {

using base::TimeSpan;

// The parts are simply added up, so they may exceed their unit: 25 hours and 30 minutes make 1
// day, 1 hour and 30 minutes.
TimeSpan Left(int days, int hours, int minutes, double seconds) {
  return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
         TimeSpan::FromSeconds(seconds);
}

// Uses the last character of a key as the unit, so "timer_d" reads "d". An empty key would make
// substr throw.
CountdownTexts Letters(TimeLeftScript script = {}) {
  return {[](const std::string& key) { return key.substr(key.size() - 1); }, [script] { return script; }};
}

const CountdownUnitKeys kKeys{"timer_d", "timer_h", "timer_m", "timer_s"};

// A new formatter for each call keeps the cases independent: none can be answered as unchanged
// because of the one before it.
std::string TwoUnits(TimeSpan left, TimeLeftScript script = {}) {
  TwoUnitCountdownFormatter formatter(kKeys, Letters(script));
  formatter.Reset();
  std::string text;
  EXPECT_FALSE(formatter.Format(left, text));
  return text;
}

// The largest unit that is not zero leads, down to minutes, and the next smaller one follows with
// two digits. The rest is cut off, not rounded: 23:59:59.9 stays 23h 59m. Zero still has a text,
// while half a second past the deadline has none.
TEST(TimeLeftText, TwoUnitsSwitchAtTheFullUnit) {
  const struct {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {Left(6, 13, 20, 0), "6d 13h"},     {Left(1, 2, 3, 0), "1d 02h"},    {Left(1, 0, 0, 0), "1d 00h"},
      {Left(0, 23, 59, 59.9), "23h 59m"}, {Left(0, 25, 30, 0), "1d 01h"},  {Left(0, 1, 0, 0), "1h 00m"},
      {Left(0, 1, 0, 1), "1h 00m"},       {Left(0, 2, 3, 0), "2h 03m"},    {Left(0, 0, 59, 59), "59m 59s"},
      {Left(0, 0, 59, 5), "59m 05s"},     {Left(0, 0, 12, 34), "12m 34s"}, {Left(0, 0, 0, 3), "0m 03s"},
      {Left(0, 0, 0, 0.4), "0m 00s"},     {TimeSpan::Zero(), "0m 00s"},    {Left(400, 0, 0, 0), "400d 00h"},
      {-TimeSpan::FromSeconds(0.5), ""},
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(TwoUnits(left), text) << left.ToString();
}

TEST(TimeLeftText, RightToLeftPutsTheSmallUnitFirstAndShapesDigitsOnlyWhenAsked) {
  EXPECT_EQ(TwoUnits(Left(2, 5, 0, 0), {.rightToLeft = true}), "h05 d2");
  EXPECT_EQ(TwoUnits(Left(0, 0, 12, 34), {.rightToLeft = true, .hinduDigits = true}), "s٣٤ m١٢");
  // Without right-to-left the digit setting has no effect.
  EXPECT_EQ(TwoUnits(Left(0, 0, 12, 34), {.rightToLeft = false, .hinduDigits = true}), "12m 34s");
}

// Days are not a unit here, so 1 day and 1 hour gives 25 hours. The rule matters only at exactly
// one hour: 60 minutes or 1 hour, while half a second more gives 1 hour even under InMinutes.
TEST(TimeLeftText, SingleUnitKeepsExactlyAnHourInMinutesWhenTheFormatterAsks) {
  const struct {
    TimeSpan left;
    ExactHour rule;
    std::optional<SingleUnitTimeLeft> parts;
  } cases[] = {
      {Left(0, 2, 30, 0), ExactHour::InMinutes, {{SingleUnitPeriod::Hours, 2}}},
      {Left(1, 1, 0, 0), ExactHour::InMinutes, {{SingleUnitPeriod::Hours, 25}}},
      {Left(0, 1, 0, 0), ExactHour::InMinutes, {{SingleUnitPeriod::Minutes, 60}}},
      {Left(0, 1, 0, 0), ExactHour::InHours, {{SingleUnitPeriod::Hours, 1}}},
      {Left(0, 1, 0, 0.5), ExactHour::InMinutes, {{SingleUnitPeriod::Hours, 1}}},
      {Left(0, 0, 59, 59), ExactHour::InMinutes, {{SingleUnitPeriod::Minutes, 59}}},
      {Left(0, 0, 1, 0), ExactHour::InMinutes, {{SingleUnitPeriod::Minutes, 1}}},
      {Left(0, 0, 0, 42.9), ExactHour::InMinutes, {{SingleUnitPeriod::Seconds, 42}}},
      {-TimeSpan::FromSeconds(1), ExactHour::InMinutes, std::nullopt},
  };
  for (const auto& [left, rule, parts] : cases) EXPECT_EQ(SplitTimeLeftSingle(left, rule), parts) << left.ToString();
}

TEST(TimeLeftText, FormattersAnswerUnchangedUntilTheNumbersMove) {
  TwoUnitCountdownFormatter two(kKeys, Letters());
  two.Reset();
  std::string text;
  EXPECT_FALSE(two.Format(Left(0, 0, 5, 9.9), text));
  EXPECT_EQ(text, "5m 09s");
  // 9.9 and 9.1 seconds both show as 09, so there is nothing new to write.
  EXPECT_TRUE(two.Format(Left(0, 0, 5, 9.1), text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(two.Format(Left(0, 0, 5, 8), text));
  EXPECT_EQ(text, "5m 08s");
  two.Reset();
  EXPECT_FALSE(two.Format(Left(0, 0, 5, 8), text));
  EXPECT_EQ(text, "5m 08s");
  // A cleared label needs a text again, even for the numbers it had before.
  EXPECT_FALSE(two.Format(-TimeSpan::FromSeconds(1), text));
  EXPECT_FALSE(two.Format(Left(0, 0, 5, 8), text));
  EXPECT_EQ(text, "5m 08s");

  SingleUnitCountdownFormatter one("+{0}{1}", kKeys, Letters(), ExactHour::InMinutes);
  one.Reset();
  EXPECT_FALSE(one.Format(Left(0, 0, 59, 59), text));
  EXPECT_EQ(text, "+59m");
  // Only the unit shown is compared: 59:59 and 59:01 are both 59 minutes.
  EXPECT_TRUE(one.Format(Left(0, 0, 59, 1), text));
  EXPECT_FALSE(one.Format(Left(0, 0, 0, 42), text));
  EXPECT_EQ(text, "+42s");

  SingleUnitCountdownFormatter arabic("{0} {1}", kKeys, Letters({.rightToLeft = true, .hinduDigits = true}),
                                      ExactHour::InMinutes);
  arabic.Reset();
  EXPECT_FALSE(arabic.Format(Left(0, 2, 30, 0), text));
  // Right to left, {0} takes the unit and {1} the number, the reverse of the "+59m" case above.
  // The half hour is cut off.
  EXPECT_EQ(text, "h ٢");
}

}  // namespace
}  // namespace tessaly::ui
