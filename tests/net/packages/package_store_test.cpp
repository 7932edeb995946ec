/*
 * Checks the file side of keeping packages: names mapped to paths inside one folder, writes,
 * pending updates put in place, and the clean-up at start. The store reports failures through a
 * callback that the fixture collects as steps, so a test can tell a refusal that is reported from
 * one that is silent. Versions are kept by the caller and handed in where they are needed.
 */
#include "net/packages/package_store.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/ordered_map.h"
#include "support/base/temp_folder.h"

namespace tessaly::test {
namespace {

using net::PackageStore;
using net::StoreStep;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Members are initialised in the order they are declared, and `store` takes its path from `folder`
// and reports into `failures`, so it has to stay last.
class PackageStoreTest : public testing::Test {
 protected:
  TempFolder folder;
  std::vector<StoreStep> failures;
  PackageStore store{
      {.folder = folder / "packs",
       .onFailure = [this](StoreStep step, const std::string&, const std::exception&) { failures.push_back(step); }}};

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const base::Path& file : base::ListFiles(store.Folder(), base::Depth::Recursive)) {
      names.push_back(file.lexically_relative(store.Folder()).generic_string());
    }
    return names;
  }
};

TEST_F(PackageStoreTest, APendingUpdateReplacesItsFileOnlyWhenItIsThere) {
  ASSERT_TRUE(store.Write("Banner/3", base::AsBytes("old")));
  const std::string pending = PackageStore::PendingName("Banner/3", "2026-06-02T10:00:00Z");
  // The colons of the version become underscores, as Windows does not allow them in file names.
  EXPECT_EQ(pending, "Banner/3_2026-06-02T10_00_00Z");

  // Nothing is pending yet, so the answer is false and the old file stays. This is no failure:
  // `failures` is still empty at the end.
  EXPECT_FALSE(store.Apply(pending, "Banner/3"));
  EXPECT_EQ(base::ReadTextFile(folder / "packs/Banner/3"), "old");

  ASSERT_EQ(store.WritePending("Banner/3", "2026-06-02T10:00:00Z", base::AsBytes("new")), pending);
  EXPECT_TRUE(store.Apply(pending, "Banner/3"));
  EXPECT_EQ(base::ReadTextFile(folder / "packs/Banner/3"), "new");
  EXPECT_THAT(Files(), ElementsAre("Banner/3"));
  EXPECT_TRUE(failures.empty());
}

TEST_F(PackageStoreTest, AVersionCountsOnlyWithItsEntryAndItsFile) {
  base::OrderedMap<std::string, std::string> versions;
  versions["a"] = "1";
  versions["gone"] = "2";
  store.Write("a", base::AsBytes("x"));
  store.Write("unlisted", base::AsBytes("y"));
  ASSERT_NE(store.Stored(versions, "a"), nullptr);
  EXPECT_EQ(*store.Stored(versions, "a"), "1");
  EXPECT_EQ(store.Stored(versions, "gone"), nullptr);
  EXPECT_EQ(store.Stored(versions, "unlisted"), nullptr);
}

TEST_F(PackageStoreTest, NamesThatLeaveTheFolderAreRefusedAndReported) {
  base::WriteFile(folder / "outside", "kept");
  for (const char* name : {"../outside", "/etc/passwd", "", "a/../../outside", "a\\b"}) {
    SCOPED_TRACE(name);
    failures.clear();
    EXPECT_FALSE(store.PathOf(name));
    EXPECT_FALSE(store.Write(name, base::AsBytes("x")));
    EXPECT_FALSE(store.Apply(name, "a"));
    store.Remove(name);
    // `PathOf` and `Remove` refuse these names silently, while `Write` and `Apply` each report
    // once, in the order called.
    EXPECT_THAT(failures, ElementsAre(StoreStep::Write, StoreStep::Apply));
  }
  EXPECT_EQ(base::ReadTextFile(folder / "outside"), "kept");

  // A pending update lies beside its file: a version may not name folders.
  failures.clear();
  // With the first version the file would be "5_2024_2024/05/31", inside new folders instead of
  // beside "5_2024".
  for (const char* version : {"2024/05/31", "../../escaped"}) {
    EXPECT_FALSE(store.WritePending("5_2024", version, base::AsBytes("x"))) << version;
  }
  EXPECT_THAT(failures, ElementsAre(StoreStep::WritePending, StoreStep::WritePending));
  // No refused call in this test may have created even the store's own folder.
  EXPECT_FALSE(base::FolderExists(store.Folder()));
}

TEST_F(PackageStoreTest, AtStartWhatTheIndexDoesNotNameGoes) {
  store.Write("2026-05", base::AsBytes("may"));
  store.Write("2026-06_2026-06-02T10_00_00Z", base::AsBytes("pending"));
  store.Write("left/by/a/kill", base::AsBytes("orphan"));
  // A write cut short leaves its temporary file.
  base::WriteFile(folder / "packs/.2026-07.tmp", "half");

  // A name in the index that leads outside is passed over, neither followed nor reported.
  store.RemoveUnnamed({"2026-05", "2026-06_2026-06-02T10_00_00Z", "../outside"});
  EXPECT_THAT(Files(), UnorderedElementsAre("2026-05", "2026-06_2026-06-02T10_00_00Z"));
  EXPECT_TRUE(failures.empty());
}

TEST_F(PackageStoreTest, AWriteThatFailsAnswersFalseAndIsReported) {
  // A file where the folder must be.
  base::WriteFile(folder / "packs", "not a folder");
  // The error does not reach the caller as an exception: it becomes a false answer and one report.
  EXPECT_FALSE(store.Write("a", base::AsBytes("x")));
  EXPECT_THAT(failures, ElementsAre(StoreStep::Write));
  // A store whose folder does not exist has nothing to clean.
  PackageStore({.folder = folder / "none"}).RemoveUnnamed({});
}

}  // namespace
}  // namespace tessaly::test
