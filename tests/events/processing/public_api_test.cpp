/*
 * Checks the calls that the game makes into the events framework and the notifications that come
 * back. Three types are started, the middle one switched off, and calls go either to one type
 * chosen by its id or to the enabled types in turn. Optional abilities, such as deeplinks, are
 * feature objects added to a type before the start. The last test covers the opposite direction,
 * where signals raised by a type are passed on whether or not it is enabled.
 */
#include <gtest/gtest.h>

#include "events/processing/public_api/sub_controller_public_api.h"
#include "events/processing/sub_controllers/sub_controller_banners_adapter.h"
#include "events/toolkit/event_deeplink.h"
#include "support/events/events_framework_test.h"

namespace tessaly::events {
namespace {

// Records the targets it was offered and answers with a preset result, so a test can tell who was
// asked and who took the link.
struct Links : IEventTypeFeatureDeeplink {
  std::vector<std::string> offered;
  bool accepts = false;
  bool TryOpenByDeeplink(const EventDeeplink& link) override {
    offered.push_back(link.Target());
    return accepts;
  }
};

// Notes for each completed level whether extra data came with it; the data itself is not looked
// at.
struct AnyLevels : IEventTypeFeatureAnyLevels {
  std::vector<bool> extras;
  void AnyLevelCompleted(std::string_view, int, int, const EventAdditionalData& data) override {
    extras.push_back(data != nullptr);
  }
};

struct Reminders : IEventTypeFeatureNotifications {
  std::vector<EventNotificationData> GetNotifications() override { return {{"n1", 10, "t", "x", 101, 1}}; }
};

class EventsPublicApi : public test::EventsFrameworkTest {
 public:
  // The disabled type stands between the two enabled ones, so a fan-out has to step over it to
  // reach the second.
  void StartTwo() {
    auto managers = Managers();
    managers->EventTypeControllers = std::vector<std::shared_ptr<IEventTypeController>>{type, off, second};
    Start(managers);
  }

  SubControllerPublicApi& Api() { return *controller->PublicApi(); }

