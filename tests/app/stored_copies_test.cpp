#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/device/device.h"
#include "storage/local_storage/sorted_backups.h"
#include "support/app/app_test.h"
#include "support/base/temp_folder.h"

// What the game stores and reads back at each start, as a damaged disk leaves it.

namespace tessaly::test {
namespace {

using StoredCopiesInTheApp = AppTest;

/// The newest copy of the file `name`: the file itself, or the latest of its ring.
std::optional<base::Path> NewestCopy(std::string_view name) {
  std::vector<base::Path> ring;
  for (const auto& file : std::filesystem::recursive_directory_iterator(engine::Device::DataFolder())) {
    const std::string found = file.path().filename().string();
    if (!file.is_regular_file()) continue;
    if (found == name) return file.path();
    if (found.starts_with(std::string(name) + "_back")) ring.push_back(file.path());
  }
  std::vector<base::Path> misnamed;
  const storage::SortedBackups sorted(ring, misnamed);
  if (sorted.Count() == 0) return std::nullopt;
  return sorted.Value().back();
}

// Each stored file whose newest copy is damaged, offline so that no answer replaces it: the first start reports the
// damage, and the ones after it read a sound copy and report nothing.
TEST_F(StoredCopiesInTheApp, ADamagedNewestCopyIsToldAtOneStartAlone) {
  BootToMenu(250);
  RunSeconds(20);
  Relaunch();
  RunSeconds(20);
  const TempFolder sound;
  CopyDataTo(sound / "data");
  Options.isOffline = true;
  const struct {
    const char* name;
    void (*damage)(base::Bytes& bytes);
  } damages[] = {
      {"one byte changed", [](base::Bytes& bytes) { bytes[bytes.size() / 2] ^= 0x10; }},
      {"cut in half", [](base::Bytes& bytes) { bytes.resize(bytes.size() / 2); }},
  };
  for (const std::string_view name :
       {"settings.json", "game_profile_data", "Catalog", "master_config", "packages", "zvcs_content.data"}) {
    for (const auto& [how, damage] : damages) {
      SCOPED_TRACE(std::string(name) + ", " + how);
      Kill();
      UseDataFrom(sound / "data");
      const std::optional<base::Path> newest = NewestCopy(name);
      ASSERT_TRUE(newest);
      base::Bytes bytes = base::ReadFile(*newest);
      damage(bytes);
      base::WriteFile(*newest, bytes);
      ClearAnalyticsEvents();
      Boot();
      RunSeconds(10);
      EXPECT_THAT(HandledExceptions(), testing::Not(testing::IsEmpty()));
      for (const int start : {2, 3}) {
        SCOPED_TRACE(start);
        ClearAnalyticsEvents();
        Relaunch();
        RunSeconds(10);
        EXPECT_THAT(HandledExceptions(), testing::IsEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace tessaly::test
