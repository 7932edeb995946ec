#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>

#include <array>
#include <cctype>
#include <string>

#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"

namespace tessaly::daily_challenge {
namespace {

/// ICU's day numbers: Sunday 1 to Saturday 7.
constexpr int kSunday = 1;
constexpr int kSaturday = 7;

/// The region whose customs the locale follows: a valid "rg" keyword ("uszzzz"), else its own region, else the one
/// that its language and script most likely mean ("ar" is Egypt's).
std::string RegionOf(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::array<char, ULOC_KEYWORD_AND_VALUES_CAPACITY> keyword{};
  const int length = uloc_getKeywordValue(locale.getName(), "rg", keyword.data(), keyword.size(), &status);
  if (U_SUCCESS(status) && length == 6) {
    std::string value(keyword.data(), 6);
    for (char& letter : value) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (value.compare(2, 4, "ZZZZ") == 0) return value.substr(0, 2);
  }
  if (*locale.getCountry() != '\0') return locale.getCountry();
  icu::Locale likely(locale);
  status = U_ZERO_ERROR;
  likely.addLikelySubtags(status);
  return U_SUCCESS(status) ? likely.getCountry() : "";
}

}  // namespace

// Only the week's table is read, not a whole calendar: building one for the locale would read its calendar data,
// time zones and month names, a megabyte of pages for one number.
int FirstDayOfWeekOf(const char* localeId) {
  const icu::Locale locale(localeId);
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUResourceBundlePointer supplemental(ures_openDirect(nullptr, "supplementalData", &status));
  const icu::LocalUResourceBundlePointer weeks(ures_getByKey(supplemental.getAlias(), "weekData", nullptr, &status));
  if (U_FAILURE(status)) return 0;
  const std::string region = RegionOf(locale);
  icu::LocalUResourceBundlePointer week(
      ures_getByKey(weeks.getAlias(), region.empty() ? "001" : region.c_str(), nullptr, &status));
  if (status == U_MISSING_RESOURCE_ERROR) {
    status = U_ZERO_ERROR;
    week.adoptInstead(ures_getByKey(weeks.getAlias(), "001", nullptr, &status));
  }
  int32_t count = 0;
  const int32_t* values = U_SUCCESS(status) ? ures_getIntVector(week.getAlias(), &count, &status) : nullptr;
  // The first of the six values is the first day of the week.
  if (U_FAILURE(status) || !values || count != 6 || values[0] < kSunday || values[0] > kSaturday) return 0;
  return values[0] - kSunday;
}

int CultureFirstDayOfWeek() {
  return FirstDayOfWeekOf(icu::Locale::getDefault().getName());
}

}  // namespace tessaly::daily_challenge
