/*
 * Exercises three parts of the event toolkit: the parsing of event deeplinks, the data built for
 * alert popups, and the choice of the screen shown when an event is opened. The deeplink tests
 * compare plain values, while the alert tests press the built buttons and read back the analytics
 * they send. The opener tests share a fixture whose callbacks write each request into one list of
 * strings, so the order of the screens is checked along with the choice. That list and the
 * opener's state carry over from one attempt to the next within a test.
 */
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "events/toolkit/event_deeplink.h"
#include "events/toolkit/screens/common_event_screen_opener_base.h"
#include "events/toolkit/screens/zor_popup_utils.h"
#include "support/events/test_screen_opener.h"
#include "support/platform/analytics_events.h"
#include "support/platform/plugins_test.h"

namespace tessaly::events {
namespace {

// Folds the found flag and the out-parameter into one optional, so a key with an empty value gives
// "" while a missing key gives nullopt. The text "unset" would surface if the link reported
// success without writing a value.
std::optional<std::string> ParameterOf(const EventDeeplink& link, std::string_view key) {
  std::string value = "unset";
  if (!link.IsParameter(key, value)) return std::nullopt;
  return value;
}

// Starts from 99 so that a failed read has to write 0 itself. An implementation that leaves the
// out-parameter alone fails here, even where the caller expects nullopt.
std::optional<std::uint32_t> EventIdOf(const EventDeeplink& link) {
  std::uint32_t value = 99;
  if (!link.IsEventIdParameter(value)) {
    EXPECT_EQ(value, 0u);
    return std::nullopt;
  }
  return value;
}

TEST(EventDeeplink, ParsesLowerCasedLinksAndTheirEventId) {
  const EventDeeplink link("MyApp://Event?EventId=17&Mode=Fast");
  ASSERT_TRUE(link.IsValid());
  EXPECT_EQ(link.OriginalDeeplink(), "MyApp://Event?EventId=17&Mode=Fast");
  EXPECT_EQ(link.UrlScheme(), "myapp");
  EXPECT_EQ(link.Target(), "event");
  // Keys and values are both stored in lower case, but the look-up does not lower its argument, so
  // asking for "Mode" finds nothing.
  EXPECT_EQ(ParameterOf(link, "mode"), "fast");
  EXPECT_EQ(ParameterOf(link, "Mode"), std::nullopt);
  EXPECT_EQ(EventIdOf(link), 17u);

  struct Case {
    const char* link;
    bool valid;
    std::optional<std::uint32_t> eventId;
  };
  // 4294967295 is the largest 32-bit value and must be read whole, while one more, or -1, must be
  // refused rather than wrapped. A bad or missing id leaves the link itself valid, and an invalid
  // link yields no id even when its query holds one.
  for (const Case& c :
       {Case{"https://tessaly.example/event?eventid=3", false, std::nullopt},
        Case{"app://event?eventid=4294967295", true, 4294967295u},
        Case{"app://event?eventid=4294967296", true, std::nullopt}, Case{"app://event?eventid=-1", true, std::nullopt},
        Case{"app://event?eventid=", true, std::nullopt}, Case{"app://event", true, std::nullopt},
        Case{"", false, std::nullopt}}) {
    const EventDeeplink parsed(c.link);
    EXPECT_EQ(parsed.IsValid(), c.valid) << c.link;
    EXPECT_EQ(EventIdOf(parsed), c.eventId) << c.link;
  }
}

TEST(EventDeeplink, KeepsTheOddPiecesOfAQuery) {
  // A question mark with nothing after it gives no parameter set at all, not an empty one, and the
  // target is still read.
  EXPECT_EQ(EventDeeplink("app://event?").Parameters(), std::nullopt);
  EXPECT_EQ(EventDeeplink("app://event?").Target(), "event");
  // Of the three pieces, "a" and "c=" are kept with empty values, while "=b" has no key and is
  // dropped, which leaves a size of 2.
  const EventDeeplink pieces("app://event?a&=b&c=");
  ASSERT_TRUE(pieces.Parameters());
  EXPECT_EQ(ParameterOf(pieces, "a"), "");
  EXPECT_EQ(ParameterOf(pieces, "c"), "");
  EXPECT_EQ(ParameterOf(pieces, ""), std::nullopt);
  EXPECT_EQ(pieces.Parameters()->size(), 2u);
}

class EventAlerts : public test::PluginsTest {
 protected:
  AnalyticsEventMeta meta{"ev_7", 7, "holiday", "2.0.0"};
};

TEST_F(EventAlerts, EachAlertNamesItsTextsAndReportsItsButtons) {
  struct Case {
    EventsAlertPopupType type;
    const char* titleKey;
    const char* screenId;
    const char* screen;
  };
  for (const Case& c : {Case{EventsAlertPopupType::SomethingWrong, "um_smth_wrong_popup_title", "smth_wrong_popup",
                             "g_event_smth_wrong"},
                        Case{EventsAlertPopupType::NoInternet, "um_no_internet_popup_title", "no_internet_popup",
                             "g_event_no_connection"},
                        Case{EventsAlertPopupType::NoDiskSpace, "um_storage_full_popup_title", "storage_full_popup",
                             "g_event_full_storage"}}) {
    // Events recorded in one pass would still be there in the next, and at(0) below would then
    // read the first alert's action again.
    test::ClearAnalyticsEvents();
    int clicked = 0;
    // Only the first button gets an action here. The 3 comes back as the text "3" under
    // segment_id, the flag and the 40 as the sorting override, and the extra pair is added to the
    // reported action.
    const auto data = ZorPopupUtils::GetZorPopupData(
        c.type, nullptr, nullptr, [&] { ++clicked; }, nullptr, meta, 3, true, 40, {{"extra", "x"}}, false);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->TitleKey, c.titleKey);
    EXPECT_EQ(data->ScreenId, c.screenId);
    EXPECT_TRUE(data->OverrideSorting);
    EXPECT_EQ(data->SortingOrder, 40);
    EXPECT_EQ(data->Button1Data->ButtonTextKey, "common_ok");
    EXPECT_EQ(data->Button2Data.has_value(), c.type == EventsAlertPopupType::SomethingWrong);
    data->Button1Data->ButtonClick();
    EXPECT_EQ(clicked, 1);
    const auto action = test::AnalyticsEvents("lo_screen_action").at(0);
    EXPECT_EQ(action["type"], c.screen);
    EXPECT_EQ(action["action"], "ok");
    EXPECT_EQ(action["segment_id"], "3");
    EXPECT_EQ(action["extra"], "x");
  }
  // The value 9 is none of the kinds used above, and the result is then empty instead of a popup
  // with missing texts.
  EXPECT_FALSE(ZorPopupUtils::GetZorPopupData(static_cast<EventsAlertPopupType>(9), nullptr, nullptr, nullptr, nullptr,
                                              meta, 0, false, 0, {}, false));
}

TEST_F(EventAlerts, TheContactButtonReportsAndRunsItsAction) {
  int contacted = 0;
  // The first button's action is null and that button is never pressed. The counter therefore
  // moves only through the second button, which must both report and run its action.
  const auto data = ZorPopupUtils::GetZorPopupData(
      EventsAlertPopupType::SomethingWrong, nullptr, nullptr, nullptr, [&] { ++contacted; }, meta, 0, false, 0, {},
      false);
  EXPECT_EQ(data->Button2Data->ButtonTextKey, "um_smth_wrong_popup_button");
  data->Button2Data->ButtonClick();
  EXPECT_EQ(contacted, 1);
  EXPECT_EQ(test::AnalyticsEvents("lo_screen_action").at(0)["action"], "contact_us");
}

using Event = test::TestEventInstance;
using Opener = test::TestScreenOpener;

class EventScreenOpener : public test::PluginsTest {
 protected:
  // Hands the opener one recording callback for each place it can lead to: the event's screen, the
  // loading screen, an alert and the start screen. The alert callback runs its first click at
  // once, as if the player had pressed it, so whatever the alert leads to lands in the list right
  // behind it.
  bool TryOpen() {
    return opener.TryOpen(
        [this](const auto&, const std::string& placement) {
          calls.push_back("screen " + placement);
          return true;
        },
        [this](const auto&, base::Action onClosed) {
          calls.push_back("loading");
          // Kept so that a test can close the loading screen later, at a moment of its choosing.
          closeLoading = std::move(onClosed);
          return true;
        },
        [this](const auto&, EventsAlertPopupType type, base::Action click1, base::Action, const std::string&,
               bool useBack) {
          calls.push_back(std::string("alert ") + std::string(base::EnumName(type)) + (useBack ? " back" : ""));
          if (click1) click1();
          return alertOpens;
        },
        [this] { calls.push_back("start"); }, "ge_banner");
  }

