/*
 * Checks the event content that ships: its balance and config must read and validate, and a
 * package must be refused once a name that the screens read is gone from it. Package bytes are
 * altered in memory, written over one temporary file and put to net::PackageHolds with the needs
 * that PreparationPackageNeeds states. The unaltered package has to pass first, so that a later
 * refusal can be put down to the rename. The widest test draws its names from the needs and its
 * text keys from the bundles themselves, and so follows the content as it changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "awards/register_components.h"
#include "base/files.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/bundle_format.h"
#include "engine/device/system_defaults.h"
#include "engine/scene/type_registry.h"
#include "events/register_components.h"
#include "net/packages/package_contents.h"
#include "preparation_event/packages/package_needs.h"
#include "preparation_event/records/containers.h"
#include "preparation_event/records/master_config_event_ext.h"
#include "presentation/localization/files/bundle_text_keys.h"
#include "storage/serializer/generated.h"
#include "storage/zvr/hash_value.h"
#include "storage/zvr/zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/net/renamed_in_package.h"
#include "support/platform/plugins_test.h"
#include "support/preparation_event/preparation_scene_test.h"

namespace tessaly::preparation_event {
namespace {

using PreparationContent = test::PluginsTest;

// Served("preparation_config") is server/events/preparation_config under the default content
// folder. The path is only put together here; a missing file shows up when the caller reads it.
std::filesystem::path Served(std::string_view name) {
  return engine::DefaultContentFolder() / "server/events" / name;
}

TEST_F(PreparationContent, TheShippedBalanceRunsTwelveLevelsWithRewards) {
  storage::ZVRPackageParser parser;
  ASSERT_TRUE(parser.Initialize(Served("packages/preparation_levels/0.zvr")));
  // Resources are looked up by the hash of their name, so the name has to match exactly.
  const auto bytes = parser.ResourceBytes(storage::ZvrKey(storage::HashValue::Hash("balance")));
  ASSERT_TRUE(bytes);
  const EventBalancePtr balance = EventBalanceGeneratedContainer::DeserializeContainer(*bytes);
  ASSERT_TRUE(balance);

  events::MasterConfigEvent config;
  for (const std::uint32_t award : {3001u, 3002u}) {
    config.Awards.push_back(std::make_shared<events::MasterConfigEventAward>(events::MasterConfigEventAward{award, 1}));
  }
  std::string error;
  // The config holds just the two awards at this point, which is enough for the balance to be
  // judged valid. The error text is filled by the call and printed if the check fails.
  EXPECT_TRUE(balance->IsDataValid(config, nullptr, false, error)) << error;
  EXPECT_FALSE(balance->IsVip());
  // Prepare comes before the rewards are looked at, since RewardsInfo is worked out from the
  // levels.
  balance->Prepare();
  const SegmentBalancePtr segment = balance->SegmentOrFirst(0);
  ASSERT_TRUE(segment);
  EXPECT_EQ(segment->LevelsCount(), 12);
  ASSERT_GE(segment->RewardsInfo->size(), 4u);
  // Level indexes start at 0, so the last of twelve levels is 11.
  EXPECT_EQ(segment->RewardsInfo->back().LevelIndexTo, 11) << "the last level carries a reward";
  for (const RewardInfo& reward : *segment->RewardsInfo) {
    const LevelBalance& level = *reward.LevelBalance;
    // A reward whose level has no list of shown items counts as 0 and fails the check below, in
    // place of reading an absent list.
    const std::size_t shown = level.showItemIds ? level.showItemIds->size() : 0;
    EXPECT_TRUE(shown == 2 || shown == 3) << reward.Index;
  }
  // The one start item is hidden by a later reward.
  EXPECT_EQ(*segment->StartItemIds, (std::vector<std::string>{"scaffold"}));

  // The specific config is a file of its own outside the packages, and it is put into the config
  // as raw bytes, the form that GetSpecificConfig deserializes.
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
  // Each file is read once and its bytes are shared by the rows. The renaming helpers return
  // altered bytes for a row, so the row with the unchanged package still tests what ships.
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
  // The needs depend on the package type alone here, with the default device and mode. Each row
  // writes over the same file, so a row never sees the bytes of the one before it.
  for (const auto& [what, type, form, bytes, holds] : cases) {
    base::ReplaceFile(folder / "package", bytes);
    EXPECT_EQ(
        net::PackageHolds(folder / "package", form, PreparationPackageNeeds(static_cast<std::uint32_t>(type), {})),
        holds)
        << what;
  }
}

/// Every key that the bundle's texts have in each of their languages.
net::TextKeys TextKeysOf(const base::Bytes& bundle) {
  // The keys are gathered into a container of their own before the store's assets are destroyed,
  // so they stay valid for the caller.
  const auto store = std::make_shared<engine::AssetStore>(engine::ReadBundle(bundle));
  net::TextKeys keys = presentation::BundleTextKeys().keysOf(*store);
  store->DestroyAll();
  return keys;
}

// On every device and in every mode, each name and each text key that the square's screens read of a package, one at
// a time renamed, is refused: of the check's statement, every asset and every level, and of the package's texts,
// every key, which the statement or a template names.
TEST_F(PreparationPackages, EveryNameAndTextThatTheScreensReadIsAskedForOnEveryDeviceAndInEveryMode) {
  using enum events::EventPackageType;
  // Registered before the first package is checked, because the templates inside the packages use
  // these components.
  events::RegisterComponents(engine::TypeRegistry::Instance());
  awards::RegisterComponents(engine::TypeRegistry::Instance());
  test::TempFolder folder;
  // Besides answering, this leaves the given bytes in the temporary file. Code further down relies
  // on that when it reads the file directly after a call.
  const auto holds = [&](const base::Bytes& bytes, net::PackageForm form, const net::PackageNeeds& needs) {
    base::ReplaceFile(folder / "package", bytes);
    return net::PackageHolds(folder / "package", form, needs);
  };
  // The whole sweep runs once for a phone and once for a tablet, because the needs, and with them
  // the names to rename, can differ between the two.
  for (const bool isTablet : {false, true}) {
    const PreparationReadsOn on{.isTablet = isTablet};
    const std::string device = isTablet ? "on a tablet: " : "on a phone: ";
    for (const auto& [type, file] : {std::pair(Banner, "packages/preparation_banner.bundle"),
                                     std::pair(Resources, "packages/preparation_resources.bundle")}) {
      const base::Bytes bytes = base::ReadFile(Served(file));
      const net::PackageNeeds needs = PreparationPackageNeeds(static_cast<std::uint32_t>(type), on);
      ASSERT_TRUE(holds(bytes, net::PackageForm::Bundle, needs)) << device << file;
      // Names that a package may lack are set aside, since renaming one of them need not lead to a
      // refusal.
      std::set<std::string> optional;
      for (const net::PackageNeed& need : needs) {
        if (need.optional) optional.insert(need.name);
      }
      // The names are read from the file while it still holds the unchanged bytes written by the
      // assertion above. The list is made once, before the loop body starts to overwrite that
      // file.
      for (const std::string& name : net::StatedNames(folder / "package", net::PackageForm::Bundle, needs)) {
        if (optional.contains(name)) continue;
        // A text key lives inside the text files and an asset is an entry of the bundle, so the
        // kind stated in the needs decides which renaming helper can reach the name.
        const bool isText = std::ranges::any_of(needs, [&](const net::PackageNeed& need) {
          return need.name == name && need.kind == net::NeedKind::TextKey;
        });
        const base::Bytes renamed = isText ? test::RenamedTextKey(bytes, name) : test::RenamedAsset(bytes, name);
        EXPECT_FALSE(holds(renamed, net::PackageForm::Bundle, needs))
            << device << file << " with " << name << " renamed";
      }
      // These keys come from the bundle's texts and not from the needs, so a key that just a
      // template names is tried as well.
      for (const std::string& key : TextKeysOf(bytes)) {
        EXPECT_FALSE(holds(test::RenamedTextKey(bytes, key), net::PackageForm::Bundle, needs))
            << device << file << " with the text key " << key << " renamed";
      }
    }
    // The tablet's field is read on a tablet alone.
    const base::Bytes resources = base::ReadFile(Served("packages/preparation_resources.bundle"));
    // The same renamed bytes must pass in the phone round and be refused in the tablet round,
    // hence the expected value of !isTablet.
    EXPECT_EQ(holds(test::RenamedEntry(resources, "EventPreparationFieldTabletSettings.data"), net::PackageForm::Bundle,
                    PreparationPackageNeeds(static_cast<std::uint32_t>(Resources), on)),
              !isTablet)
        << device;
  }

  // The event's own levels are read one by one; any levels are the host's, and the package needs only its balance.
  const base::Bytes levels = base::ReadFile(Served("packages/preparation_levels/0.zvr"));
  const net::PackageNeeds levelNeeds = PreparationPackageNeeds(static_cast<std::uint32_t>(Levels), {});
  ASSERT_TRUE(holds(levels, net::PackageForm::Zvr, levelNeeds));
  // Like the bundles above, the level package is read here while the file still holds its
  // unchanged bytes.
  const net::TextKeys levelNames = net::StatedNames(folder / "package", net::PackageForm::Zvr, levelNeeds);
  EXPECT_EQ(levelNames.size(), 13u) << "the balance and its twelve levels";
  for (const std::string& name : levelNames) {
    EXPECT_FALSE(holds(test::RenamedResource(levels, name), net::PackageForm::Zvr, levelNeeds)) << name;
  }
  storage::ZVRPackageParser parser;
  ASSERT_TRUE(parser.Initialize(folder / "package"));
  const EventBalancePtr balance = EventBalanceGeneratedContainer::DeserializeContainer(
      *parser.ResourceBytes(storage::ZvrKey(storage::HashValue::Hash("balance"))));
  // The parser was opened on the temporary file, so it is disposed of before the checks below
  // write over that file.
  parser.Dispose();
  ASSERT_TRUE(balance);
  // The mode inside the balance decides whether level files are asked for. The same levelNeeds
  // that gave thirteen names above now accept a package whose one resource is the balance.
  balance->levelsMode = LevelsMode::AnyLevel;
  const base::Bytes anyLevels =
      storage::WriteZvrPackage({{"balance", EventBalanceGeneratedContainer::SerializeContainer(*balance)}}, true);
  EXPECT_TRUE(holds(anyLevels, net::PackageForm::Zvr, levelNeeds)) << "a balance of any levels, without level files";
  // The balance itself stays required in this mode, so the more lenient case still refuses a
  // package without it.
  EXPECT_FALSE(holds(test::RenamedResource(anyLevels, "balance"), net::PackageForm::Zvr, levelNeeds));
}

}  // namespace
}  // namespace tessaly::preparation_event
