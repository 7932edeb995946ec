/*
 * Exercises a package keeper over several starts to pin down when a stored file may skip its
 * check. The fixture plays the host program: its callbacks hold the index and log the checks and
 * failures, and each Start() builds a new keeper from that index and the same folder. What one
 * keeper learnt therefore reaches the next only through the index and the files on disk. Two tests
 * compare the check log before and after a start, and the last one looks at the fingerprints by
 * themselves.
 */
#include "net/packages/passed_checks.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "base/files.h"
#include "base/json.h"
#include "net/packages/package_keeper.h"
#include "support/base/temp_folder.h"

namespace tessaly::test {
namespace {

using net::KeepMode;
using net::KeepOutcome;
using net::PackageEntry;

/// A feature whose packages pass their check when they begin with "ok", which counts the files that it checks, and
/// whose index lives in memory from one start to the next.
class PassedChecksTest : public testing::Test {
 public:
  TempFolder folder;
  std::vector<PackageEntry> index;
  // Grows for the whole test and is not cleared between cases, so a case notes its size first and
  // looks only at what was added later.
  std::vector<std::string> checked;
  std::vector<std::string> told;
  // Read when Start() builds a keeper, so a change made by a test takes effect at the next start.
  std::string notesFile = "notes";

  /// The keeper of one start.
  net::PackageKeeper Start() {
    // The callbacks capture the fixture by pointer, so a keeper must not outlive it. What
    // saveIndex assigns to index reaches the next keeper because index is handed over again here.
    return net::PackageKeeper(
        {.store = {.folder = folder / "packs"},
         .check =
             [this](const std::filesystem::path& file, const PackageEntry& entry) {
               checked.push_back(entry.name + " " + entry.version.value_or("-"));
               return base::ReadTextFile(file).starts_with("ok");
             },
         .saveIndex =
             [this](const std::vector<PackageEntry>& entries) {
               index = entries;
               return true;
             },
         .onFailure = [this](const PackageEntry& entry, KeepOutcome) { told.push_back(entry.name); },
         .passedChecksFile = notesFile},
        index);
  }

