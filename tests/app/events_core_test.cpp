#include <gtest/gtest.h>

#include "base/json.h"
#include "events/core/events_controller.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/features/events/events_core_facade.h"
#include "support/app/app_test.h"

namespace tessaly::shell {
namespace {

using namespace test;

class EventsCoreHosting : public AppTest {
 public:
  static IEventsCoreFacade& Facade() { return Service<IEventsCoreFacade>(); }
  int EventsCalls(std::string_view path) { return Backend().CountCalls(path); }
};

TEST_F(EventsCoreHosting, TheShippedConfigBindsTheRealFacadeWhichStartsBeforeTheMenu) {
  BootToMenu();
  ASSERT_NE(dynamic_cast<EventsCoreFacade*>(&Facade()), nullptr);
  EXPECT_TRUE(Facade().IsEnabled());
  EXPECT_TRUE(events::EventsController::IsInitialized());
  EXPECT_NE(Facade().PublicApi(), nullptr);
  EXPECT_NE(Facade().TryCreatePopUpProvider({}), nullptr);
  // The CDN list is asked at once; with no event type plugged in, no master config is.
  EXPECT_EQ(EventsCalls("/events/api/v2/coord"), 1);
  EXPECT_EQ(EventsCalls("/events/api/v2/event_core"), 0);
  EXPECT_FALSE(Service<DeeplinkHandler>().ProcessDeeplink("tessaly://preparation"));
}

TEST_F(EventsCoreHosting, SwitchedOffRemotelyItAsksNothingAndRefusesLinks) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"events_core_enabled": 0})");
  BootToMenu();
  EXPECT_FALSE(Facade().IsEnabled());
  EXPECT_EQ(Facade().TryCreatePopUpProvider({}), nullptr);
  EXPECT_EQ(EventsCalls("/events/"), 0);
  EXPECT_FALSE(Service<DeeplinkHandler>().ProcessDeeplink("tessaly://preparation"));
}

}  // namespace
}  // namespace tessaly::shell
