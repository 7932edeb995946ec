/*
 * Checks when the services of the platform layer become ready and in which order. Services are
 * bound first, listeners are added, and only then do frames or seconds run, since the start is
 * spread over them. The tests hold it up in turn by a missing network, an unknown consent and a
 * configuration made for another app version.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "platform/ads/ads_manager.h"
#include "platform/app/zor_app_controller.h"
#include "platform/config/zor_ab_controller.h"
#include "platform/config/zor_config.h"
#include "platform/support/zor_zendesk.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;

class StartUpTest : public test::PlatformTest {
 protected:
  // Must be called after the services are bound and before the first frame, or the start may be
  // missed. On each start it also checks that the app controller was ready earlier. The listener
  // takes any argument, because services may pass different ones.
  template <class T>
  void NoteStartOf(const char* name) {
    Service<T>().Initialized.Subscribe([this, name](auto&&) {
      EXPECT_TRUE(Service<ZorAppController>().IsInitialized()) << name;
      _order.push_back(name);
    });
  }

  // The names in the order of their start.
  std::vector<std::string> _order;
};

TEST_F(StartUpTest, OfflineEveryServiceStartsInDependencyOrderWithinAFewFrames) {
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  SetRemoteConfig(R"({"hints": 5})");
  BindServices();
  NoteStartOf<ZorConfig>("config");
  NoteStartOf<ZorAbController>("groups");
  NoteStartOf<AdsManager>("ads");
  NoteStartOf<ZorZendesk>("support");

  RunFrames(5);
  // The groups wait for the configuration and the ads come last; support does not need to wait for
  // either.
  EXPECT_THAT(_order, ElementsAre("support", "config", "groups", "ads"));
  EXPECT_EQ(Service<IConfigController>().GetConfigValue("hints", 0), 5);
  EXPECT_THAT(test::AnalyticsEvents(), IsEmpty());
}

TEST_F(StartUpTest, NothingStartsUntilTheConsentIsKnown) {
  // Puts a silent method in place of the one that would ask for the consent, so no answer arrives
  // by itself.
  test::ReplaceNativeMethod("com.zorvane.consent2.engine.ConsentPlugin", "ConsentInit");
  BindServices();
  RunSeconds(4);
  EXPECT_FALSE(Service<ZorConfig>().IsInitialized());
  // Until the start, calls throw; a default value here could be mistaken for a real setting.
  EXPECT_THROW(Service<IConfigController>().GetConfigValue("hints", 0), base::Error);
  EXPECT_THROW(Service<IZorAbController>().TryGetGroup("test"), base::Error);
  EXPECT_THROW(Service<IZorZendesk>().ShowHelpCenter(0), base::Error);
  EXPECT_THROW(Service<IAdsManager>().GetBannerHeight(), base::Error);

  // The consent is refused, and the services start all the same: what they wait for is an answer,
  // not a yes.
  test::DeliverNativeMessage("ZConsent", R"({"consent":false})");
  RunFrames(3);
  EXPECT_TRUE(Service<ZorAbController>().IsInitialized());
}

TEST_F(StartUpTest, AConfigurationOfAnotherVersionIsReadyOnlyAfterThreeSeconds) {
  // The version differs from that of the app, so the configuration is held back in the hope of a
  // newer one. After 2.9 seconds it is not yet loaded, after 3.1 it is used as it is.
  SetRemoteConfig(R"({"config_app_version": "0.9.0"})");
  BindServices();
  int updates = 0;
  Service<IConfigController>().ConfigUpdated.Subscribe([&] { ++updates; });
  RunSeconds(2.9);
  EXPECT_FALSE(Service<IConfigController>().IsConfigLoaded());
  RunSeconds(0.2);
  EXPECT_TRUE(Service<ZorConfig>().IsInitialized());
  // The wait ends in a single notice, not one on arrival and another when time is up.
  EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace tessaly::platform
