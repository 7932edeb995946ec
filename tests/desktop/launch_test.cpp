/*
 * Feeds command lines to the launch options and takes locks on data folders, then checks the
 * values that come out and the wording of the errors. The option tests go through Parse, which
 * registers both option groups on one command line, so a bad argument surfaces as a LaunchError
 * from the call that would otherwise return the values. The lock tests use temporary folders and
 * let scope release the lock.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "desktop/launch/command_line.h"
#include "desktop/launch/data_folder_lock.h"
#include "desktop/launch/launch_error.h"
#include "desktop/launch/options.h"
#include "desktop/launch/plugin_options.h"
#include "support/base/temp_folder.h"

namespace tessaly::desktop {
namespace {

using namespace std::chrono;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct AllOptions : Options, PluginOptions {};

AllOptions Parse(std::vector<const char*> arguments) {
  // The parser gets the shape main receives, with the program name in front of the options.
  arguments.insert(arguments.begin(), "tessaly");
  AllOptions options;
  CommandLine commandLine("tessaly", "");
  options.AddDeviceTo(commandLine);
  // Both bases have an AddTo, so an unqualified call would be ambiguous. Parse writes into the
  // registered options, so registration has to come first.
  options.Options::AddTo(commandLine);
  options.PluginOptions::AddTo(commandLine);
  commandLine.Parse(static_cast<int>(arguments.size()), arguments.data());
  return options;
}

TEST(Options, ReadsEveryOption) {
  const Options options = Parse({"--device", "tablet-landscape", "--data-dir=saves", "--language", "pt_BR", "--seed",
                                 "7", "--now", "2026-03-01T10:00:00+02:00"});
  EXPECT_TRUE(options.device.IsLandscape());
  EXPECT_EQ(options.dataFolder, std::filesystem::current_path() / "saves");
  EXPECT_EQ(options.language, "pt-BR");
  EXPECT_EQ(options.seed, 7u);
  // 10:00 at an offset of two hours ahead of UTC is 08:00 UTC, hence 8h.
  EXPECT_EQ(options.now, sys_days(2026y / March / 1) + 8h);
}

TEST(Options, ABadOneIsNamedInTheError) {
  // The option at fault stands first in each row, because the check looks for the row's first
  // argument in the message.
  const std::vector<const char*> cases[] = {
      {"--device", "watch"},   {"--data-dir", ""}, {"--language", "../en"},
      {"--seed", "-1"},        {"--seed"},         {"--now", "tomorrow"},
      {"--now", "9999-01-01"}, {"--colour"},
  };
  for (const auto& arguments : cases) {
    EXPECT_THAT([&] { Parse(arguments); }, ThrowsMessage<LaunchError>(HasSubstr(arguments.front())));
  }
}

TEST(Options, TheRemoteConfigurationMustBeAFileWithAnObject) {
  const test::TempFolder temp;
  const std::string file = temp.Path() / "config.json";
  // Reads the file anew at each call, so what was last written to it decides the outcome. The
  // first call runs before the file exists.
  const auto parse = [&] { return Parse({"--remote-config", file.c_str(), "--offline", "--ads", "--link", "a://b"}); };
  EXPECT_THAT(parse, ThrowsMessage<LaunchError>(HasSubstr(file)));
  for (const char* text : {"", "{oops", "[1]"}) {
    base::WriteFile(file, text);
    EXPECT_THAT(parse, ThrowsMessage<LaunchError>(HasSubstr("JSON object")));
  }

  // Refused before it is read whole, so an endless one ends too.
  base::WriteFile(file, R"({"text": ")" + std::string(5'000'000, 'a') + R"("})");
  EXPECT_THAT(parse, ThrowsMessage<LaunchError>(HasSubstr("at most 4 MiB")));
  EXPECT_THAT([] { Parse({"--remote-config", "/dev/zero"}); }, ThrowsMessage<LaunchError>(HasSubstr("at most 4 MiB")));
  // 4 MiB is 4,194,304 bytes, so 4,000,000 letters with the few bytes of JSON around them fit,
  // where 5,000,000 did not.
  base::WriteFile(file, R"({"text": ")" + std::string(4'000'000, 'a') + R"("})");
  EXPECT_EQ(parse().plugins.remoteConfig.At("text").AsText().size(), 4'000'000);

  base::WriteFile(file, R"({"hints": 5})");
  const PluginOptions options = parse();
  EXPECT_EQ(options.plugins.remoteConfig.At("hints").AsInteger(), 5);
  EXPECT_EQ(options.plugins.link, "a://b");
  EXPECT_TRUE(options.plugins.hasAds);
  EXPECT_TRUE(options.isOffline);
}

TEST(DataFolderLock, KeepsASecondCopyOutUntilTheFirstEnds) {
  const test::TempFolder temp;
  const auto folder = temp.Path() / "new/data";
  {
    const DataFolderLock first(folder);
    // The braces matter: as a statement, the same with parentheses would declare a new variable
    // named folder.
    EXPECT_THAT([&] { DataFolderLock{folder}; }, ThrowsMessage<LaunchError>(HasSubstr("another copy")));
  }
  // The first lock ended with the block above, so the same folder can be taken again.
  EXPECT_NO_THROW(DataFolderLock{folder});
}

TEST(DataFolderLock, SaysWhenTheFolderIsALinkToNothing) {
  const test::TempFolder temp;
  std::filesystem::create_symlink(temp.Path() / "gone", temp.Path() / "data");
  // The second path only passes through the link, yet the message must still name the link itself
  // and its target.
  for (const auto& folder : {temp.Path() / "data", temp.Path() / "data/tessaly"}) {
    EXPECT_THAT([&] { DataFolderLock{folder}; },
                ThrowsMessage<LaunchError>(HasSubstr("the link " + (temp.Path() / "data").string() +
                                                     " points nowhere: " + (temp.Path() / "gone").string() +
                                                     " does not exist")));
  }
}

}  // namespace
}  // namespace tessaly::desktop