  std::shared_ptr<test::TestEventType> off = std::make_shared<test::TestEventType>(102, "race", false);
  std::shared_ptr<test::TestEventType> second = std::make_shared<test::TestEventType>(103, "book");
};

TEST_F(EventsPublicApi, FanOutsSkipDisabledTypesAndStopAtTheFirstTaker) {
  const auto links = std::make_shared<Links>();
  const auto secondLinks = std::make_shared<Links>();
  // The first type takes the link, so the second must not be offered it at all.
  links->accepts = true;
  type->Add<IEventTypeFeatureDeeplink>(links);
  second->Add<IEventTypeFeatureDeeplink>(secondLinks);
  type->ShowsPopup = true;
  StartTwo();

  // The first type shows a popup and ends the search, which leaves the second without a call.
  EXPECT_TRUE(Api().Ui.TryShowPopup({}));
  EXPECT_TRUE(second->Calls.empty());
  EXPECT_TRUE(off->Calls.empty());

  // Text that cannot be read as a link is refused before a type sees it: the offered list below
  // holds just the next link.
  EXPECT_FALSE(Api().Events.TryOpenByDeeplink("not a link"));
  // The target is compared in lower case, so "Preparation" in the link arrives as "preparation".
  EXPECT_TRUE(Api().Events.TryOpenByDeeplink("Tessaly://Preparation?EventId=7"));
  EXPECT_EQ(links->offered, std::vector<std::string>{"preparation"});
  EXPECT_TRUE(secondLinks->offered.empty());

  EXPECT_TRUE(Api().Ui.OpenEventScreen(101, 7, EventsCoreAnalytics::OpenPlacement::g_event_winscreen));
  EXPECT_EQ(type->Calls.back(), "OpenEventScreen 7 g_event_winscreen");
  // A call aimed at a disabled type fails instead of falling through to another type.
  EXPECT_FALSE(Api().Ui.OpenEventScreen(102, 7, "x"));
  EXPECT_EQ(Api().Ui.GetEventTitle(103, 2), presentation::OutsideText("title 2"));
  EXPECT_FALSE(Api().Ui.GetEventTitle(102, 2));
}

TEST_F(EventsPublicApi, LevelsReachTheirTypeAndExtrasOnlyTheirOwner) {
  const auto levelsFeature = std::make_shared<AnyLevels>();
  const auto secondFeature = std::make_shared<AnyLevels>();
  type->Add<IEventTypeFeatureAnyLevels>(levelsFeature);
  second->Add<IEventTypeFeatureAnyLevels>(secondFeature);
  second->Add<IEventTypeFeatureNotifications>(std::make_shared<Reminders>());
  StartTwo();

  // Both features hear of the level, but the extras are keyed by type id: 101 receives its pointer
  // and 103 a null one.
  Api().Levels.AnyLevelCompleted("l", 0, 0, AdditionalSubsData{{101, std::make_shared<int>(1)}});
  EXPECT_EQ(levelsFeature->extras, std::vector{true});
  EXPECT_EQ(secondFeature->extras, std::vector{false});

  auto request = std::make_shared<EventPlayRequest>();
  request->EventType = 103;
  request->EventId = 5;
  // A finished event level goes to the type named in the request, here 103, and to no other.
  Api().Levels.EventLevelCompleted(request, 42, {});
  EXPECT_EQ(second->Calls.back(), "EventLevelCompleted 5 42");
  EXPECT_TRUE(type->Calls.empty());

  EXPECT_EQ(Api().Levels.GetStringFromLevelPack(101, 1, 7u), "lv");
  EXPECT_EQ(Api().Levels.GetStringFromLevelPack(101, 1, 0u), "");
  // A disabled type yields no value, which differs from the empty string that an enabled type may
  // return.
  EXPECT_FALSE(Api().Levels.GetBytesFromLevelPack(102, 1, 7u));

  // The first type has no notifications feature and adds nothing, so the list holds the single
  // entry of the second.
  const auto notifications = Api().Events.GetNotifications();
  ASSERT_TRUE(notifications);
  ASSERT_EQ(notifications->size(), 1u);
  EXPECT_EQ(notifications->at(0).NotificationId, "n1");
}

TEST_F(EventsPublicApi, RequestsAndStatesOfEveryTypeArePassedOnEvenWhenItIsOff) {
  StartTwo();
  std::vector<std::uint32_t> launched;
  Api().Events.EventLaunched.Subscribe(
      [&](std::uint32_t eventType, std::uint32_t, std::uint32_t) { launched.push_back(eventType); });
  // Type 102 is off, yet its launch still reaches the subscribers of the public API.
  off->EventLaunched.Raise(102, 1, 0);
  EXPECT_EQ(launched, std::vector<std::uint32_t>{102});

  auto request = std::make_shared<EventPlayRequest>();
  // The level request of the disabled type likewise arrives at the game's levels service.
  off->RequestLevelStart.Raise(request);
  EXPECT_EQ(levels->Requests.size(), 1u);

  std::vector<std::uint32_t> shown;
  controller->BannersAdapter()->BannerRequestShow.Subscribe(
      [&](std::uint32_t eventType, std::uint32_t, std::uint32_t, base::Ref<EventBannerBase>) {
        shown.push_back(eventType);
      });
  // Requests to show a banner are forwarded for a disabled type as well, in contrast to the list
  // of visible banners below.
  off->BannerRequestShow.Raise(102, 1, 0, nullptr);
  EXPECT_EQ(shown, std::vector<std::uint32_t>{102});
  // Both types offer a banner, but the list is gathered from enabled types, so 101 remains and 102
  // is left out.
  off->VisibleBanners = {{102, 1, nullptr, 0}};
  type->VisibleBanners = {{101, 2, nullptr, 0}};
  const auto banners = controller->BannersAdapter()->GetVisibleBanners();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].EventType, 101u);
}

}  // namespace
}  // namespace tessaly::events
