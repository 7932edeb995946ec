/*
 * Checks which master configs the preparation event accepts and what is reported about those it
 * refuses. Config builds a config that lacks nothing but the packages left out of its argument,
 * and the tests then take parts away from it. IsValid and GetSpecificConfig answer with a plain
 * failure, so the reason is read from the reports that the test platform gathered.
 */
#include <gtest/gtest.h>

#include "preparation_event/records/containers.h"
#include "preparation_event/records/master_config_event_ext.h"
#include "storage/serializer/generated.h"
#include "support/platform/plugins_test.h"

namespace tessaly::preparation_event {
namespace {

using PreparationConfigCheck = test::PluginsTest;

// Packages carry a type and no content, which is enough for IsValid. The specific config is real
// serialized data with a VipExtraTime of 90, so that reading it back can be compared.
events::MasterConfigEvent Config(std::initializer_list<events::EventPackageType> packages) {
  events::MasterConfigEvent config;
  config.Meta = std::make_shared<events::MasterConfigEventMeta>();
  config.Meta->EventId = 42;
  for (const auto type : packages) {
    auto package = std::make_shared<events::MasterConfigEventPackage>();
    package->PackageType = static_cast<std::uint32_t>(type);
    config.Packages.push_back(package);
  }
  config.Awards.push_back(std::make_shared<events::MasterConfigEventAward>(events::MasterConfigEventAward{3001, 1}));
  config.SpecificConfigData = std::make_shared<base::Bytes>(
      PreparationEventSpecificConfigGeneratedContainer::SerializeContainer(PreparationEventSpecificConfig{90}));
  return config;
}

TEST_F(PreparationConfigCheck, EveryRequiredPackageIsReported) {
  using enum events::EventPackageType;
  const events::MasterConfigEvent valid = Config({Banner, Resources, Levels});
  EXPECT_TRUE(MasterConfigEventExt::IsValid(&valid));
  EXPECT_TRUE(test::HandledExceptions().empty());
  EXPECT_FALSE(MasterConfigEventExt::IsValid(nullptr));

  // Banner and Levels are missing, which gives two reports in that order. The extra Localization
  // package replaces neither of them. The null config above was refused without a report, or the
  // count would be three.
  const events::MasterConfigEvent partial = Config({Resources, Localization});
  EXPECT_FALSE(MasterConfigEventExt::IsValid(&partial));
  const auto reports = test::HandledExceptions();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["source"], "package_Banner");
  EXPECT_EQ(reports[0]["message"], "event_id:42 package:Banner - package is null");
  EXPECT_EQ(reports[1]["source"], "package_Levels");
  EXPECT_EQ(reports[1]["reason"], "no_data");
}

TEST_F(PreparationConfigCheck, MissingPartsAreRefusedInOrder) {
  using enum events::EventPackageType;
  // Each config is a copy of the one before with one more part gone, so the last lacks awards,
  // packages and specific data. One report for each config shows that the check stops at its first
  // failure, and the texts show its order: specific data first, then packages, then awards.
  events::MasterConfigEvent noAwards = Config({Banner, Resources, Levels});
  noAwards.Awards.clear();
  events::MasterConfigEvent noPackages = noAwards;
  noPackages.Packages.clear();
  events::MasterConfigEvent noSpecific = noPackages;
  noSpecific.SpecificConfigData = std::make_shared<base::Bytes>();
  for (const auto* config : {&noAwards, &noPackages, &noSpecific}) EXPECT_FALSE(MasterConfigEventExt::IsValid(config));
  const auto reports = test::HandledExceptions();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0]["message"], "Awards are null. EventId: 42");
  EXPECT_EQ(reports[1]["message"], "Packages are null. EventId: 42");
  EXPECT_EQ(reports[2]["message"], "Specific config data is null or empty. EventId: 42");
  EXPECT_EQ(reports[2]["source"], "config");
}

TEST_F(PreparationConfigCheck, SpecificConfigIsReadOrReported) {
  // GetSpecificConfig does not ask for packages, so none are given here.
  events::MasterConfigEvent config = Config({});
  ASSERT_TRUE(MasterConfigEventExt::GetSpecificConfig(config));
  EXPECT_EQ(MasterConfigEventExt::GetSpecificConfig(config)->VipExtraTime, 90u);
  config.SpecificConfigData = std::make_shared<base::Bytes>();
  EXPECT_FALSE(MasterConfigEventExt::GetSpecificConfig(config));
  config.SpecificConfigData = nullptr;
  EXPECT_FALSE(MasterConfigEventExt::GetSpecificConfig(config));
  std::vector<std::string> messages;
  for (const auto& report : test::HandledExceptions()) {
    // Only the event's own reports are compared; another module may add its own about the same
    // unreadable bytes. Empty bytes and a null pointer both give no config, but each has its own
    // message.
    if (report["module"] == "holiday") messages.push_back(report["message"]);
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"Cant deserialize SpecificConfigData. EventId: 42",
                                                "SpecificConfigData is null. EventId: 42"}));
}

}  // namespace
}  // namespace tessaly::preparation_event
