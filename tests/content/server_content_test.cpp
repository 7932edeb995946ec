/*
 * Builds server sources into packages, binary records and level previews, then reads them back
 * with the game's own parser and container code. A folder named .zvr becomes one package file, and
 * its entries are looked up by path without the extension. Board texts are checked during the
 * build, so the fault tables pair a broken source with the file and line that the error must name.
 * The later tests add what a level's board brings with it: a preview picture, lists of boards by
 * month, and editions that turn one package into several.
 */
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

// Shared by all the tests here, so that a package and the records inside it are made in the same
// build.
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

// Mixes the kinds of file a package can hold: ready JSON, a record, plain text in a subfolder and
// JSON written as YAML. The same record also lies outside the package, to compare the two results.
const test::ContentTest::Files kSources = {
    {"server/dc/03_2024.zvr/dc03_2024.json", kDays},       {"server/dc/03_2024.zvr/texts.record.yaml", kTexts},
    {"server/dc/03_2024.zvr/preview/days/1.txt", "first"}, {"server/dc/03_2024.zvr/rules.json.yaml", "stars: 3\n"},
    {"server/events/texts.record.yaml", kTexts},
};

TEST_F(ServerContent, FoldersBecomePackagesAndYamlRecordsTheirOwnContainers) {
  ASSERT_THAT(Build(kSources, ServerSteps()), ElementsAre());

  // The output drops .record.yaml altogether and has no extension.
  const base::Bytes record = base::ReadFile(Output("server/events/texts"));
  const auto texts = LocalizationDataGeneratedContainer::DeserializeContainer(record);
  ASSERT_TRUE(texts);
  ASSERT_EQ(texts->LocalizationList->size(), 2u);
  EXPECT_EQ(texts->LocalizationList->at(1).Key, "dc_play");
  EXPECT_EQ(texts->LocalizationList->at(1).Value, "Play");
  // Writing the parsed record again must give the built bytes, so the build and the game agree on
  // the format in both directions.
  EXPECT_EQ(LocalizationDataGeneratedContainer::SerializeContainer(*texts), record);

  storage::ZVRPackageParser package;
  ASSERT_TRUE(package.Initialize(base::ReadFile(Output("server/dc/03_2024.zvr"))));
  // A .json source goes in byte for byte, while a .json.yaml source is converted and is therefore
  // compared by content below.
  EXPECT_EQ(package.ResourceBytes("dc03_2024"), base::ToBytes(kDays));
  EXPECT_EQ(package.ResourceBytes("texts"), record);
  EXPECT_EQ(package.ResourceBytes("preview/days/1"), base::ToBytes("first"));
  EXPECT_EQ(base::ParseJson(base::AsText(package.ResourceBytes("rules").value())).At("stars").AsInteger(), 3);
  const base::Value manifest = base::ParseJson(base::AsText(package.ResourceBytes("zvr_content").value()));
  EXPECT_EQ(manifest.At("package_name").AsText(), "03_2024");
  // The root counts dc03_2024, texts and rules, but not this manifest. The preview folder holds
  // only a subfolder, so it is listed with 0.
  EXPECT_EQ(base::ToJson(manifest.At("categories")),
            R"([{"category":"","count":3},{"category":"preview","count":0},{"category":"preview/days","count":1}])");

  // The same sources, built afresh, give the same bytes.
  const base::Bytes first = base::ReadFile(Output("server/dc/03_2024.zvr"));
  // An empty name gives the output folder itself, so all earlier results are gone before the
  // second build.
  base::RemoveFolder(Output(""));
  ASSERT_THAT(Build(kSources, ServerSteps()), ElementsAre());
  EXPECT_EQ(base::ReadFile(Output("server/dc/03_2024.zvr")), first);
  EXPECT_EQ(base::ReadFile(Output("server/events/texts")), record);
}

TEST_F(ServerContent, ARecordThatDoesNotReadStopsTheBuildAtItsFileAndLine) {
  // The extra key is indented as part of the last list entry, so the YAML is well formed and only
  // the record's type can reject it.
  const std::string unknownField = std::string(kTexts) + "    Colour: red\n";
  // Four separate mistakes in one build: a bad file must not hide the others. The blank first line
  // of b shows that the reported line is the one with the kind, not simply the start of the file.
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
  // One bad record keeps the whole package from being written.
  EXPECT_FALSE(base::FileExists(Output("server/p.zvr")));
}

