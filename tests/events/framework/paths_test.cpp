/*
 * Checks the helpers that the events framework uses for files, dates and maps. Downloadable files
 * live below one module root, while syncable ones also need a submodule name. The file helpers
 * report failure through a false result and a text in `error`. The rest pins down the exact text
 * and numbers that the small conversion helpers produce.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "events/framework/helpers/date_time_ext.h"
#include "events/framework/helpers/dictionary_ext.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/paths/path_files_utils.h"
#include "support/base/file_faults.h"
#include "support/engine/engine_test.h"

namespace tessaly::events {
namespace {

using EventsPaths = test::EngineTest;

TEST_F(EventsPaths, FilesAreSavedReadMovedAndRemovedBelowTheModuleRoot) {
  std::string error;
  EXPECT_TRUE(PathFilesUtils::TrySaveFileDownloadable("deep/folder/file", base::Bytes{1, 2}, error)) << error;
  EXPECT_TRUE(base::FileExists(PathFilesUtils::GetRootDirectoryDownloadable() / "deep/folder/file"));
  EXPECT_EQ(PathFilesUtils::GetRootDirectoryDownloadable().filename(), "com.zorvane.events.core");

  base::Bytes bytes;
  EXPECT_TRUE(PathFilesUtils::TryGetFileBytesDownloadable("deep/folder/file", bytes, error));
  EXPECT_EQ(bytes, (base::Bytes{1, 2}));

  // The target lies in another folder, `packages-save`, which nothing in this test creates
  // beforehand.
  EXPECT_TRUE(PathFilesUtils::TryMoveDownloadable("deep/folder/file", PackagesUtils::GetPackagePathSave(2, 7), error));
  EXPECT_TRUE(base::FileExists(PackagesUtils::GetPackagePathSaveFull(2, 7)));
  // The first move took the source away, so the same move now fails and names the full path.
  EXPECT_FALSE(PathFilesUtils::TryMoveDownloadable("deep/folder/file", "x", error));
  EXPECT_EQ(error, "from file not exists. path: '" +
                       (PathFilesUtils::GetRootDirectoryDownloadable() / "deep/folder/file").string() + "'");

  EXPECT_TRUE(PathFilesUtils::TryRemoveFileDownloadable("packages-save/2_7", error));
  // Removing a file that is already gone counts as success, so callers need not check for it
  // first.
  EXPECT_TRUE(PathFilesUtils::TryRemoveFileDownloadable("packages-save/2_7", error));
  EXPECT_FALSE(PathFilesUtils::TryGetFileBytesDownloadable("packages-save/2_7", bytes, error));
  EXPECT_EQ(error, "File not exists");

  EXPECT_TRUE(PathFilesUtils::TrySaveFileSyncable("com.tessaly.test_event", "progress", base::Bytes{3}, error));
  EXPECT_TRUE(PathFilesUtils::IsFileExistsSyncable("com.tessaly.test_event", "progress"));
  EXPECT_FALSE(PathFilesUtils::IsFileExistsSyncable("", "progress"));
  // An empty submodule is refused with an error when saving, but simply reads as "no such file" in
  // the check above.
  EXPECT_FALSE(PathFilesUtils::TrySaveFileSyncable("", "progress", base::Bytes{3}, error));
  EXPECT_EQ(error, "Submodule path is null");
  EXPECT_FALSE(PathFilesUtils::TrySaveFileSyncable("", base::Bytes{3}, error));
  EXPECT_EQ(error, "File path is null");

  EXPECT_EQ(PackagesUtils::GetPackagePathUpdate(2, 7, 200), "packages-update/2_7_200");
}

TEST_F(EventsPaths, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  std::string error;
  ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("packages", base::Bytes(100, 1), error));
  // Each pass makes a later file operation fail. The loop ends early once the save succeeds, which
  // means that it needs fewer operations than `nth`; up to that point the old content must
  // survive.
  for (int nth = 1; nth <= 4; ++nth) {
    SCOPED_TRACE(nth);
    test::FileFaults faults;
    faults.FailAt(nth);
    if (PathFilesUtils::TrySaveFileDownloadable("packages", base::Bytes(200, 2), error)) break;
    EXPECT_FALSE(error.empty());
    base::Bytes bytes;
    ASSERT_TRUE(PathFilesUtils::TryGetFileBytesDownloadable("packages", bytes, error));
    // The old file is 100 bytes of 1 and the new one 200 bytes of 2, so a cut, mixed or replaced
    // file would all show up here.
    EXPECT_EQ(bytes, base::Bytes(100, 1));
  }
}

TEST(EventsHelpers, UnixSecondsAndMapsAreWrittenAsTheFrameworkExpects) {
  EXPECT_EQ(DateTimeExt::ToUnixTimestamp(*base::DateTime::TryCreate(1970, 1, 1, 0, 0, 10)), 10u);
  // 86400 + 3600 seconds are one day and one hour after the start of 1970.
  EXPECT_EQ(DateTimeExt::FromUnixTimestamp(86400 + 3600), *base::DateTime::TryCreate(1970, 1, 2, 1));

  base::OrderedMap<std::string, std::string> map{{"a", "1"}};
  // A key that is already there keeps its value: "a" stays 1 and only "b" is added.
  DictionaryExt::AddRange(map, {{"a", "9"}, {"b", "2"}});
  EXPECT_EQ(DictionaryExt::FormatToString(map), "a:1,b:2");
  EXPECT_EQ(DictionaryExt::FormatToString(base::OrderedMap<std::string, std::uint32_t>{{"x", 3}}), "x:3");
  EXPECT_EQ(DictionaryExt::FormatToString(base::OrderedMap<std::string, std::string>{}), "");
}

}  // namespace
}  // namespace tessaly::events
