#include <gtest/gtest.h>

#include "awards/register_components.h"
#include "base/files.h"
#include "engine/device/system_defaults.h"
#include "engine/scene/type_registry.h"
#include "events/register_components.h"
#include "net/packages/package_contents.h"
#include "preparation_event/packages/package_needs.h"
#include "preparation_event/records/containers.h"
#include "preparation_event/records/master_config_event_ext.h"
#include "storage/serializer/generated.h"
#include "storage/zvr/hash_value.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/net/renamed_in_package.h"
#include "support/platform/plugins_test.h"
#include "support/preparation_event/preparation_scene_test.h"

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

using PreparationPackages = test::PreparationSceneTest;

// The shipped packages hold what the event's screens read of them; one changed byte in a name that they read leaves a
// package that reads whole, and is refused.
TEST_F(PreparationPackages, APackageHoldsWhatTheSquareReadsOfIt) {
  using enum events::EventPackageType;
  // The packages' templates use the framework's widgets and the awards' rows too.
  events::RegisterComponents(engine::TypeRegistry::Instance());
  awards::RegisterComponents(engine::TypeRegistry::Instance());
  const base::Bytes levels = base::ReadFile(Served("packages/preparation_levels/0.zvr"));
  const base::Bytes banner = base::ReadFile(Served("packages/preparation_banner.bundle"));
  const base::Bytes resources = base::ReadFile(Served("packages/preparation_resources.bundle"));
  const struct {
    const char* what;
    events::EventPackageType type;
    net::PackageForm form;
    base::Bytes bytes;
    bool holds;
  } cases[] = {
      {"the levels", Levels, net::PackageForm::Zvr, levels, true},
      {"the levels with the balance renamed", Levels, net::PackageForm::Zvr, test::RenamedResource(levels, "balance"),
       false},
      {"the levels with the first level renamed", Levels, net::PackageForm::Zvr,
       test::RenamedResource(levels, "holiday_01"), false},
      {"the levels with the last level renamed", Levels, net::PackageForm::Zvr,
       test::RenamedResource(levels, "holiday_12"), false},
      {"the banner", Banner, net::PackageForm::Bundle, banner, true},
      {"the banner without its settings", Banner, net::PackageForm::Bundle,
       test::RenamedEntry(banner, "EventPreparationBannerData.data"), false},
      {"the banner with its picture renamed", Banner, net::PackageForm::Bundle,
       test::RenamedEntry(banner, "banner_art.sprite"), false},
      {"the resources", Resources, net::PackageForm::Bundle, resources, true},
      {"the resources without the widget", Resources, net::PackageForm::Bundle,
       test::RenamedEntry(resources, "PreparationEventWidget.template"), false},
      {"the resources with a German text renamed", Resources, net::PackageForm::Bundle,
       test::RenamedEntry(resources, "EventPreparation_LocalizationFiles/de.text"), false},
  };
  test::TempFolder folder;
  for (const auto& [what, type, form, bytes, holds] : cases) {
    base::ReplaceFile(folder / "package", bytes);
    EXPECT_EQ(net::PackageHolds(folder / "package", form, PreparationPackageNeeds(static_cast<std::uint32_t>(type))),
              holds)
        << what;
  }
}

}  // namespace
}  // namespace tessaly::preparation_event
