/*
 * Runs the events controller against a fake backend, from start-up through the fetch of the master
 * config to its cache on disk and its delivery to the event type. What a test wants in place at
 * start-up, such as a cache file, the remote switch or another type, has to be set before `Start`.
 * `Settle` then lets the pending requests finish. The results are read from the type's
 * `Deliveries`, the backend's call counts, the framework's files and the analytics.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/network/sub_controller_network.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/records/serializers.h"
#include "events/framework/settings/event_core_settings.h"
#include "events/packages/sub_controller_packages.h"
#include "events/processing/processor/sub_controller_events_processor.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "support/events/events_framework_test.h"

namespace tessaly::events {
namespace {

class EventsControllerTest : public test::EventsFrameworkTest {
 public:
  int ConfigCalls() const { return backend.CountCalls("/events/api/v2/event_core"); }
  int CdnCalls() const { return backend.CountCalls("/events/api/v2/coord"); }
  // Searches from the newest call back to the oldest. A missing header and a missing call both
  // give an empty string, so a test that expects "" should also check a header that is present.
  std::string HeaderOfLastConfigCall(std::string_view name) const {
    // The index is unsigned, so it is compared before it is lowered; a condition of `i >= 0` would
    // hold forever.
    for (std::size_t i = backend.Http().Count(); i-- > 0;) {
      const auto& call = backend.Http().Call(i);
      if (call.url.find("/events/api/v2/event_core") != std::string::npos) return call.headers.Find(name).value_or("");
    }
    return "";
  }
};

TEST_F(EventsControllerTest, StartsFetchesTheConfigAndRoutesItToTheType) {
  // Set before `Start`, since these ids go out with the config request as "5,6".
  type->CachedEvents = {5, 6};
  Start();
  EXPECT_TRUE(EventsController::IsEnabled());
  EXPECT_TRUE(EventsController::IsInitialized());
  EXPECT_EQ(EventsController::Instance(), controller.get());
  EXPECT_EQ(type->InitializeCalls, 1);
  EXPECT_EQ(test::AnalyticsEvents("lo_availability").at(0).json,
            R"({"lo_type":"holiday","state":"on","result":"on","module_ver":"2.0.0"})");
  Settle();
  EXPECT_EQ(CdnCalls(), 1);
  EXPECT_EQ(ConfigCalls(), 1);
  EXPECT_EQ(HeaderOfLastConfigCall("X-Zor-Submodule-Version"), "holiday=2.0.0");
  EXPECT_EQ(HeaderOfLastConfigCall("X-Zor-Cached"), "5,6");
  EXPECT_EQ(HeaderOfLastConfigCall("X-Zor-Module-Version"), "1.4.0");
  EXPECT_EQ(HeaderOfLastConfigCall("X-Zor-Banner-Type"), "");

  // The backend's two editions reach the type, and the raw reply is the cache.
  ASSERT_EQ(type->Deliveries.size(), 1u);
  ASSERT_TRUE(type->Deliveries[0]);
  EXPECT_EQ(type->Deliveries[0]->size(), 2u);
  EXPECT_TRUE(base::FileExists(FrameworkFile("master_config")));

  // A new session asks again; the same config is announced unchanged and not written again.
  const auto written = base::LastWriteTimeUtc(FrameworkFile("master_config"));
  // Starts as true, so the false expected below can only come from the handler.
  bool isChanged = true;
  controller->MasterConfig()->MasterConfigReceived.Subscribe(
      [&](const MasterConfigPtr&, bool, bool changed) { isChanged = changed; });
  Skip(5);
  app->StartSession(2);
  Settle();
  EXPECT_EQ(ConfigCalls(), 2);
  EXPECT_FALSE(isChanged);
  // The type gets the config again even though it did not change; only the file write is skipped.
  EXPECT_EQ(type->Deliveries.size(), 2u);
  EXPECT_EQ(base::LastWriteTimeUtc(FrameworkFile("master_config")), written);
}

TEST_F(EventsControllerTest, TheCachedConfigIsReplayedBeforeTheFreshOneArrives) {
  MasterConfig cached;
  cached.Success = true;
  auto event = std::make_shared<MasterConfigEvent>();
  // Id 77 marks the cached event, so the first delivery can be told from the backend's.
  event->Meta = std::make_shared<MasterConfigEventMeta>(MasterConfigEventMeta{101, 77, 1, "old", 60, {}});
  cached.Content.push_back(event);
  base::ReplaceFile(FrameworkFile("master_config"), MasterConfigSerializer::Serialize(cached));

  Start();
  // The replay happens within `Start`, before `Settle` lets a reply in. The fresh config then
  // comes as a second delivery.
  ASSERT_EQ(type->Deliveries.size(), 1u);
  EXPECT_EQ(type->Deliveries[0]->at(0)->Meta->EventId, 77u);
  Settle();
  EXPECT_EQ(type->Deliveries.size(), 2u);
}

TEST_F(EventsControllerTest, ATypeThatAsksClearsTheCacheAndNothingIsReplayed) {
  // The cached config is valid though it has no events, so only the type's request can explain why
  // the file disappears.
  base::ReplaceFile(FrameworkFile("master_config"), MasterConfigSerializer::Serialize(MasterConfig{true, {}, {}}));
  type->NeedClearConfig = true;
  Start();
  EXPECT_FALSE(base::FileExists(FrameworkFile("master_config")));
  EXPECT_TRUE(type->Deliveries.empty());
  Settle();
  // Clearing the cache does not stop the normal fetch.
  EXPECT_EQ(ConfigCalls(), 1);
}

class EventsSwitch : public EventsControllerTest, public testing::WithParamInterface<const char*> {};

TEST_P(EventsSwitch, AnyValueButOneLeavesTheFrameworkOff) {
  // The parameter goes into the JSON without quotes, so "2" gives {"events_core_enabled": 2}, a
  // number that is not zero and still leaves the framework off.
  SetRemoteConfig(std::string(R"({"events_core_enabled": )") + GetParam() + "}");
  Start();
  EXPECT_FALSE(EventsController::IsEnabled());
  EXPECT_FALSE(EventsController::IsInitialized());
  Settle();
  EXPECT_EQ(backend.CountCalls("/events/"), 0);
  EXPECT_EQ(type->InitializeCalls, 0);
  // The public API can be called while the framework is off: each of these calls answers with an
  // empty or false result.
  EXPECT_FALSE(controller->PublicApi()->Events.GetNotifications());
  EXPECT_FALSE(controller->PublicApi()->Ui.TryShowPopup({}));
  EXPECT_FALSE(controller->PublicApi()->Events.TryOpenByDeeplink("tessaly://preparation"));
  EXPECT_FALSE(controller->PublicApi()->Levels.GetStringFromLevelPack(101, 7, 1u));
}

INSTANTIATE_TEST_SUITE_P(Values, EventsSwitch, testing::Values("0", "2"));

TEST_F(EventsControllerTest, ARecordWithoutItsUiSettingsIsRefused) {
  const auto managers = Managers();
  managers->Settings->Ui = nullptr;
  std::string error;
  EXPECT_FALSE(managers->ValidateManagers(error));
  EXPECT_EQ(error, "Settings.Ui is null. ");
  managers->AdapterUi = nullptr;
  managers->Awards = nullptr;
  // The message is built afresh on each call. `Settings.Ui` is named once here, although `error`
  // still held it from the call before, and the missing parts follow in a fixed order.
  managers->ValidateManagers(error);
  EXPECT_EQ(error, "Settings.Ui is null. AdapterUi is null. Awards is null. ");
  // An incomplete record does not make `Start` fail loudly; the framework stays off and sends no
  // request.
  Start(managers);
  EXPECT_FALSE(EventsController::IsEnabled());
  Settle();
  EXPECT_EQ(backend.CountCalls("/events/"), 0);
}

TEST_F(EventsControllerTest, WithoutAnEnabledTypeOnlyTheCdnListIsAsked) {
  // Replaces the fixture's type before `Start`, so the controller has no enabled type to ask a
  // config for.
  type = std::make_shared<test::TestEventType>(101, "holiday", false);
  Start();
  EXPECT_TRUE(EventsController::IsInitialized());
  Settle();
  EXPECT_EQ(CdnCalls(), 1);
  EXPECT_EQ(ConfigCalls(), 0);
  // A new session normally triggers another config request, as the first test shows; without an
  // enabled type it does not.
  app->StartSession(2);
  Settle();
  EXPECT_EQ(ConfigCalls(), 0);

  // A second controller does not take the place of the running instance, and it has no network
  // part, as it was never started.
  const EventsController second;
  EXPECT_EQ(EventsController::Instance(), controller.get());
  EXPECT_EQ(second.Network(), nullptr);
}

TEST_F(EventsControllerTest, AFailedOrBadConfigIsReportedAndTheCurrentOneStays) {
  Start();
  Settle();
  const MasterConfigPtr current = controller->MasterConfig()->CurrentMasterConfig();
  ASSERT_TRUE(current);

  // This reply can be parsed but reports no success, so it is logged as a backend error. The text
  // used further down cannot be parsed, and is logged as a handled exception instead.
  base::ReplaceFile(backend.DataFolder() / "events/master_config", MasterConfigSerializer::Serialize(MasterConfig{}));
  controller->MasterConfig()->RequestMasterConfig();
  Settle();
  EXPECT_EQ(test::AnalyticsEvents("lo_download_error").back()["message"], "unknown server errors (empty)");
  EXPECT_EQ(test::AnalyticsEvents("lo_download_error").back()["reason"], "Backend");

  base::ReplaceFile(backend.DataFolder() / "events/master_config", "not a container");
  controller->MasterConfig()->RequestMasterConfig();
  Settle();
  EXPECT_EQ(test::HandledExceptions().back()["reason"], "parse_error");
  EXPECT_EQ(test::HandledExceptions().back()["object"], "config");
  // Compares pointers: after both failures the very same config object is still current, not an
  // equal copy.
  EXPECT_EQ(controller->MasterConfig()->CurrentMasterConfig(), current);
}

TEST_F(EventsControllerTest, ASecondRequestAbortsTheFirst) {
  Start();
  // Asked again before `Settle`, while no reply has been handled. Two completed requests would
  // give two deliveries.
  controller->MasterConfig()->RequestMasterConfig();
  Settle();
  EXPECT_EQ(type->Deliveries.size(), 1u);
}

}  // namespace
}  // namespace tessaly::events
