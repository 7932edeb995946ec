/*
 * Checks what the base of an event type promises to the framework: how `Initialize` treats enabled
 * and disabled types, and how features are registered and looked up by interface.
 */
#include <gtest/gtest.h>

#include "events/toolkit/common_event_binary_files_provider.h"
#include "support/events/test_event_type.h"

namespace tessaly::events {
namespace {

// Implements the three-argument form only and records the id and mode; the last argument is left
// out of the record.
struct Levels : IEventTypeFeatureAnyLevels {
  std::vector<std::string> calls;
  void AnyLevelCompleted(std::string_view id, int mode, int) override {
    calls.push_back(std::string(id) + " " + std::to_string(mode));
  }
};

TEST(EventTypeContract, ADisabledTypeIsNeitherRootedNorInitialised) {
  test::TestEventType type(101, "holiday", false);
  type.NeedClearConfig = true;
  // Set to true beforehand, so the false below must have been written by `Initialize`. The type's
  // own wish to clear is not asked for while it is disabled.
  bool needClearConfig = true;
  type.Initialize({}, needClearConfig);
  EXPECT_FALSE(type.IsEnabled());
  EXPECT_FALSE(needClearConfig);
  EXPECT_EQ(type.InitializeCalls, 0);
  // The empty directory shows that a disabled type is given no root.
  EXPECT_EQ(type.BinaryFilesProvider().ModuleDirectory(), "");
}

TEST(EventTypeContract, AnEnabledTypeIsRootedAtItsModuleAndAsked) {
  test::TestEventType type;
  type.NeedClearConfig = true;
  bool needClearConfig = false;
  type.Initialize({}, needClearConfig);
  EXPECT_TRUE(type.IsEnabled());
  EXPECT_TRUE(needClearConfig);
  EXPECT_EQ(type.InitializeCalls, 1);
  EXPECT_EQ(type.BinaryFilesProvider().ModuleDirectory(), "com.tessaly.test_event");
}

TEST(EventTypeContract, FeaturesAreFoundByTheirExactInterfaceAndReplaced) {
  test::TestEventType type;
  EXPECT_EQ(type.GetFeature<IEventTypeFeatureAnyLevels>(), nullptr);
  const auto first = std::make_shared<Levels>();
  const auto second = std::make_shared<Levels>();
  type.Add<IEventTypeFeatureAnyLevels>(first);
  // Adding a second feature under the same interface replaces the first instead of failing or
  // keeping both.
  type.Add<IEventTypeFeatureAnyLevels>(second);
  EXPECT_EQ(type.GetFeature<IEventTypeFeatureAnyLevels>(), second);
  EXPECT_EQ(type.GetFeature<IEventTypeFeatureDeeplink>(), nullptr);

  // The four-argument form forwards to the three-argument one unless a type says otherwise.
  type.GetFeature<IEventTypeFeatureAnyLevels>()->AnyLevelCompleted("l1", 2, 0, nullptr);
  EXPECT_EQ(second->calls, std::vector<std::string>{"l1 2"});
}

}  // namespace
}  // namespace tessaly::events
