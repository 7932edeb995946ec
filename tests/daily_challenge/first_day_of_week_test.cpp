/*
 * Compares FirstDayOfWeekOf with the answer of a full ICU calendar for every locale that ICU lists
 * and for some unusual ids, then pins a few well-known regions to fixed numbers. The second test
 * catches what the first cannot, such as both sides sharing a wrong numbering.
 */
#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <memory>
#include <string>
#include <vector>

#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"

namespace tessaly::daily_challenge {
namespace {

/// What a whole calendar of the locale says, Sunday 0.
int CalendarFirstDayOfWeek(const char* localeId) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::Locale(localeId), status));
  // No weekday is -1, so a calendar that cannot be created shows up as a mismatch.
  if (U_FAILURE(status)) return -1;
  // ICU counts Sunday as 1, so one is taken off to make it 0.
  return static_cast<int>(calendar->getFirstDayOfWeek(status)) - 1;
}

TEST(FirstDayOfWeekTest, AgreesWithTheCalendarOfEveryLocale) {
  // These ids cover an empty name, a script without a region, unknown languages and regions, and
  // region overrides in complete, upper-case and shortened form.
  std::vector<std::string> locales = {"",
                                      "root",
                                      "ar",
                                      "und_EG",
                                      "de",
                                      "en",
                                      "en@rg=gbzzzz",
                                      "en@rg=GBZZZZ",
                                      "en@rg=gb",
                                      "ar_SA@rg=uszzzz",
                                      "en_Latn_US",
                                      "zh_Hant",
                                      "sr_Latn",
                                      "xx",
                                      "en_XX",
                                      "de@calendar=islamic",
                                      "en_US_POSIX",
                                      "fa@calendar=persian"};
  for (int i = 0; i < uloc_countAvailable(); ++i) locales.emplace_back(uloc_getAvailable(i));
  // Guards against ICU data with few locales, which would let the loop pass after checking almost
  // nothing.
  ASSERT_GT(locales.size(), 500u);
  for (const std::string& locale : locales) {
    EXPECT_EQ(FirstDayOfWeekOf(locale.c_str()), CalendarFirstDayOfWeek(locale.c_str())) << locale;
  }
}

TEST(FirstDayOfWeekTest, ReadsTheRegionsOfTheGamesLanguages) {
  // Sunday 0, Monday 1, Saturday 6: the region decides, and a language alone means its likeliest region.
  EXPECT_EQ(FirstDayOfWeekOf("en_US"), 0);
  EXPECT_EQ(FirstDayOfWeekOf("en_GB"), 1);
  EXPECT_EQ(FirstDayOfWeekOf("de"), 1);
  EXPECT_EQ(FirstDayOfWeekOf("ar"), 6);
  EXPECT_EQ(FirstDayOfWeekOf("ar_SA"), 0);
  // The rg keyword overrides the region: the US alone would give Sunday, but Germany's Monday
  // wins.
  EXPECT_EQ(FirstDayOfWeekOf("en_US@rg=dezzzz"), 1);
}

}  // namespace
}  // namespace tessaly::daily_challenge
