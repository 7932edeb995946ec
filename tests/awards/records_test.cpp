/*
 * Pins down the bytes of the serialized records and the conversions between Unix time, dates and
 * the Hijri calendar. ExpectLayout serializes an empty record and compares its class descriptions
 * with a list written out by hand. The calendar is checked against fixed days and then against ICU
 * over a long span. These tests need neither a manager nor a backend.
 */
#include <gmock/gmock.h>
#include <unicode/ucal.h>

#include "awards/data/award_models.h"
#include "awards/data/award_time.h"
#include "awards/data/awards_serializer.h"
#include "awards/net/wire_models.h"
#include "awards/texts/hijri_date.h"

namespace tessaly::test {
namespace {

using namespace awards;
using base::DateTime;

/// The class descriptions of an empty record's container, which start at byte 19.
template <class Record>
void ExpectLayout(int payloadType, std::vector<int> description) {
  const base::Bytes bytes = AwardsSerializer::Serialize(Record());
  // Strictly greater, because the marker after the descriptions is read as well. The assertion
  // leaves the function before a short container could be read past its end.
  ASSERT_GT(bytes.size(), 19 + description.size());
  EXPECT_EQ(bytes[1], payloadType);
  // The marker that follows is the root's class id.
  description.push_back(description.front());
  EXPECT_EQ(std::vector<int>(&bytes[19], &bytes[19] + description.size()), description) << payloadType;
}

// Files already written keep their layout, so a field that is added, renumbered or given another
// type in a record makes this test fail.
TEST(AwardRecords, KeepTheLayoutsThatFilesAndServersKnow) {
  // clang-format off
  ExpectLayout<AwardsDataModel>(10, {
      1, 9,  1, 208,  2, 204,  3, 200,  4, 200,  5, 200,  6, 200,  7, 204,  8, 210, 20,  9, 210, 21,
      20, 8,  1, 205,  2, 204,  3, 204,  4, 207,  5, 200,  6, 200,  7, 204,  8, 204,
      21, 6,  1, 205,  2, 204,  3, 204,  4, 207,  5, 200,  6, 200});
  ExpectLayout<AwardsSyncData>(11, {2, 2,  1, 211, 205, 207,  2, 211, 205, 207});
  ExpectLayout<AwardsCatalogRequestModel>(1, {1, 2,  1, 209, 208,  2, 209, 208});
  ExpectLayout<AwardsCatalogResponseModel>(2, {
      3, 2,  1, 209, 208,  2, 209, 4,
      4, 4,  1, 208,  2, 209, 205,  3, 201,  4, 5,
      5, 6,  1, 205,  2, 205,  3, 202,  4, 208,  5, 211, 208, 208,  6, 211, 208, 208});
  ExpectLayout<UserAwardsResponseModel>(3, {6, 2,  1, 209, 9,  2, 206,  9, 3,  1, 205,  2, 208,  3, 207});
  ExpectLayout<UserClaimedAwardsModel>(4, {7, 1,  1, 209, 11,  11, 2,  1, 205,  2, 207});
  ExpectLayout<AwardsMigrationRequestModel>(6, {12, 1,  1, 209, 208});
  ExpectLayout<AwardsMigrationResponseModel>(7, {14, 1,  1, 209, 13,  13, 2,  1, 205,  2, 208});
  // clang-format on
  EXPECT_EQ(AwardsSerializer::Serialize(AwardsDataModel()).size(), 92u);
  // 19 bytes come before the descriptions and the descriptions take 10, which leaves 5 for the
  // root's marker and what follows it.
  EXPECT_EQ(AwardsSerializer::Serialize(AwardsSyncData()).size(), 34u);
}

TEST(AwardTimes, IgnoreTheZoneAndNeverThrow) {
  const DateTime epoch(1970, 1, 1);
  // The fraction is dropped and the kind has no influence: 1.9 local seconds give 1.
  EXPECT_EQ(ToUnixTime(epoch.AddSeconds(1.9).WithKind(base::DateTimeKind::Local)), 1u);
  // -1.5 is cut to -1, which wraps round to the largest unsigned value.
  EXPECT_EQ(ToUnixTime(epoch.AddSeconds(-1.5)), UINT64_MAX);
  EXPECT_EQ(ToDateTimeFromUnix(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
  // One second past the last representable date falls back to the epoch instead of throwing.
  EXPECT_EQ(ToDateTimeFromUnix(253'402'300'800), epoch);
  EXPECT_EQ(ToDateTimeFromUnix(UINT64_MAX), epoch);
}

TEST(AwardTimes, ConvertToTheTabularHijriCalendar) {
  // The time of day does not matter: the last second of 6 July still belongs to the old year, and
  // the next one starts the new year.
  EXPECT_THAT(ToHijri(DateTime(2024, 7, 6, 23, 59, 59)), testing::FieldsAre(30, 12, 1445));
  EXPECT_THAT(ToHijri(DateTime(2024, 7, 7)), testing::FieldsAre(1, 1, 1446));
}

TEST(AwardTimes, CountHijriDaysAsIcusTabularCalendarDoes) {
  UErrorCode status = U_ZERO_ERROR;
  // With UTC given here, the time zone of the machine cannot shift the day.
  const icu::LocalUCalendarPointer calendar(ucal_open(u"UTC", -1, "@calendar=islamic-tbla", UCAL_DEFAULT, &status));
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  const auto expectSameDay = [&](DateTime date) {
    ucal_setMillis(calendar.getAlias(), static_cast<UDate>(date.ToUnixMilliseconds()), &status);
    const auto field = [&](UCalendarDateFields which) { return ucal_get(calendar.getAlias(), which, &status); };
    // ICU gets the day's midnight and ToHijri its last second, so a conversion that changes the
    // day anywhere in between fails.
    const CalendarDay day = ToHijri(date.AddSeconds(86'399));
    // ICU counts months from 0.
    EXPECT_THAT(day, testing::FieldsAre(field(UCAL_DATE), field(UCAL_MONTH) + 1, field(UCAL_YEAR))) << date.ToString();
    return day;
  };
  // Every day of four centuries, each month's last day and each leap day among them, then a day in 29 to the end.
  int leapDays = 0;
  for (DateTime date(1900, 1, 1); date < DateTime(2300, 1, 1); date = date.AddDays(1)) {
    // Month 12 has a day 30 only in a leap year, so this counts leap years.
    if (expectSameDay(date).day == 30 && ToHijri(date).month == 12) ++leapDays;
  }
  // The span has 146,097 days, about 412 Hijri years. With 11 leap years in 30 that makes about
  // 151.
  EXPECT_EQ(leapDays, 151);
  // No Hijri month is shorter than 29 days, so this step skips none. The bound in December keeps
  // the last addition within the year 9999.
  for (DateTime date(1, 1, 1); date < DateTime(9999, 12, 1); date = date.AddDays(29)) expectSameDay(date);
  // ICU calls do nothing once the status holds an error, so one check at the end covers them all.
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
}

}  // namespace
}  // namespace tessaly::test