  std::filesystem::path Stored(const std::string& name) const { return folder / "packs" / name; }
  std::vector<std::string> CheckedSince(std::size_t count) const {
    return {checked.begin() + static_cast<std::ptrdiff_t>(count), checked.end()};
  }
};

TEST_F(PassedChecksTest, AStoredFileWhoseBytesPassedIsNotCheckedAgainUntilOneOfThemChanges) {
  const struct {
    const char* what;
    /// What happens to the stored file, or to the notes, between the keep and the next start.
    std::function<void(PassedChecksTest&)> meanwhile;
    // What the check log gains during the next start's upkeep; an empty list means that the notes
    // were enough.
    std::vector<std::string> checkedAtStart;
    bool isStored;
  } cases[] = {
      {"nothing", [](PassedChecksTest&) {}, {}, true},
      {"a byte changed that still passes",
       [](PassedChecksTest& test) { base::WriteFile(test.Stored("a"), "ok 2"); },
       {"a 1"},
       true},
      {"a byte changed that fails",
       [](PassedChecksTest& test) { base::WriteFile(test.Stored("a"), "no 1"); },
       {"a 1"},
       false},
      {"bytes added",
       [](PassedChecksTest& test) { base::WriteFile(test.Stored("a"), "ok 1 and more"); },
       {"a 1"},
       true},
      {"notes of another build",
       [](PassedChecksTest& test) {
         const std::filesystem::path notes = test.folder / "packs" / test.notesFile;
         base::Value record = base::ParseJson(base::ReadTextFile(notes));
         // Only the build is altered. The rest of the notes still fits the stored bytes, yet a
         // pass noted under one build does not count under another.
         record.Set("build", "another build");
         base::WriteFile(notes, base::ToJson(record));
       },
       {"a 1"},
       true},
      {"notes that do not read",
       [](PassedChecksTest& test) { base::WriteFile(test.folder / "packs" / test.notesFile, "{\"build\": 7"); },
       {"a 1"},
       true},
      {"notes gone",
       [](PassedChecksTest& test) { base::RemoveFile(test.folder / "packs" / test.notesFile); },
       {"a 1"},
       true},
      {"a feature that keeps no notes", [](PassedChecksTest& test) { test.notesFile.clear(); }, {"a 1"}, true},
  };
  for (const auto& [what, meanwhile, checkedAtStart, isStored] : cases) {
    SCOPED_TRACE(what);
    // The cases share one fixture, so the folder, the index and the name of the notes are put back
    // first. Otherwise the package kept by the case before would still be there and the keep below
    // would not be a first one.
    base::RemoveFolder(folder / "packs");
    index.clear();
    told.clear();
    notesFile = "notes";
    ASSERT_EQ(Start().Keep("a", "1", base::AsBytes("ok 1")), KeepOutcome::Kept);
    meanwhile(*this);
    // Taken after the keep, whose own check of "ok 1" is already in the log and must not be
    // counted as one made at the start.
    const std::size_t before = checked.size();
    net::PackageKeeper next = Start();
    ASSERT_TRUE(next.Upkeep());
    EXPECT_EQ(CheckedSince(before), checkedAtStart);
    EXPECT_EQ(next.VersionOf("a").has_value(), isStored);
    EXPECT_EQ(told.size(), isStored ? 0u : 1u);
    // What passed is noted again, so the start after checks nothing.
    const std::size_t again = checked.size();
    ASSERT_TRUE(Start().Upkeep());
    // A pass that was noted adds nothing, and neither does a file that failed and was dropped.
    // Only a stored file without notes is checked once more, so the log then grows by one.
    EXPECT_EQ(checked.size(), again + (notesFile.empty() && isStored ? 1 : 0));
  }
}

TEST_F(PassedChecksTest, APendingUpdateCheckedWhenItWasKeptIsAppliedWithoutAnotherCheck) {
  net::PackageKeeper first = Start();
  ASSERT_EQ(first.Keep("a", "1", base::AsBytes("ok 1")), KeepOutcome::Kept);
  // Version 1 is already in place, so version 2 is checked now but takes over only at the next
  // start.
  ASSERT_EQ(first.Keep("a", "2", base::AsBytes("ok 2")), KeepOutcome::Pending);
  EXPECT_THAT(checked, testing::ElementsAre("a 1", "a 2"));

  net::PackageKeeper next = Start();
  ASSERT_TRUE(next.Upkeep());
  EXPECT_EQ(next.VersionOf("a"), "2");
  EXPECT_EQ(base::ReadTextFile(Stored("a")), "ok 2");
  // Still the two checks made by the first keeper: applying the update relied on the pass noted
  // for version 2.
  EXPECT_EQ(checked.size(), 2u);
  // The notes are the keeper's own file: the upkeep's removal of unnamed files leaves them, and keeps only what the
  // index still names.
  ASSERT_TRUE(base::FileExists(folder / "packs" / notesFile));
  const base::Value notes = base::ParseJson(base::ReadTextFile(folder / "packs" / notesFile));
  ASSERT_EQ(notes.At("files").AsList().size(), 2u);
  ASSERT_EQ(Start().Keep("b", "1", base::AsBytes("ok b")), KeepOutcome::Kept);
  // Three files have passed by now, but the list still holds two: the note on b came in and one
  // that the index no longer needs went out.
  EXPECT_EQ(base::ParseJson(base::ReadTextFile(folder / "packs" / notesFile)).At("files").AsList().size(), 2u);
}

TEST_F(PassedChecksTest, AFileIsKnownByItsLengthAndEveryByte) {
  base::WriteFile(folder / "one", "ok 1");
  base::WriteFile(folder / "two", "ok 2");
  base::WriteFile(folder / "long", "ok 1 ");
  const auto one = net::FingerprintOf(folder / "one");
  // Must hold before the comparisons below, since two empty results would also be equal to each
  // other.
  ASSERT_TRUE(one);
  EXPECT_EQ(one, net::FingerprintOf(folder / "one"));
  // Same length, different last byte; the next file has the same first four bytes and one more.
  EXPECT_NE(one, net::FingerprintOf(folder / "two"));
  EXPECT_NE(one, net::FingerprintOf(folder / "long"));
  EXPECT_FALSE(net::FingerprintOf(folder / "missing"));
  EXPECT_FALSE(net::PassedChecks::ProgramBuild().empty()) << "the tests' programs are linked with a build id";
}

}  // namespace
}  // namespace tessaly::test
