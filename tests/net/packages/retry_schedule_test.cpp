/*
 * Checks how long a retry schedule waits after failures in a row and when it gives up. A policy
 * holds the delays and an optional limit, and the schedule walks through them, one step for each
 * counted failure. Most tests feed it a list of failures and compare the waits; the last one asks
 * the policy directly.
 */
#include "net/packages/retry_schedule.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

using net::RetryPolicy;
using net::RetrySchedule;
using Failure = net::RetrySchedule::Failure;

// The waits a schedule gives for failures in a row; -1 where it says to stop.
std::vector<double> Waits(RetrySchedule& schedule, const std::vector<Failure>& failures) {
  std::vector<double> waits;
  // Each call moves the schedule on, so a second Waits on the same schedule continues where the
  // first stopped. The delays used here are positive, so -1 cannot be mistaken for one.
  for (const Failure failure : failures) waits.push_back(schedule.Next(failure).value_or(-1));
  return waits;
}

TEST(RetrySchedule, RepeatsTheLastDelayWhenThereIsNoLimit) {
  RetrySchedule schedule(RetryPolicy{.delays = {30, 60, 120, 300}});
  EXPECT_EQ(Waits(schedule, std::vector<Failure>(7, Failure::Counted)),
            (std::vector<double>{30, 60, 120, 300, 300, 300, 300}));
  EXPECT_EQ(schedule.Failures(), 7);
}

TEST(RetrySchedule, StopsAtTheLimitAndKeepsCounting) {
  RetrySchedule schedule(RetryPolicy{.delays = {30, 60, 120, 300}, .retryLimit = 2});
  // The limit cuts the list short: 120 and 300 are not reached, because two retries are used up
  // first.
  EXPECT_EQ(Waits(schedule, std::vector<Failure>(4, Failure::Counted)), (std::vector<double>{30, 60, -1, -1}));
  EXPECT_EQ(schedule.Failures(), 4);
}

TEST(RetrySchedule, AFixableFailureWaitsWithoutUsingUpARetry) {
  RetrySchedule schedule(RetryPolicy{.delays = {30, 60, 120}, .retryLimit = 2});
  // A fixable failure gets the delay of the retry that comes next and leaves the count alone:
  // after one counted failure it waits 60, twice, and the second counted one waits 60 too. With
  // both retries used up, a fixable failure is told to stop as well.
  EXPECT_EQ(Waits(schedule, {Failure::Counted, Failure::Fixable, Failure::Fixable, Failure::Counted, Failure::Fixable}),
            (std::vector<double>{30, 60, 60, 60, -1}));
  EXPECT_EQ(schedule.Failures(), 2);
}

TEST(RetrySchedule, AResetStartsFromTheFirstDelay) {
  RetrySchedule schedule(RetryPolicy{.delays = {30, 60}, .retryLimit = 2});
  // Runs past the limit on purpose, so that the reset has to bring back a schedule that had
  // already stopped.
  Waits(schedule, std::vector<Failure>(3, Failure::Counted));
  schedule.Reset();
  EXPECT_EQ(schedule.Failures(), 0);
  EXPECT_EQ(Waits(schedule, std::vector<Failure>(3, Failure::Counted)), (std::vector<double>{30, 60, -1}));
}

TEST(RetryPolicy, GivesNoDelayWithoutDelaysOrRetries) {
  EXPECT_EQ(RetryPolicy{}.DelayBefore(0), std::nullopt);
  EXPECT_EQ((RetryPolicy{.delays = {5}, .retryLimit = 0}).DelayBefore(0), std::nullopt);
  // A negative count is treated as zero and gives the first delay.
  EXPECT_EQ((RetryPolicy{.delays = {5, 9}}).DelayBefore(-3), 5);
}

}  // namespace
}  // namespace tessaly::test