  // Must stay declared before the opener, because members are initialised in declaration order and
  // the opener is built from this pointer.
  std::shared_ptr<Event> ev = std::make_shared<Event>();
  Opener opener{ev};
  std::vector<std::string> calls;
  base::Action closeLoading;
  bool alertOpens = true;
};

TEST_F(EventScreenOpener, AReadyEventOpensAtOnceWhateverItsErrors) {
  ev->fullUi = true;
  opener.info.otherError = true;
  EXPECT_TRUE(TryOpen());
  EXPECT_EQ(calls, std::vector<std::string>{"screen ge_banner"});
  // This switch refuses the attempt even though the event is still ready.
  opener.canTry = false;
  EXPECT_FALSE(TryOpen());
}

TEST_F(EventScreenOpener, ErrorsPickTheirAlertWithBack) {
  struct Case {
    bool validation, offline, space, other, restart, online;
    const char* expected;
  };
  // The rows fix the precedence: missing space wins over being offline, and being offline wins
  // over the other error. In the last row a restart is due, but the device has no network, so the
  // internet alert is shown instead.
  for (const Case& c : {Case{true, false, false, false, false, true, "alert SomethingWrong back"},
                        Case{false, true, true, true, false, true, "alert NoDiskSpace back"},
                        Case{false, true, false, true, false, true, "alert NoInternet back"},
                        Case{false, false, false, true, false, true, "alert SomethingWrong back"},
                        Case{false, false, false, false, true, false, "alert NoInternet back"}}) {
    calls.clear();
    opener.validationError = c.validation;
    // Replaces the four flags together, so nothing from the previous row leaks into this one. The
    // order differs in meaning only by position, so a new flag has to be matched here.
    opener.info = {c.offline, c.space, c.other, c.restart};
    engine::Device::SetReachability(c.online ? engine::NetworkReachability::LocalNetwork
                                             : engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(TryOpen());
    EXPECT_EQ(calls, std::vector<std::string>{c.expected});
    EXPECT_EQ(opener.restarts, 0);
  }
}

TEST_F(EventScreenOpener, WaitsOnTheLoadingScreenUntilTheEventIsReady) {
  opener.info.restart = true;
  EXPECT_TRUE(TryOpen());
  EXPECT_EQ(opener.restarts, 1);
  EXPECT_TRUE(opener.IsWaitOnLoadingScreen());
  ev->fullUi = true;
  // The waiting opener reacts to this signal by leaving the loading screen for the event's own,
  // using the placement given to TryOpen earlier.
  ev->CanShowFullUi.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"loading", "screen ge_banner"}));
  EXPECT_FALSE(opener.IsWaitOnLoadingScreen());
  EXPECT_FALSE(opener.downloadFail);
  // The wait is over, so a second signal must add nothing. A subscription left behind would open
  // the screen twice.
  ev->CanShowFullUi.Raise();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventScreenOpener, AFailWhileWaitingShowsItsAlertLeadingToTheStart) {
  // Alerts raised during a wait carry no "back", unlike those shown directly by an attempt. Each
  // failure also ends the wait, which lets the next pass start a new one on the same opener.
  for (const auto& [reason, alert] : {std::pair{PackageCallbackReason::BadFile, "alert SomethingWrong"},
                                      std::pair{PackageCallbackReason::NoSpace, "alert NoDiskSpace"},
                                      std::pair{PackageCallbackReason::NoInternet, "alert NoInternet"}}) {
    calls.clear();
    EXPECT_TRUE(TryOpen());
    opener.downloadFail(reason);
    EXPECT_EQ(calls, (std::vector<std::string>{"loading", alert, "start"}));
    EXPECT_FALSE(opener.IsWaitOnLoadingScreen());
  }
  // An alert that cannot open leads to the start screen itself.
  calls.clear();
  alertOpens = false;
  TryOpen();
  // The first "start" comes from the click that the recording callback runs, the second from the
  // opener's own fallback once that callback returns false.
  opener.validationFail();
  EXPECT_EQ(calls, (std::vector<std::string>{"loading", "alert SomethingWrong", "start", "start"}));
}

TEST_F(EventScreenOpener, ClosingTheLoadingScreenOrTheEventsEndStopsTheWait) {
  // With no wait in progress, the event's end leads nowhere.
  opener.OnTerminated();
  EXPECT_TRUE(calls.empty());
  TryOpen();
  closeLoading();
  EXPECT_FALSE(opener.IsWaitOnLoadingScreen());
  // Becoming ready after the player closed the loading screen must not open the event's screen any
  // more.
  ev->fullUi = true;
  ev->CanShowFullUi.Raise();
  EXPECT_EQ(calls, std::vector<std::string>{"loading"});

  // A ready event would open at once and never wait, so the flag is taken back before the second
  // attempt. Its termination then leads to the start screen without an alert.
  ev->fullUi = false;
  TryOpen();
  opener.OnTerminated();
  EXPECT_EQ(calls, (std::vector<std::string>{"loading", "loading", "start"}));
}

}  // namespace
}  // namespace tessaly::events