TEST_F(ServerContent, ALevelWithABoardGetsAPreviewPictureOfItAndABadBoardStopsTheBuild) {
  const char* level = "Id: p01\nStage: 0\nBoard: \"abcdefghijklmnopqrst,3|7,2|4,30,0,1\"\n";
  // Three levels cover the choices: p01 has a board to draw, p02 has none, and p03 has a board as
  // well as a finished picture in the preview folder.
  ASSERT_THAT(Build({{"server/lo/levels.zvr/p01.json.yaml", level},
                     {"server/lo/levels.zvr/p02.json.yaml", "Id: p02\nStage: 0\n"},
                     {"server/lo/levels.zvr/p03.json.yaml", "Id: p03\nBoard: \"abcdefghijklmnopqrst,,,20,0,0\"\n"},
                     {"server/lo/levels.zvr/preview/p03.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1"/>)"}},
                    ServerSteps()),
              ElementsAre());
  storage::ZVRPackageParser package;
  ASSERT_TRUE(package.Initialize(base::ReadFile(Output("server/lo/levels.zvr"))));
  const std::optional<base::Bytes> picture = package.ResourceBytes("preview/p01");
  ASSERT_TRUE(picture);
  // The header fields read below end at byte 23, so shorter data would be read out of bounds.
  ASSERT_GT(picture->size(), 24u);
  // The first byte of a PNG is not a letter; its name follows in bytes 1 to 3.
  EXPECT_EQ(base::AsText(*picture).substr(1, 3), "PNG");
  // The PNG's header gives its width and height: the square picture of the board.
  const auto bigEndian = [&](std::size_t at) {
    // Each byte is widened to an unsigned type before the shift, as a high byte moved up by 24
    // would not fit a signed int. The width starts at 16, after the signature of 8 bytes, the
    // chunk length of 4 and the chunk name of 4.
    return std::uint32_t((*picture)[at]) << 24 | std::uint32_t((*picture)[at + 1]) << 16 |
           std::uint32_t((*picture)[at + 2]) << 8 | std::uint32_t((*picture)[at + 3]);
  };
  EXPECT_EQ(bigEndian(16), 200u);
  EXPECT_EQ(bigEndian(20), 200u);
  EXPECT_FALSE(package.ResourceBytes("preview/p02")) << "no board, no picture";
  const std::optional<base::Bytes> drawn = package.ResourceBytes("preview/p03");
  ASSERT_TRUE(drawn) << "a picture of the folder wins over the drawn board";
  // Byte 19 is the lowest byte of the width. The supplied picture is 2 wide and a drawn board
  // would give 200, so this tells them apart.
  EXPECT_EQ(drawn->at(19), 2);

  // The board is on the second line of its file, and the error must point there, not at the start
  // of the level.
  EXPECT_THAT(Build({{"server/lo/bad.zvr/p01.json.yaml", "Id: p01\nBoard: \"abc,1,1,30,0,1\"\n"}}, ServerSteps()),
              ElementsAre(StartsWith("server/lo/bad.zvr/p01.json.yaml:2: error: the board: ")));
}

TEST_F(ServerContent, BoardsWithoutAPictureAndAMonthsBoardsAreCheckedLineByLine) {
  // One day to a line, so that the line in an error identifies the day.
  const char* monthBoards =
      "- {key: \"01.03.2024\", value: \"abcdefghijklmnopqrst,,,20,3,0\"}\n"
      "- {key: \"02.03.2024\", value: \"abcdefghijklmnopqrsu,3,1,20,3,0\"}\n";
  // The first file is a single level without an Id, the second a list of days. Both must pass the
  // board check although neither yields a picture.
  ASSERT_THAT(Build({{"server/ev/levels.zvr/holiday_01.json.yaml", "Board: \"abcdefghijklmnopqrst,,,20,3,0\"\n"},
                     {"server/dc/3_2024.zvr/dc03_2024_boards.json.yaml", monthBoards}},
                    ServerSteps()),
              ElementsAre());
  storage::ZVRPackageParser events;
  ASSERT_TRUE(events.Initialize(base::ReadFile(Output("server/ev/levels.zvr"))));
  EXPECT_TRUE(events.ResourceBytes("holiday_01"));
  EXPECT_FALSE(events.ResourceBytes("preview/holiday_01")) << "a board without an Id has no picture";
  storage::ZVRPackageParser month;
  ASSERT_TRUE(month.Initialize(base::ReadFile(Output("server/dc/3_2024.zvr"))));
  // The checked list is still shipped whole, with both days.
  EXPECT_EQ(base::ParseJson(base::AsText(month.ResourceBytes("dc03_2024_boards").value())).AsList().size(), 2u);

  const struct {
    const char* path;
    const char* source;
    const char* error;
  } kFaults[] = {
      {"server/ev/bad.zvr/holiday_01.json.yaml", "# first\nBoard: \"abc,,,20,3,0\"\n", ":2: error: the board: "},
      {"server/dc/bad.zvr/dc03_2024_boards.json.yaml",
       "- {key: \"01.03.2024\", value: \"abcdefghijklmnopqrst,,,20,3,0\"}\n- {key: \"02.03.2024\", value: \"x\"}\n",
       ":2: error: the board: "},
      {"server/dc/bad.zvr/dc03_2024_boards.json.yaml", "- {key: \"01.03.2024\"}\n",
       ":1: error: a day's board needs its key and value"},
      {"server/dc/bad.zvr/dc03_2024_boards.json.yaml", "key: 01.03.2024\n",
       ":1: error: a month's boards are a list of {key, value}"},
  };
  // Each fault is built alone and must give exactly one error. Only its start is compared, since
  // the reason why a board is refused follows the prefix.
  for (const auto& fault : kFaults) {
    SCOPED_TRACE(fault.source);
    EXPECT_THAT(Build({{fault.path, fault.source}}, ServerSteps()),
                ElementsAre(StartsWith(std::string(fault.path) + fault.error)));
  }
}

TEST_F(ServerContent, APackageWithEditionsIsMadeOnceAnEditionWithThatEditionsBoards) {
  // Each list entry is one edition and maps level names to boards. The entry's position gives the
  // edition its number, starting from 0.
  const char* editions =
      "- {p01: \"abcdefghijklmnopqrst,,,20,3,0\", holiday_01: \"bcdefghijklmnopqrstu,,,20,3,0\"}\n"
      "- {p01: \"cdefghijklmnopqrstuv,3,1,20,3,0\", holiday_01: \"defghijklmnopqrstuvw,,,20,3,0\"}\n";
  // The boards here differ from those of both editions, so one that was not replaced would be
  // noticed. LiveOpsSequence has no board, and the editions need not mention it.
  const std::map<std::string, std::string> package = {
      {"server/lo/levels.zvr/p01.json.yaml", "Id: p01\nStage: 0\nBoard: \"aaaaaeeeeeiiiiiooooo,,,20,3,0\"\n"},
      {"server/lo/levels.zvr/holiday_01.json.yaml", "Board: \"aaaaaeeeeeiiiiiooooo,,,20,3,0\"\n"},
      {"server/lo/levels.zvr/LiveOpsSequence.json.yaml", "Levels: [{S: 0, D: 1, Id: p01}]\n"}};
  auto sources = package;
  // The editions file lies beside the package folder and shares its name, levels, which is what
  // links the two.
  sources.emplace("server/lo/levels.editions.yaml", editions);
  ASSERT_THAT(Build(sources, ServerSteps()), ElementsAre());
  EXPECT_FALSE(base::FileExists(Output("server/lo/levels.zvr"))) << "the editions take the package's place";
  const auto boardOf = [](storage::ZVRPackageParser& edition, std::string_view level) {
    const base::Value record = base::ParseJson(base::AsText(edition.ResourceBytes(level).value()));
    return record.At("Board").AsText();
  };
  std::vector<base::Bytes> previews;
  // Lists the expected boards again by hand, so that a mix-up of editions or of levels shows.
  for (const auto& [n, p01, holiday] :
       {std::tuple{0, "abcdefghijklmnopqrst,,,20,3,0", "bcdefghijklmnopqrstu,,,20,3,0"},
        std::tuple{1, "cdefghijklmnopqrstuv,3,1,20,3,0", "defghijklmnopqrstuvw,,,20,3,0"}}) {
    SCOPED_TRACE(n);
    storage::ZVRPackageParser edition;
    // The package's name becomes a folder, with one numbered file for each edition.
    ASSERT_TRUE(edition.Initialize(base::ReadFile(Output("server/lo/levels/" + std::to_string(n) + ".zvr"))));
    EXPECT_EQ(boardOf(edition, "p01"), p01);
    EXPECT_EQ(boardOf(edition, "holiday_01"), holiday);
    EXPECT_TRUE(edition.ResourceBytes("LiveOpsSequence")) << "the rest of the package is in every edition";
    // Only p01 has an Id and so a preview; value() throws if it is absent, which fails the test
    // here.
    previews.push_back(edition.ResourceBytes("preview/p01").value());
  }
  EXPECT_NE(previews[0], previews[1]) << "each edition's preview is drawn from its own board";
  // Two editions give the numbers 0 and 1, so a third file would be one too many.
  EXPECT_FALSE(base::FileExists(Output("server/lo/levels/2.zvr")));

  // An edition must give a board for each level that has one, may not name a level the package
  // lacks, and its boards pass the same check as a level's own. The errors point at the editions
  // file, not at the level, because that is where the fault lies.
  const struct {
    const char* editions;
    const char* error;
  } kFaults[] = {
      {"- {p01: \"abcdefghijklmnopqrst,,,20,3,0\"}\n", ":1: error: the edition has no board for holiday_01"},
      {"- {p01: \"abcdefghijklmnopqrst,,,20,3,0\", holiday_01: \"abcdefghijklmnopqrst,,,20,3,0\", p09: \"x\"}\n",
       ":1: error: the package has no level p09"},
      {"- {p01: \"abc,,,20,3,0\", holiday_01: \"abcdefghijklmnopqrst,,,20,3,0\"}\n", ":1: error: the board: "},
      {"p01: \"abcdefghijklmnopqrst,,,20,3,0\"\n", ":1: error: the editions are a list"},
  };
  for (const auto& fault : kFaults) {
    SCOPED_TRACE(fault.editions);
    // A fresh copy for each fault, because emplace does not replace an entry that is already
    // there.
    auto bad = package;
    bad.emplace("server/lo/levels.editions.yaml", fault.editions);
    EXPECT_THAT(Build(bad, ServerSteps()),
                ElementsAre(StartsWith(std::string("server/lo/levels.editions.yaml") + fault.error)));
  }
}

}  // namespace
}  // namespace tessaly::content
