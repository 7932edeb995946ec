#include <gmock/gmock.h>

#include "base/json.h"
#include "content/server/records.h"
#include "content/server/zvr_packages.h"
#include "presentation/localization/files/localization_data.h"
#include "storage/serializer/generated.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/content/content_test.h"

namespace tessaly::content {
namespace {

using presentation::LocalizationDataGeneratedContainer;
using testing::ElementsAre;
using testing::StartsWith;

using ServerContent = test::ContentTest;

ExtraSteps ServerSteps() {
  ExtraSteps steps;
  steps.generators = {BuildZvrPackages(), BuildRecords()};
  return steps;
}

constexpr const char* kTexts =
    "record: LocalizationData\n"
    "LocalizationList:\n"
    "  - Key: dc_title\n"
    "    Value: Daily challenge\n"
    "  - Key: dc_play\n"
    "    Value: Play\n";

constexpr const char* kDays = R"([{"key":"01.03.2024","value":"Harbour Lights"}])";

const test::ContentTest::Files kSources = {
    {"server/dc/03_2024.zvr/dc03_2024.json", kDays},       {"server/dc/03_2024.zvr/texts.record.yaml", kTexts},
    {"server/dc/03_2024.zvr/preview/days/1.txt", "first"}, {"server/dc/03_2024.zvr/rules.json.yaml", "stars: 3\n"},
    {"server/events/texts.record.yaml", kTexts},
};

TEST_F(ServerContent, FoldersBecomePackagesAndYamlRecordsTheirOwnContainers) {
  ASSERT_THAT(Build(kSources, ServerSteps()), ElementsAre());

  const base::Bytes record = base::ReadFile(Output("server/events/texts"));
  const auto texts = LocalizationDataGeneratedContainer::DeserializeContainer(record);
  ASSERT_TRUE(texts);
  ASSERT_EQ(texts->LocalizationList->size(), 2u);
  EXPECT_EQ(texts->LocalizationList->at(1).Key, "dc_play");
  EXPECT_EQ(texts->LocalizationList->at(1).Value, "Play");
  EXPECT_EQ(LocalizationDataGeneratedContainer::SerializeContainer(*texts), record);

  storage::ZVRPackageParser package;
  ASSERT_TRUE(package.Initialize(base::ReadFile(Output("server/dc/03_2024.zvr"))));
  EXPECT_EQ(package.ResourceBytes("dc03_2024"), base::ToBytes(kDays));
  EXPECT_EQ(package.ResourceBytes("texts"), record);
  EXPECT_EQ(package.ResourceBytes("preview/days/1"), base::ToBytes("first"));
  EXPECT_EQ(base::ParseJson(base::AsText(package.ResourceBytes("rules").value())).At("stars").AsInteger(), 3);
  const base::Value manifest = base::ParseJson(base::AsText(package.ResourceBytes("zvr_content").value()));
  EXPECT_EQ(manifest.At("package_name").AsText(), "03_2024");
  EXPECT_EQ(base::ToJson(manifest.At("categories")),
            R"([{"category":"","count":3},{"category":"preview","count":0},{"category":"preview/days","count":1}])");

  // The same sources, built afresh, give the same bytes.
  const base::Bytes first = base::ReadFile(Output("server/dc/03_2024.zvr"));
  base::RemoveFolder(Output(""));
  ASSERT_THAT(Build(kSources, ServerSteps()), ElementsAre());
  EXPECT_EQ(base::ReadFile(Output("server/dc/03_2024.zvr")), first);
  EXPECT_EQ(base::ReadFile(Output("server/events/texts")), record);
}

TEST_F(ServerContent, ARecordThatDoesNotReadStopsTheBuildAtItsFileAndLine) {
  const std::string unknownField = std::string(kTexts) + "    Colour: red\n";
  const std::vector<std::string> errors = Build({{"server/a.record.yaml", unknownField},
                                                 {"server/b.record.yaml", "\nrecord: Balance\n"},
                                                 {"server/c.record.yaml", "LocalizationList: []\n"},
                                                 {"server/p.zvr/d.record.yaml", unknownField}},
                                                ServerSteps());
  EXPECT_THAT(errors, ElementsAre(StartsWith("server/a.record.yaml:7: error: "),
                                  "server/b.record.yaml:2: error: unknown record 'Balance' (known: LocalizationData, "
                                  "EventBalance, PreparationEventSpecificConfig)",
                                  "server/c.record.yaml:1: error: a record names its kind with the key \"record\"",
                                  StartsWith("server/p.zvr/d.record.yaml:7: error: ")));
  EXPECT_THAT(errors.front(), testing::HasSubstr("Colour"));
  EXPECT_FALSE(base::FileExists(Output("server/p.zvr")));
}

}  // namespace
}  // namespace tessaly::content
