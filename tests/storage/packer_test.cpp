/*
 * Packs real folders with ZVRDataPacker, which runs an external packer program from a tools
 * folder, and reads the result back with the parsers. Pack leaves the reason for a failure in
 * _message, which the tests compare. PackZvrDirectory is also called directly, with manifests that
 * a folder scan would not give.
 */
#include <gmock/gmock.h>

#include "core/json/json_provider.h"
#include "read_with_every_reader.h"
#include "storage/zvr/data_utils.h"
#include "storage/zvr/zvr_data_packer.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/engine/engine_test.h"

namespace tessaly::storage {
namespace {

using testing::HasSubstr;

class Packer : public test::EngineTest {
 protected:
  void Put(const base::Path& file, std::string_view text) { base::ReplaceFile(file, text); }
  bool Pack(const base::Path& tools) { return _packer.PackData(tools, _data, _output, _message); }

  // Declared first because the paths below are built from it.
  const test::TempFolder _root;
  // The spaces here and in the output path show that both reach the program as single arguments.
  const base::Path _data = _root / "my levels";
  const base::Path _output = _root / "out put";
  // The folder of the running test binary, so the real packer program has to lie beside it.
  const base::Path _realTools = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const ZVRDataPacker _packer{std::make_shared<core::DotNetJsonProvider>()};
  std::string _message;
};

TEST_F(Packer, AFolderComesBackByteForByte) {
  Put(_data / "plain", "no extension");
  Put(_data / ".hidden", "counted, not packed");
  Put(_data / "a.txt.d/b.txt", "nested");
  ASSERT_TRUE(Pack(_realTools)) << _message;
  EXPECT_EQ(base::ReadTextFile(_data / "zvr_content.json"),
            R"({"package_name":"my levels","compress":true,)"
            R"("categories":[{"category":"","count":2},{"category":"a.txt.d","count":1}],)"
            R"("resources":[{"name":"zvr_content","path":"/zvr_content.json"},{"name":"plain","path":"/plain"},)"
            R"({"name":"a.txt.d/b","path":"/a.txt.d/b.txt"}]})");

  const base::Path file = _output / "my levels.zvr";
  const base::Bytes package = base::ReadFile(file);
  EXPECT_THAT(ReadWithEveryReader(package, "a.txt.d/b"), testing::Each(base::ToBytes("nested")));

  ZVRPackageParser parser;
  ASSERT_TRUE(parser.Initialize(file));
  EXPECT_EQ(parser.CategoryCount("a.txt.d"), 1);
  ASSERT_TRUE(parser.UnpackByContentFile(_root / "unpacked"));
  for (const char* name : {"plain", "a.txt.d/b.txt", "zvr_content.json"}) {
    EXPECT_EQ(base::ReadFile(_root / "unpacked" / name), base::ReadFile(_data / name));
  }

  // This run finds the manifest that the first one wrote, and a trailing slash on the folder.
  // Neither may change a byte of the package.
  ASSERT_TRUE(_packer.PackData(_realTools, _data / "", _output, _message));
  EXPECT_EQ(base::ReadFile(file), package);
}

TEST_F(Packer, WhatCannotBePackedGivesAMessageAndNoPackage) {
  // Names lose their extension, so both files become "a" and collide.
  Put(_data / "a.png", "picture");
  Put(_data / "a.json", "text");
  EXPECT_FALSE(Pack(_realTools));
  EXPECT_THAT(_message, HasSubstr("have the same hash"));

  // In turn: a count one above what 16 bits hold, a file that does not exist, a path that leaves
  // the folder though it leads back to a real file, and a package name that points outside the
  // output folder.
  for (const ZvrContentData& manifest : std::vector<ZvrContentData>{{"p", true, {{"", 65536}}, {}},
                                                                    {"p", true, {}, {{"b", "/missing"}}},
                                                                    {"p", true, {}, {{"b", "/../my levels/a.png"}}},
                                                                    {"../p", true, {}, {}}}) {
    EXPECT_THROW(PackZvrDirectory(_data, manifest, _output), base::Error);
  }
  EXPECT_FALSE(base::FolderExists(_output));
}

TEST_F(Packer, RunsOnlyAnExecutableOfTheRightNameAndTakesAnyAmountOfOutput) {
  // The folder itself bears the program's name, so a match on the whole path would wrongly accept
  // "other".
  const base::Path tools = _root / "zvrpacker";
  const auto messageOf = [&] { return Pack(tools) ? "success" : _message; };
  const auto putProgram = [&](const char* name, std::string_view text) {
    Put(tools / name, text);
    std::filesystem::permissions(tools / name, std::filesystem::perms::owner_all);
  };
  EXPECT_EQ(messageOf(), "Wrong ZvrData Directory");
  Put(_data / "a", "a");
  EXPECT_EQ(messageOf(), "Wrong ZvrPacker Directory");
  putProgram("other", "#!/bin/sh\n");
  Put(tools / "about zvrpacker.txt", "no program");
  EXPECT_EQ(messageOf(), "Can't Find ZvrPacker");

  // The output is larger than a Linux pipe holds by default, so it must be read while the program
  // runs, or both would wait forever. The failing exit code turns it into the message.
  putProgram("zvrpacker.sh", "#!/bin/sh\nhead -c 300000 /dev/zero\nexit 1\n");
  EXPECT_EQ(messageOf().size(), 300000);
  EXPECT_FALSE(_packer.PackData(tools, _data, "", _message));
  EXPECT_EQ(_message, "Output directory was not selected");
}

TEST(DataUtils, SplitsPaths) {
  EXPECT_EQ(DataUtils::SeparatePath("a/b/c.txt").first, "a/b");
  EXPECT_EQ(DataUtils::FileName("plain"), "plain");
  EXPECT_EQ(DataUtils::FileName("a"), "");
  // The cut is made at the first "Assets", not the last.
  EXPECT_EQ(DataUtils::ToAssetsPath("/home/Assets/x/Assets/y"), "Assets/x/Assets/y");
}

}  // namespace
}  // namespace tessaly::storage
