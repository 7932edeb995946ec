/*
 * Checks the support desk: its pages, its polling for unread messages and the ticket sent without
 * a page. A visit to one of the pages opens a period of some days in which requests reach the
 * plug-in, at most once per interval, until a message is found. The fixture replaces plug-in
 * methods to count calls and moves the clock by hand, so days pass at once. Times add up within a
 * test, since the clock is not set back.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "platform/app/app_controller.h"
#include "platform/bridge/android_invoker.h"
#include "platform/support/zor_zendesk.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using test::DeliverNativeMessage;

// One day in seconds, 86400.
constexpr double kDay = 24 * 3600;

class SupportDeskTest : public test::PlatformTest {
 protected:
  static test::NativeCalls Replace(const char* method) {
    return test::ReplaceNativeMethod(AndroidInvoker::GetNativeClassName(AndroidModule::Zendesk), method);
  }
  static IZorZendesk& Desk() { return Service<IZorZendesk>(); }

  /// Whether a request after that long reaches the plug-in, which then gives `answer`.
  bool PollsAfter(double seconds, const char* answer = "0") {
    // Replaced anew for each question, so only the calls of this request are counted.
    const auto polls = Replace("CheckTickets");
    Skip(seconds);
    Desk().RequestUnreadMessagesCount();
    // The answer is given only if it was asked for; otherwise it would change the message count on
    // its own.
    if (!polls->empty()) DeliverNativeMessage("ZTicketsCountUpdated", answer);
    return !polls->empty();
  }
};

TEST_F(SupportDeskTest, ClosingTheHelpPageIsHeardAndPolls) {
  StartServices();
  std::vector<std::string> heard;
  Desk().ZendeskClosed.Subscribe([&] { heard.push_back("closed"); });
  Desk().UpdateMessagesCount.Subscribe([&](int count) { heard.push_back(std::to_string(count)); });

  Desk().ShowHelpCenter(0);
  RunSeconds(1);
  EXPECT_TRUE(test::IsShown("help"));
  EXPECT_THAT(heard, IsEmpty());
  test::PressBack();
  RunFrames(3);
  EXPECT_FALSE(test::IsShown("help"));
  EXPECT_THAT(heard, ElementsAre("closed", "0"));
}

TEST_F(SupportDeskTest, PollsAtItsIntervalForSomeDaysAfterAVisitUntilThereIsAMessage) {
  SetRemoteConfig(R"({"zendesk_requests_interval_sec": 120, "zendesk_days_after_ticket": 3})");
  StartServices();
  // Without a visit there is no ticket to expect an answer to, so nothing is asked.
  EXPECT_FALSE(PollsAfter(0));

  Desk().ShowUserTickets(0);
  // The first poll comes at once. The next is refused after 119 seconds and made after 121; its
  // answer of 2 ends the polling, even though the three days are not over.
  EXPECT_TRUE(PollsAfter(0));
  EXPECT_FALSE(PollsAfter(119));
  EXPECT_TRUE(PollsAfter(2, "2"));
  EXPECT_FALSE(PollsAfter(kDay));

  // A new request starts the period again. Two days later a poll is made, and its answer, which is
  // no number, leaves the count at 2.
  Desk().StartNewRequest(0);
  EXPECT_TRUE(PollsAfter(2 * kDay, "many"));
  EXPECT_EQ(Desk().MessagesCount(), 2);
  // Now three days and one second have passed since the visit, just beyond the limit.
  EXPECT_FALSE(PollsAfter(kDay + 1));
}

TEST_F(SupportDeskTest, ExtremeRemoteLengthsSaturate) {
  // The largest number of days is about 1.86e14 seconds, far beyond 32 bits, and must not wrap
  // into the past. The negative interval must not block the first poll either.
  SetRemoteConfig(R"({"zendesk_requests_interval_sec": -2147483648, "zendesk_days_after_ticket": 2147483647})");
  StartServices();
  Desk().ShowHelpCenter(0);
  EXPECT_TRUE(PollsAfter(0));
  SetRemoteConfig(R"({"zendesk_days_after_ticket": -2147483648})");
  EXPECT_FALSE(PollsAfter(1));
}

TEST_F(SupportDeskTest, ATicketCarriesThePlayersContextAsJson) {
  StartServices();
  const auto tickets = Replace("SendTicketWithoutUI");
  DeliverNativeMessage("ZABTestUpdated", R"({"one":"a","two":"b"})");
  // In the value the quotation mark and the line break are removed, while the control character
  // stays and has to be escaped in the JSON. The key keeps its quotation mark.
  Desk().SetCustomParameter("k\"", "x\"\n\x01y");
  Desk().SendTicketWithoutUI(0);

  const base::Value fields = base::ParseJson(tickets->at(0).at(0).As<std::string>());
  // The groups of all running tests are joined with a comma, without the tests' names.
  EXPECT_EQ(fields.At("360009076018").AsText(), "a,b");
  EXPECT_EQ(fields.At(ZorZendesk::ZuidKey).AsText(), Service<IZorAppController>().Zuid());
  EXPECT_EQ(fields.At(ZorZendesk::InstallDate).AsText(), "2026-06-15T12:00:00.0000000Z");
  // A plain positive whole number, without sign, exponent or leading zero.
  EXPECT_THAT(fields.At(ZorZendesk::FreeStorageBytes).AsText(), MatchesRegex("[1-9][0-9]*"));
  EXPECT_EQ(fields.At("k\"").AsText(), "x\x01y");
}

}  // namespace
}  // namespace tessaly::platform
