/*
 * Checks the rules by which the clock, the records and the catalogue become reminders, cup updates
 * and accepted or rejected content. Reminders and cup updates are computed from their arguments
 * alone, so those tests need no fixture. Catalogue validation also depends on the settings and
 * reports through analytics, so its tests run on the shared fixture and read the events back.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/format.h"

#include "daily_challenge/content/daily_challenge_backend_api.h"
#include "daily_challenge/daily_challenge_cups.h"
#include "daily_challenge/daily_challenge_notification_controller.h"
#include "daily_challenge/data/daily_records.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

TEST(RemindersTest, AWeekOfRemindersKeepsItsTimeOnlyWithinTheDay) {
  struct Case {
    const char* now;
    const char* expected;
  };
  // 15:05 and 21:59 keep their time. 08:30 is too early and 22:00 too late, so both move to 18:58,
  // still with their own seconds: 08:30:15 becomes 18:58:15.
  for (const Case& c : {Case{"2024-03-05T08:30:15", "18:58:15"}, Case{"2024-03-05T15:05:00", "15:05:00"},
                        Case{"2024-03-05T22:00:00", "18:58:00"}, Case{"2024-03-05T21:59:00", "21:59:00"}}) {
    const auto reminders = DailyChallengeNotificationController::PlanReminders(*DateTime::Parse(c.now), "t", "b");
    ASSERT_EQ(reminders.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      // The first reminder falls on the day after planning, so a plan made on the 5th runs from
      // the 6th to the 12th.
      EXPECT_EQ(reminders[static_cast<std::size_t>(i)].TimeToShow.ToString("dd HH:mm:ss"),
                base::Format("{0:00} {1}", 6 + i, c.expected))
          << c.now;
    }
  }
  const auto first = DailyChallengeNotificationController::PlanReminders(DateTime(2024, 1, 28, 12), "t", "b");
  const auto second = DailyChallengeNotificationController::PlanReminders(DateTime(2024, 1, 29, 13), "t", "b");
  std::vector<std::string> icons;
  std::set<std::uint32_t> ids;
  for (std::size_t i = 0; i < 7; ++i) {
    icons.push_back(first[i].LargeIcon);
    ids.insert(first[i].Id);
    // An id belongs to the position in the week, whatever the day or hour of planning, and differs
    // from the other six.
    EXPECT_EQ(first[i].Id, second[i].Id);
  }
  // The icon follows the month of the day shown: planned on 28 January, three reminders fall in
  // January and four in February.
  EXPECT_EQ(icons, (std::vector<std::string>{"dcnot1", "dcnot1", "dcnot1", "dcnot2", "dcnot2", "dcnot2", "dcnot2"}));
  EXPECT_EQ(ids.size(), 7u);
}

TEST(CupsRulesTest, TheCatalogueRegistersReachedMonthsWithACupAndTheirSolvedDays) {
  DailyChallengeCommonData records;
  DailyChallengeMonthData april("4_2024", 30);
  for (int day = 1; day <= 30; ++day) april.Set(day, 1);
  april.IsCompletedMonth = true;
  DailyChallengeMonthData may("5_2024", 31);
  may.Set(2, 1);
  // Months is optional and starts unset, so it needs a map before entries can be added.
  records.Months.emplace();
  (*records.Months)["4_2024"] = april;
  (*records.Months)["5_2024"] = may;
  const std::vector<DailyChallengeContent> catalogue{
      {"6_2024", "p", "v", 202406},                                                         // next month: skipped
      {"5_2024", "p", "v", 202405}, {"4_2024", "p", "v", 202404}, {"3_2024", "p", "v", 0},  // no cup
      {"1_2024", "p", "v", 202401},                                                         // never reached: no record
  };
  const CupUpdates updates = CupUpdatesForCatalogue(catalogue, records, DateTime(2024, 5, 31));
  // May and April remain, in catalogue order: both have a record, a nonzero cup and a month no
  // later than today's. Only April is marked as completed, and so only its claim requires a sync.
  ASSERT_EQ(updates.claims.size(), 2u);
  EXPECT_EQ(updates.claims[0].AwardId, 202405u);
  EXPECT_FALSE(updates.claims[0].IsSyncRequired);
  EXPECT_EQ(updates.claims[1].AwardId, 202404u);
  EXPECT_TRUE(updates.claims[1].IsSyncRequired);
  ASSERT_EQ(updates.values.size(), 2u);
  // A value sets solved days against the length of the month: 1 of 31 for May, 30 of 30 for April.
  EXPECT_EQ(updates.values[0].CurrentValue, 1);
  EXPECT_EQ(updates.values[0].RequiredValue, 31);
  EXPECT_EQ(updates.values[1].CurrentValue, 30);
  EXPECT_EQ(updates.values[1].RequiredValue, 30);

  // Only the later months of today's year are skipped.
  EXPECT_EQ(CupUpdatesForCatalogue(catalogue, records, DateTime(2024, 4, 30)).claims.size(), 1u);
  // Seen from 2023, no entry is skipped as a later month, yet June still yields nothing because it
  // has no record.
  EXPECT_EQ(CupUpdatesForCatalogue(catalogue, records, DateTime(2023, 12, 31)).claims.size(), 2u);
  EXPECT_TRUE(CupUpdatesForCatalogue(catalogue, DailyChallengeCommonData(), DateTime(2024, 5, 31)).claims.empty());
}

class CatalogueValidationTest : public test::DailyChallengeTest {
 public:
  // The API is built on each call with the fixture's current settings. The two null arguments
  // suffice because nothing but ValidateContent is called on it.
  bool Validate(const DailyChallengeContent& content) {
    DailyChallengeBackendApi api(Settings, Json, nullptr, nullptr, "2.7.3");
    return api.ValidateContent(&content);
  }
};

TEST_F(CatalogueValidationTest, EachBrokenFieldIsNamedAndAMissingCupOnlyReported) {
  struct Case {
    DailyChallengeContent entry;
    bool isValid;
    const char* message;
  };
  // The message names the check that failed and the value it met. 70000 is refused while the parts
  // are read, whereas 10000 passes as a part and fails as a year. A zero cup is reported but
  // leaves the entry valid.
  const Case cases[] = {
      {{"13_2024", "p", "v", 1}, false, "5:month=13"},
      {{"3-2024", "p", "v", 1}, false, "5:date=3-2024"},
      {{"x_2024", "p", "v", 1}, false, "5:dateParts[0]=x"},
      {{"3_70000", "p", "v", 1}, false, "5:dateParts[1]=70000"},
      {{"3_10000", "p", "v", 1}, false, "5:year=10000"},
      {{"3_2024", "p", "", 1}, false, "5:updated_at="},
      {{"3_2024", "", "v", 1}, false, "5:dc_path="},
      {{"3_2024", "p", "v", 0}, true, "5:award_id=0"},
      {{"3_2024", "p", "v", 1}, true, ""},
  };
  for (const Case& c : cases) {
    // The first event is compared below, so those of the previous entry must be gone.
    test::ClearAnalyticsEvents();
    EXPECT_EQ(Validate(c.entry), c.isValid) << c.message;
    const auto events = test::AnalyticsEvents("dc_error");
    // No event reads as an empty message, which lets the last case require silence for a good
    // entry.
    EXPECT_EQ(events.empty() ? std::string() : events[0]["message"], c.message);
  }
  Configure(R"({"useLocalZvr":true})");
  // With this setting on, an entry may lack its path, which was refused above.
  EXPECT_TRUE(Validate({"3_2024", "", "v", 1}));
  // The limits are tested from both sides: month 0 and year 10000 fail, while month 12 of year
  // 9999 passes.
  EXPECT_FALSE(DailyChallengeBackendApi::VerifyServerTimeValid(ServerTime{0, 2024}));
  EXPECT_FALSE(DailyChallengeBackendApi::VerifyServerTimeValid(ServerTime{3, 10000}));
  EXPECT_TRUE(DailyChallengeBackendApi::VerifyServerTimeValid(ServerTime{12, 9999}));
}

}  // namespace
}  // namespace tessaly::daily_challenge
