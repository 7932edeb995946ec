#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/device/system_defaults.h"
#include "preparation_event/records/containers.h"
#include "preparation_event/records/master_config_event_ext.h"
#include "storage/serializer/generated.h"
#include "storage/zvr/hash_value.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/platform/plugins_test.h"

namespace tessaly::preparation_event {
namespace {

using PreparationContent = test::PluginsTest;

std::filesystem::path Served(std::string_view name) {
  return engine::DefaultContentFolder() / "server/events" / name;
}

TEST_F(PreparationContent, TheShippedBalanceRunsTwelveLevelsWithRewards) {
  storage::ZVRPackageParser parser;
  ASSERT_TRUE(parser.Initialize(Served("packages/preparation_levels/0.zvr")));
  const auto bytes = parser.ResourceBytes(storage::ZvrKey(storage::HashValue::Hash("balance")));
  ASSERT_TRUE(bytes);
  const EventBalancePtr balance = EventBalanceGeneratedContainer::DeserializeContainer(*bytes);
  ASSERT_TRUE(balance);

  events::MasterConfigEvent config;
  for (const std::uint32_t award : {3001u, 3002u}) {
    config.Awards.push_back(std::make_shared<events::MasterConfigEventAward>(events::MasterConfigEventAward{award, 1}));
  }
  std::string error;
  EXPECT_TRUE(balance->IsDataValid(config, nullptr, false, error)) << error;
  EXPECT_FALSE(balance->IsVip());
  balance->Prepare();
  const SegmentBalancePtr segment = balance->SegmentOrFirst(0);
  ASSERT_TRUE(segment);
  EXPECT_EQ(segment->LevelsCount(), 12);
  ASSERT_GE(segment->RewardsInfo->size(), 4u);
  EXPECT_EQ(segment->RewardsInfo->back().LevelIndexTo, 11) << "the last level carries a reward";
  for (const RewardInfo& reward : *segment->RewardsInfo) {
    const LevelBalance& level = *reward.LevelBalance;
    const std::size_t shown = level.showItemIds ? level.showItemIds->size() : 0;
    EXPECT_TRUE(shown == 2 || shown == 3) << reward.Index;
  }
  // The one start item is hidden by a later reward.
  EXPECT_EQ(*segment->StartItemIds, (std::vector<std::string>{"scaffold"}));

  const auto specific = base::ReadFile(Served("preparation_config"));
  config.SpecificConfigData = std::make_shared<base::Bytes>(specific);
  const auto read = MasterConfigEventExt::GetSpecificConfig(config);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->VipExtraTime, 0u);
}

}  // namespace
}  // namespace tessaly::preparation_event
