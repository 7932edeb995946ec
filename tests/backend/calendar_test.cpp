/*
 * Checks how a calendar cuts time into numbered editions, and how a protocol's replies follow from
 * them. The first tests ask Calendar directly, with fixed UTC times. The TimedProtocol tests set
 * the engine's wall clock through AskAt and then read the demo protocol's JSON, so an edition's
 * bounds, its id and the stamps of its package files can be seen in the reply.
 */
#include "backend/calendar.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/device/wall_clock.h"
#include "support/backend/demo_protocol.h"
#include "support/backend/test_backend.h"
#include "support/engine/engine_test.h"

namespace tessaly::test {
namespace {

using backend::Calendar;
using base::DateTime;

constexpr auto kUtc = base::DateTimeKind::Utc;

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, kUtc);
}

// An edition holds its start but not its end, so the last second of 3 January is in edition 0 and
// midnight of the 4th opens edition 1. By days, 1 March 2024 is 60 days after the epoch, and 60 /
// 3 gives 20.
TEST(Calendar, FindsTheEditionThatHoldsAMomentInDaysOrInMonths) {
  const Calendar tournaments = Calendar::OfDays("tn", Utc(2024, 1, 1), 3);
  // The epoch is the 15th, yet edition 0 starts on the 1st: month editions are aligned to whole
  // months.
  const Calendar months = Calendar::OfMonths("dc", Utc(2024, 1, 15));
  // Three months to an edition: July is 6 months after the epoch, so 6 / 3 gives 2. November 2023
  // is 2 months before it and rounds down to -1, not to 0.
  const Calendar quarters = Calendar::OfMonths("q", Utc(2024, 1, 1), 3);
  const struct {
    // A reference, so the calendars above must outlive the table.
    const Calendar& calendar;
    DateTime time;
    std::int64_t index;
    DateTime start;
    DateTime end;
  } cases[] = {
      {tournaments, Utc(2024, 1, 1), 0, Utc(2024, 1, 1), Utc(2024, 1, 4)},
      {tournaments, Utc(2024, 1, 3, 23, 59, 59), 0, Utc(2024, 1, 1), Utc(2024, 1, 4)},
      {tournaments, Utc(2024, 1, 4), 1, Utc(2024, 1, 4), Utc(2024, 1, 7)},
      // Before the epoch the editions go on backwards, without a second edition 0.
      {tournaments, Utc(2023, 12, 31, 23, 59, 59), -1, Utc(2023, 12, 29), Utc(2024, 1, 1)},
      {tournaments, Utc(2024, 3, 1, 12), 20, Utc(2024, 3, 1), Utc(2024, 3, 4)},
      {months, Utc(2024, 1, 1), 0, Utc(2024, 1, 1), Utc(2024, 2, 1)},
      {months, Utc(2024, 2, 29, 23, 59, 59), 1, Utc(2024, 2, 1), Utc(2024, 3, 1)},
      {months, Utc(2024, 5, 31, 14), 4, Utc(2024, 5, 1), Utc(2024, 6, 1)},
      {months, Utc(2023, 12, 31, 23), -1, Utc(2023, 12, 1), Utc(2024, 1, 1)},
      {months, Utc(2025, 1, 1), 12, Utc(2025, 1, 1), Utc(2025, 2, 1)},
      {quarters, Utc(2024, 7, 1), 2, Utc(2024, 7, 1), Utc(2024, 10, 1)},
      {quarters, Utc(2023, 11, 30), -1, Utc(2023, 10, 1), Utc(2024, 1, 1)},
  };
  for (const auto& [calendar, time, index, start, end] : cases) {
    const backend::Edition edition = calendar.At(time);
    EXPECT_EQ(edition.index, index) << time.ToString();
    EXPECT_EQ(edition.start, start) << time.ToString();
    EXPECT_EQ(edition.end, end) << time.ToString();
    // Finding an edition by time and by index must give the same edition, negative indexes
    // included.
    EXPECT_EQ(calendar.Nth(index), edition);
  }
  EXPECT_EQ(tournaments.Nth(42).id, "tn-42");
  EXPECT_NE(tournaments.Nth(42).Seed(), tournaments.Nth(43).Seed());
  EXPECT_THROW(Calendar::OfDays("none", Utc(2024, 1, 1), 0), base::ArgumentError);
}

