/*
 * Runs the event's controller inside the real events framework and checks its switch, its first
 * start and the path of its state events. StartWith prepares the served files and the remote
 * config, builds the controller, makes it the framework's one event type and starts the framework.
 * Tests then look at the controller directly or listen on the framework's public API. StartWith
 * has to come first in a test, as the controller does not exist before it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/files.h"
#include "core/di/project_context.h"
#include "events/framework/events_controller.h"
#include "events/framework/records/serializers.h"
#include "events/framework/types/event_type_features.h"
#include "events/framework/types/event_type_providers.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "platform/config/config_controller.h"
#include "platform/utils/device_utils.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/preparation_data_files.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/local_storage_config.h"
#include "support/events/events_framework_test.h"

namespace tessaly::preparation_event {
namespace {

// Stands in for a host without VIP mode, so the callback for the end of the extra time has nothing
// to do.
class NoVipAdapter final : public IEventPreparationAdapter {
 public:
  bool SupportsVipMode() const override { return false; }
  void OnVipModeExtraTimeIsOver(std::uint32_t) override {}
};

class PreparationController : public test::EventsFrameworkTest {
 protected:
  std::shared_ptr<EventPreparationController> preparation;
  std::shared_ptr<storage::LocalStorage> localStorage;

  // Built at the first call, when IZorUtils is looked up in the project context, and then kept, so
  // later calls get the same storage.
  std::shared_ptr<storage::LocalStorage> Storage() {
    if (!localStorage) {
      localStorage = std::make_shared<storage::LocalStorage>(
          storage::LocalStorageConfig(2), core::ProjectContext::TryGetInstance<platform::IZorUtils>());
    }
    return localStorage;
  }

  void StartWith(std::string_view remoteConfig) {
    // No edition: the type is driven here without the framework's other services.
    events::MasterConfig empty;
    // The config lists no events but is marked as successful, so it stands for a good answer with
    // nothing in it.
    empty.Success = true;
    const base::Bytes bytes = events::MasterConfigSerializer::Serialize(empty);
    base::ReplaceFile(backend.DataFolder() / "events/master_config", base::AsText(bytes));
    // Both configs are in place before the managers are made and started, because the controller
    // is to find them at its start.
    SetRemoteConfig(remoteConfig);
    auto managers = Managers();
    preparation = std::make_shared<EventPreparationController>(
        std::make_shared<NoVipAdapter>(), app, managers->ConfigController, Storage(),
        base::Ref<EventPreparationSoundsSettings>{}, std::vector<int>{0, 3}, GameModesByLevelsMode{},
        GameModesByLevelsMode{}, true);
    // The list is replaced, not extended, so this type runs alone. It must be set before Start,
    // which is handed these managers.
    managers->EventTypeControllers = std::vector<std::shared_ptr<events::IEventTypeController>>{preparation};
    Start(managers);
    Settle();
  }
};

struct SwitchCase {
  const char* config;
  bool enabled;
};

class PreparationSwitch : public PreparationController, public testing::WithParamInterface<SwitchCase> {};

// One process a case: the framework's root is the process's.
TEST_P(PreparationSwitch, TheRemoteSwitchEnablesTheType) {
  StartWith(GetParam().config);
  EXPECT_EQ(preparation->IsEnabled(), GetParam().enabled);
  // A disabled type offers no any-levels feature, while its name, id and version below stay the
  // same whatever the switch says.
  EXPECT_EQ(preparation->GetFeature<events::IEventTypeFeatureAnyLevels>() != nullptr, GetParam().enabled);
  EXPECT_EQ(preparation->EventTypeName(), "holiday");
  EXPECT_EQ(preparation->EventTypeId(), 101u);
  EXPECT_EQ(preparation->Version(), "2.0.0");
}

// An absent key leaves the type enabled. A present one enables it at 1 and not at any non-zero
// number: 2 disables it just as 0 does.
INSTANTIATE_TEST_SUITE_P(Values, PreparationSwitch,
                         testing::Values(SwitchCase{"{}", true},
                                         SwitchCase{R"({"events_preparation_enabled": 1})", true},
                                         SwitchCase{R"({"events_preparation_enabled": 0})", false},
                                         SwitchCase{R"({"events_preparation_enabled": 2})", false}));

// Common data that was never saved starts at version 1.0.0, so reading 2.0.0 here shows that the
// start has already updated it.
TEST_F(PreparationController, AFirstInstallCachesNothing) {
  StartWith("{}");
  EXPECT_TRUE(preparation->GetCachedEvents().empty());
  EXPECT_EQ(preparation->Files().Common().Version(), "2.0.0") << "the first list brings the data to this version";
}

// The framework follows the type's events-states provider as it starts, before the type is initialised: the processor
// that the type then runs on must be that one, or launches, finishes and validated levels reach nobody.
TEST_F(PreparationController, TheFrameworkHearsTheStatesOfTheProcessorThatRunsTheEvents) {
  StartWith("{}");
  std::vector<std::uint32_t> heard;
  auto& api = controller->PublicApi()->Events;
  // One handler listens to all three events and keeps just the event id, the second argument.
  for (auto* raised : {&api.EventLaunched, &api.EventFinished, &api.EventLevelsValidated}) {
    raised->Subscribe([&heard](std::uint32_t, std::uint32_t eventId, std::uint32_t) { heard.push_back(eventId); });
  }
  events::IEventTypeProviderEventsStates& states = preparation->ProviderEventsStates();
  // Compares addresses: an equal but separate processor would not do, since the framework's
  // subscriptions belong to one object.
  ASSERT_EQ(&states, &preparation->Processor());
  // Raised on the type's side and heard on the public API, so each id has crossed the framework.
  // Separate ids show which event was lost, and the expected order 7, 8, 9 is that of the raising,
  // not of the subscribing.
  states.EventLaunched.Raise(101, 7, 0);
  states.EventLevelsValidated.Raise(101, 8, 0);
  states.EventFinished.Raise(101, 9, 0);
  EXPECT_EQ(heard, (std::vector<std::uint32_t>{7, 8, 9}));
}

}  // namespace
}  // namespace tessaly::preparation_event
