#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "preparation_event/records/containers.h"
#include "preparation_event/settings/field_settings.h"
#include "storage/serializer/generated.h"
#include "storage/zvr/hash_value.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/preparation_event/preparation_scene_test.h"

namespace tessaly::preparation_event {
namespace {

using SceneContent = test::PreparationSceneTest;

// The balance of the levels package and the square of the Resources bundle are drawn apart: every id that a reward
// shows or hides must name an item or a lighting of the square.
TEST_F(SceneContent, EveryIdOfTheShippedBalanceNamesAnItemOrALightingOfTheSquare) {
  BuildScene(engine::Vec2{360, 780});
  storage::ZVRPackageParser parser;
  ASSERT_TRUE(parser.Initialize(engine::Device::ContentFolder() / "server/events/packages/preparation_levels/0.zvr"));
  const auto bytes = parser.ResourceBytes(storage::ZvrKey(storage::HashValue::Hash("balance")));
  ASSERT_TRUE(bytes);
  const EventBalancePtr balance = EventBalanceGeneratedContainer::DeserializeContainer(*bytes);
  ASSERT_TRUE(balance);
  balance->Prepare();
  const SegmentBalancePtr segment = balance->SegmentOrFirst(0);
  ASSERT_TRUE(segment);

  const EventPreparationItemsSettings& items = *field->ItemsSettings();
  std::string error;
  EXPECT_TRUE(segment->IsDataValid(*items.Items(), &*items.Lighting(), nullptr, nullptr, false, error)) << error;
  EXPECT_TRUE(items.HasSprites());
  std::string itemsError;
  EXPECT_TRUE(items.IsDataValid(itemsError)) << itemsError;
}

}  // namespace
}  // namespace tessaly::preparation_event