TEST(Calendar, AnEditionIsUpdatedWhenTheNewestOfItsFilesChanges) {
  const backend::Edition edition = Calendar::OfDays("ev", Utc(2024, 1, 1), 14).Nth(1);
  EXPECT_EQ(edition.UpdatedAt(), Utc(2024, 1, 15));
  // Both stamps are older than the edition's start of 15 January 2024, and still the newest stamp
  // wins: the start counts only when there are no files.
  const DateTime stamps[] = {Utc(2023, 6, 1), Utc(2023, 7, 1)};
  EXPECT_EQ(edition.UpdatedAt(stamps), Utc(2023, 7, 1));
}

class TimedProtocol : public EngineTest {
 protected:
  TimedProtocol() { AddDemoProtocol(server.Server()); }

  // The clock is set before the request because the reply is worked out from the time at which it
  // is asked.
  std::string AskAt(DateTime now) {
    Clock().SetWall(engine::WallClock::ToWallTime(now));
    return std::string(base::AsText(server.Get(kDemoEditionRoute).body));
  }

  TestBackend server;
};

TEST_F(TimedProtocol, AnEditionsRepliesAreTheSameBytesWithinItAndChangeAtItsEnd) {
  // Edition 2 runs from 7 January 2024 up to 10 January.
  const std::string first = AskAt(Utc(2024, 1, 7));
  const base::Value edition = base::ParseJson(first);
  EXPECT_EQ(edition.At("id").AsText(), "demo-2");
  EXPECT_EQ(edition.At("start").AsText(), "2024-01-07T00:00:00Z");
  EXPECT_EQ(edition.At("end").AsText(), "2024-01-10T00:00:00Z");
  EXPECT_EQ(edition.At("updated_at").AsText(), "2024-01-07T00:00:00Z");
  for (const DateTime now : {Utc(2024, 1, 8, 13, 5), Utc(2024, 1, 9, 23, 59, 59)}) {
    EXPECT_EQ(AskAt(now), first) << now.ToString();
  }
  // The end of edition 2 is already the first moment of edition 3.
  const std::string next = AskAt(Utc(2024, 1, 10));
  EXPECT_NE(next, first);
  EXPECT_EQ(base::ParseJson(next).At("id").AsText(), "demo-3");
  // Going back in time gives the first bytes again, so a reply depends on the clock and not on
  // what was asked before.
  EXPECT_EQ(AskAt(Utc(2024, 1, 7, 6)), first);
}

TEST_F(TimedProtocol, ServedPackagesAreDescribedFromTheirFilesAndMoveTheVersion) {
  const auto put = [&](const std::string& name, std::string_view bytes, DateTime stamp) {
    const base::Path path = server.DataFolder() / "demo/packages" / name;
    base::ReplaceFile(path, bytes);
    // The stamp is set after the write, which would otherwise leave the present time on the file.
    // File times run on a clock of their own, hence the conversion from system time.
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(engine::WallClock::ToWallTime(stamp)));
  };
  put("maps/one.zvr", "12345", Utc(2023, 5, 1, 10, 30, 15));
  put("two.zvr", "ab", Utc(2023, 4, 1));
  const base::Value before = base::ParseJson(AskAt(Utc(2024, 1, 7)));
  // Refers into the parsed reply, so that reply is kept in a named variable for as long as the
  // list is used.
  const base::Value::List& packages = before.At("packages").AsList();
  ASSERT_EQ(packages.size(), 2u);
  EXPECT_EQ(packages[0].At("url").AsText(), "maps/one.zvr");
  EXPECT_EQ(packages[0].At("size").AsInteger(), 5);
  EXPECT_EQ(packages[0].At("etag").AsText(), server.Server().GetSite().ETagOf(base::AsBytes("12345")));
  EXPECT_EQ(packages[0].At("updated_at").AsText(), "2023-05-01T10:30:15Z");
  // The newer of the two file stamps, 1 May over 1 April, and not the edition's start.
  EXPECT_EQ(before.At("updated_at").AsText(), "2023-05-01T10:30:15Z");
  EXPECT_EQ(server.Get("/demo/cdn/b/maps/one.zvr").body, base::ToBytes("12345"));

  put("two.zvr", "abc", Utc(2023, 6, 1));
  const base::Value after = base::ParseJson(AskAt(Utc(2024, 1, 7)));
  EXPECT_EQ(after.At("packages").AsList()[1].At("size").AsInteger(), 3);
  EXPECT_EQ(after.At("updated_at").AsText(), "2023-06-01T00:00:00Z");
  // New package content moves the update time, but the edition keeps its id.
  EXPECT_EQ(after.At("id"), before.At("id"));
}

}  // namespace
}  // namespace tessaly::test
