/*
 * Checks the arithmetic that turns device time into server time, and the reading of the server's
 * time and month. A clock learns its offset, device time minus server time, from Receive and uses
 * it to estimate the present and to convert saved moments. A saved moment carries a flag that
 * tells which of the two times it is in, and conversion depends on it. All times are passed in as
 * plain seconds, so no test waits for a real clock.
 */
#include <gtest/gtest.h>

#include <limits>

#include "net/server_time/server_clock.h"
#include "net/server_time/server_month.h"

namespace tessaly::test {
namespace {

using net::ServerClock;

TEST(ServerClock, ReadsTheDeviceTimeUntilAServerTimeArrives) {
  ServerClock clock;
  EXPECT_EQ(clock.ServerNow(1000), 1000);
  EXPECT_FALSE(clock.Save(1000).isServerTime);
  // A moment in device time cannot be converted before an offset is known, so the result is empty
  // rather than a guess.
  EXPECT_EQ(clock.Convert({.unixSeconds = 1000}, 1000), std::nullopt);

  clock.Receive(900, 1000);
  EXPECT_EQ(clock.Offset(), 100);
  EXPECT_EQ(clock.ServerNow(1050), 950);
  const net::SavedMoment saved = clock.Save(1050);
  EXPECT_TRUE(saved.isServerTime);
  EXPECT_EQ(saved.unixSeconds, 950);
  // Already in server time, so it comes back unchanged, whatever the device clock says by then.
  EXPECT_EQ(clock.Convert(saved, 5000), 950);
}

TEST(ServerClock, ShiftsAMomentSavedWhileTheClockWasStaleOnlyOnce) {
  ServerClock clock;
  clock.Receive(900, 1000);
  clock.Forget();
  // Back from the background: the old offset is kept for estimates, but what is saved stays in device time.
  EXPECT_EQ(clock.ServerNow(2000), 1900);
  const net::SavedMoment saved = clock.Save(2000);
  EXPECT_EQ(saved.unixSeconds, 2000);
  EXPECT_FALSE(saved.isServerTime);
  EXPECT_EQ(clock.Convert(saved, 2100), std::nullopt);

  clock.Receive(2000, 2100);
  // The new offset is again 100, so 2000 becomes 1900. Had the stale offset been applied when
  // saving, the moment would have been shifted a second time, to 1800.
  EXPECT_EQ(clock.Convert(saved, 2100), 1900);
}

// The saved moment is in device time; the other two give the same instant on both clocks, and
// their difference is the offset.
struct ConversionCase {
  std::int64_t saved;
  std::int64_t deviceNow;
  std::int64_t serverNow;
  std::int64_t expected;
};

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

class ServerClockConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(ServerClockConversion, NeverLiesAheadOfTheServersPresent) {
  const ConversionCase& test = GetParam();
  ServerClock clock;
  clock.Receive(test.serverNow, test.deviceNow);
  // The flag is left at its default, which marks device time, so the offset is applied.
  EXPECT_EQ(clock.Convert({.unixSeconds = test.saved}, test.deviceNow), test.expected);
}

// The expected value is saved - (deviceNow - serverNow), but at most serverNow. In the first row
// the offset is 1010 - 910 = 100, so 1000 becomes 900; in the second it is -100, which gives 1100,
// still below 1110. In the last row, adding 1000 to the largest value must not overflow, and the
// cap then brings it down to 2000.
INSTANTIATE_TEST_SUITE_P(Table, ServerClockConversion,
                         testing::Values(
                             // The device runs 100 s ahead of the server.
                             ConversionCase{1000, 1010, 910, 900},
                             // Behind it: the moment is later than the device's clock, and still in the past.
                             ConversionCase{1000, 1010, 1110, 1100},
                             // Saved before the device clock was set back: capped at the server's present.
                             ConversionCase{5000, 3000, 3000, 3000},
                             // A damaged file saturates instead of wrapping around.
                             ConversionCase{kMin, 2000, 1000, kMin}, ConversionCase{kMax, 1000, 2000, 2000}));

TEST(ServerClock, MeasuresTheNextUpdateDelayWhenItIsSet) {
  ServerClock clock;
  clock.Receive(1000, 1300);
  // The offset is 300, so device time 1400 is server time 1100, and 1600 lies 500 seconds ahead.
  clock.SetNextUpdate(1600, 1400);
  EXPECT_EQ(clock.NextUpdateDelay(), 500);
}

TEST(ServerTimeHeader, IsAWholeNumberInsideTheDateRangeAndFallsBack) {
  using Headers = net::HeaderMap;
  // The names are tried in order, and a value that is not a number passes the turn to the next
  // name.
  const auto read = [](const Headers& headers) {
    return net::ReadUnixSecondsHeader(&headers, {"X-Zor-Time", "X-Zor-Timestamp"});
  };
  EXPECT_EQ(read({{"X-Zor-Time", "1781524800"}}), 1781524800);
  EXPECT_EQ(read({{"X-Zor-Time", "soon"}, {"X-Zor-Timestamp", "77"}}), 77);
  EXPECT_EQ(read({{"X-Zor-Time", "253402300799"}}), 253402300799);
  // Both ends of the range are themselves accepted; one second beyond either of them is refused.
  EXPECT_EQ(read({{"X-Zor-Time", "253402300800"}}), std::nullopt);
  EXPECT_EQ(read({{"X-Zor-Time", "-62135596800"}}), -62135596800);
  EXPECT_EQ(read({{"X-Zor-Time", "-62135596801"}}), std::nullopt);
  // Fits into 64 bits and is still refused, so the range is checked apart from the parsing.
  EXPECT_EQ(read({{"X-Zor-Time", "9223372036854775807"}}), std::nullopt);
  EXPECT_EQ(net::ReadUnixSecondsHeader(nullptr, {"X-Zor-Time"}), std::nullopt);
}

TEST(ServerMonth, TellsAWrongDeviceMonthOnlyWhenTheServiceAnswered) {
  const base::DateTime march(2024, 3, 19);
  // Without an answer from the service nothing can be held against the device.
  EXPECT_FALSE(net::IsDeviceMonthWrong(std::nullopt, march));
  EXPECT_TRUE(net::IsDeviceMonthWrong(net::ServerMonth{2, 2024}, march));
  // The month number agrees here, and the year alone makes the device wrong.
  EXPECT_TRUE(net::IsDeviceMonthWrong(net::ServerMonth{3, 2025}, march));
  EXPECT_FALSE(net::IsDeviceMonthWrong(net::ServerMonth{3, 2024}, march));
  EXPECT_FALSE((net::ServerMonth{0, 2024}).IsValid());
  EXPECT_FALSE((net::ServerMonth{12, 10000}).IsValid());
  EXPECT_TRUE((net::ServerMonth{12, 9999}).IsValid());
}

}  // namespace
}  // namespace tessaly::test
