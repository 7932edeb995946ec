/*
 * Runs a package keeper through its start-up upkeep, keeping, giving up, rejecting and verifying,
 * and compares its answers with its entries, the saved index and the files on disk. The fixture's
 * policy joins these: its callbacks copy a saved index to `savedIndex` and add a failure to
 * `told`, while its check reads the file itself. Where a test needs stored packages, it puts their
 * files on disk before it calls a keeper built from the matching entries. A second keeper over the
 * same folder plays the next start.
 */
#include "net/packages/package_keeper.h"

#include <gmock/gmock.h>

#include <map>

#include "base/files.h"
#include "support/base/temp_folder.h"

namespace tessaly::test {
namespace {

using net::KeepMode;
using net::KeepOutcome;
using net::PackageEntry;
using Files = std::map<std::string, std::string>;
using Entries = std::vector<PackageEntry>;

// The state a package is expected in once its update has been applied: a version, and nothing
// pending.
PackageEntry Installed(std::string name, std::string version) {
  return {std::move(name), std::move(version), std::nullopt, {}};
}

// The entry is a copy, so the installed version stays beside the pending one. The file is given by
// hand and must match the store's pending name: "a" with version "2" waits in "a_2".
PackageEntry WithPending(PackageEntry entry, std::string version, std::string file) {
  entry.pendingVersion = std::move(version);
  entry.pendingFile = std::move(file);
  return entry;
}

/// One failure told to the feature, as "name version outcome".
std::string Told(const PackageEntry& entry, KeepOutcome outcome) {
  // The outcome's number picks the word, so this order must follow `KeepOutcome`, and a new
  // outcome needs its word here or the index runs past the end.
  static constexpr const char* kNames[] = {"kept", "pending", "write failed", "check failed", "given up"};
  // The version is the one that failed, not the installed one: with "a" at 1 and a damaged pending
  // 2, the text is "a 2 check failed".
  return entry.name + " " + entry.version.value_or("-") + " " + kNames[static_cast<int>(outcome)];
}

/// A feature whose packages pass their check when they begin with "ok", and whose index is a list in memory.
class PackageKeeperTest : public testing::Test {
 protected:
  TempFolder folder;
  // The last index the keeper managed to save. It changes through the policy's callback, or where
  // a test sets it by hand.
  Entries savedIndex;
  bool indexSaves = true;
  std::vector<std::string> told;

  // Builds a new policy at each call, for a test to adjust before moving it into a keeper. The
  // callbacks hold `this`, so a keeper may not be used after the fixture is gone.
  net::PackageKeeperPolicy Policy() {
    return {
        .store = {.folder = folder / "packs"},
        .check = [](const std::filesystem::path& file,
                    const PackageEntry&) { return base::ReadTextFile(file).starts_with("ok"); },
        .saveIndex =
            [this](const Entries& entries) {
              // A refused save leaves the previous list in place and answers false, which is how
              // the keeper learns that the index was not written.
              if (indexSaves) savedIndex = entries;
              return indexSaves;
            },
        .onFailure = [this](const PackageEntry& entry, KeepOutcome outcome) { told.push_back(Told(entry, outcome)); }};
  }

  // Writes past the keeper, as files left by an earlier run would lie there. It adds to the folder
  // and removes nothing.
  void Put(const Files& files) const {
    for (const auto& [name, text] : files) {
      base::CreateFolders((folder / "packs" / name).parent_path());
      base::WriteFile(folder / "packs" / name, text);
    }
  }

  // Names are relative to the store and use forward slashes, so they compare with entry names on
  // any platform. A missing folder reads as no files, so a test need not care whether the keeper
  // created it.
  Files OnDisk() const {
    Files files;
    if (!base::FolderExists(folder / "packs")) return files;
    for (const base::Path& file : base::ListFiles(folder / "packs", base::Depth::Recursive)) {
      files[file.lexically_relative(folder / "packs").generic_string()] = base::ReadTextFile(file);
    }
    return files;
  }
};

TEST_F(PackageKeeperTest, AtStartTheUpkeepLeavesOnlyWhatIsNamedAndPassesItsCheck) {
  const struct {
    const char* what;
    Entries entries;
    Files files;
    Entries after;
    Files left;
    std::vector<std::string> told;
    // Empty means the whole store is cleaned. With "updates" named, "updates/.c.download" goes
    // while "saved/.b.tmp" and "registry" stay, though no entry names them.
    std::vector<std::string> cleanedFolders = {};
    // When false, a damaged "a" keeps its entry, and a damaged "b_2" still takes the place of a
    // sound "b", since neither is read at the start.
    bool checkAtStart = true;
  } cases[] = {
      {"a stored package stays", {Installed("a", "1")}, {{"a", "ok 1"}}, {Installed("a", "1")}, {{"a", "ok 1"}}, {}},
      {"an entry whose file is gone is forgotten",
       {Installed("a", "1"), Installed("b", "1")},
       {{"b", "ok"}},
       {Installed("b", "1")},
       {{"b", "ok"}},
       {}},
      {"a stored file that fails its check goes, to be fetched again",
       {Installed("a", "1")},
       {{"a", "damaged"}},
       {},
       {},
       {"a 1 check failed"}},
      {"a pending update takes the place of its file",
       {WithPending(Installed("a", "1"), "2", "a_2")},
       {{"a", "ok 1"}, {"a_2", "ok 2"}},
       {Installed("a", "2")},
       {{"a", "ok 2"}},
       {}},
      {"a pending update that fails its check leaves the installed version",
       {WithPending(Installed("a", "1"), "2", "a_2")},
       {{"a", "ok 1"}, {"a_2", "damaged"}},
       {Installed("a", "1")},
       {{"a", "ok 1"}},
       {"a 2 check failed"}},
      {"a pending update whose file is gone is dropped",
       {WithPending(Installed("a", "1"), "2", "a_2")},
       {{"a", "ok 1"}},
       {Installed("a", "1")},
       {{"a", "ok 1"}},
       {}},
      {"a pending update of a package not installed installs it",
       {WithPending(PackageEntry{.name = "a"}, "2", "a_2")},
       {{"a_2", "ok 2"}},
       {Installed("a", "2")},
       {{"a", "ok 2"}},
       {}},
      {"files without an entry and half-written ones go",
       {Installed("dir/a", "1")},
       {{"dir/a", "ok"}, {"dir/.a.tmp", "ok, half"}, {"left/by/a/kill", "ok"}, {"dir/.b.download", "o"}},
       {Installed("dir/a", "1")},
       {{"dir/a", "ok"}},
       {}},
      {"only the feature's own folders are cleaned",
       {Installed("saved/a", "1")},
       {{"saved/a", "ok"}, {"saved/.b.tmp", "half"}, {"updates/.c.download", "half"}, {"registry", "x"}},
       {Installed("saved/a", "1")},
       {{"saved/a", "ok"}, {"saved/.b.tmp", "half"}, {"registry", "x"}},
       {},
       {"updates"}},
      {"without the check at start, what is stored stays for its reader to check",
       {Installed("a", "1"), WithPending(Installed("b", "1"), "2", "b_2")},
       {{"a", "damaged"}, {"b", "ok"}, {"b_2", "damaged"}},
       {Installed("a", "1"), Installed("b", "2")},
       {{"a", "damaged"}, {"b", "damaged"}},
       {},
       {},
       false},
  };
  for (const auto& [what, entries, files, after, left, expectedTold, cleanedFolders, checkAtStart] : cases) {
    SCOPED_TRACE(what);
    // The cases share one temporary folder, so files of the case before would otherwise show up in
    // `OnDisk`.
    base::RemoveFolder(folder / "packs");
    Put(files);
    told.clear();
    // The index starts out equal to the entries, so a case in which nothing changes holds whether
    // or not the keeper saves. Without this line the list of the previous case would be compared.
    savedIndex = entries;
    net::PackageKeeperPolicy policy = Policy();
    policy.cleanedFolders = cleanedFolders;
    policy.checkAtStart = checkAtStart;
    net::PackageKeeper keeper(std::move(policy), entries);
    EXPECT_TRUE(keeper.Upkeep());
    EXPECT_EQ(keeper.Entries(), after);
    EXPECT_EQ(savedIndex, after);
    EXPECT_EQ(OnDisk(), left);
    // Failed checks are reported, but a file that is merely gone is not: the cases with a missing
    // stored or pending file expect an empty list.
    EXPECT_EQ(told, expectedTold);
  }
}

TEST_F(PackageKeeperTest, AKeptPackageIsInstalledOrPendingAndAFailedKeepLeavesWhatWasThere) {
  enum class Fault { None, SaveFails };
  const struct {
    const char* what;
    Entries before;
    Files files;
    const char* name;
    const char* bytes;
    KeepMode mode;
    // A failed save has two results. A new package or a pending update is undone and what was
    // stored stays, but after `Install` over version 0 neither entry nor file is left, so the
    // package is fetched again.
    Fault fault;
    KeepOutcome outcome;
    Entries after;
    Files left;
    std::vector<std::string> told;
  } cases[] = {
      {"a new package is installed",
       {},
       {},
       "a",
       "ok 1",
       KeepMode::PendingWhenStored,
       Fault::None,
       KeepOutcome::Kept,
       {Installed("a", "1")},
       {{"a", "ok 1"}},
       {}},
      {"a stored package's new version waits beside it",
       {Installed("a", "0")},
       {{"a", "ok 0"}},
       "a",
       "ok 1",
       KeepMode::PendingWhenStored,
       Fault::None,
       KeepOutcome::Pending,
       {WithPending(Installed("a", "0"), "1", "a_1")},
       {{"a", "ok 0"}, {"a_1", "ok 1"}},
       {}},
      {"a newer pending version replaces the earlier one",
       {WithPending(Installed("a", "0"), "9", "a_9")},
       {{"a", "ok 0"}, {"a_9", "ok 9"}},
       "a",
       "ok 1",
       KeepMode::PendingWhenStored,
       Fault::None,
       KeepOutcome::Pending,
       {WithPending(Installed("a", "0"), "1", "a_1")},
       {{"a", "ok 0"}, {"a_1", "ok 1"}},
       {}},
      {"installed at once over a stored one, its pending update goes",
       {WithPending(Installed("a", "0"), "9", "a_9")},
       {{"a", "ok 0"}, {"a_9", "ok 9"}},
       "a",
       "ok 1",
       KeepMode::Install,
       Fault::None,
       KeepOutcome::Kept,
       {Installed("a", "1")},
       {{"a", "ok 1"}},
       {}},
      {"bytes that fail the check leave nothing",
       {},
       {},
       "a",
       "damaged",
       KeepMode::PendingWhenStored,
       Fault::None,
       KeepOutcome::CheckFailed,
       {},
       {},
       {"a 1 check failed"}},
      {"a newer version that fails the check leaves the stored one",
       {Installed("a", "0")},
       {{"a", "ok 0"}},
       "a",
       "damaged",
       KeepMode::Install,
       Fault::None,
       KeepOutcome::CheckFailed,
       {Installed("a", "0")},
       {{"a", "ok 0"}},
       {"a 1 check failed"}},
      {"an index that cannot be saved leaves a new package unstored",
       {},
       {},
       "a",
       "ok 1",
       KeepMode::PendingWhenStored,
       Fault::SaveFails,
       KeepOutcome::WriteFailed,
       {},
       {},
       {"a 1 write failed"}},
      {"an index that cannot be saved leaves no pending update",
       {Installed("a", "0")},
       {{"a", "ok 0"}},
       "a",
       "ok 1",
       KeepMode::PendingWhenStored,
       Fault::SaveFails,
       KeepOutcome::WriteFailed,
       {Installed("a", "0")},
       {{"a", "ok 0"}},
       {"a 1 write failed"}},
      {"an index that cannot be saved after an install leaves the package to fetch again",
       {Installed("a", "0")},
       {{"a", "ok 0"}},
       "a",
       "ok 1",
       KeepMode::Install,
       Fault::SaveFails,
       KeepOutcome::WriteFailed,
       {},
       {},
       {"a 1 write failed"}},
      {"a name that leaves the folder is refused",
       {},
       {},
       "../a",
       "ok 1",
       KeepMode::PendingWhenStored,
       Fault::None,
       KeepOutcome::WriteFailed,
       {},
       {},
       {"../a 1 write failed"}},
  };
  // Both ways of keeping must end in the same outcome, entries, files and reports, so each case
  // runs once with each.
  for (const bool fromFile : {false, true}) {
    for (const auto& [what, before, files, name, bytes, mode, fault, outcome, after, left, expectedTold] : cases) {
      SCOPED_TRACE(std::string(what) + (fromFile ? ", from a downloaded file" : ", from bytes"));
      base::RemoveFolder(folder / "packs");
      Put(files);
      told.clear();
      // Set for each case, since the flag belongs to the fixture and would otherwise carry a
      // failure over into the next one.
      indexSaves = fault != Fault::SaveFails;
      net::PackageKeeper keeper(Policy(), before);
      KeepOutcome kept;
      if (fromFile) {
        // A download lands under its pending name, and is kept from there by a rename.
        const std::string downloaded = net::PackageStore::PendingName(name, "1");
        // For "../a" the pending name is "../a_1", which `Put` would write outside the store. The
        // file is left out, and `KeepFile` has to refuse the name itself.
        if (!std::string_view(name).starts_with("..")) Put({{downloaded, bytes}});
        // For a pending update the file already has its final name, "a_1". For an install it moves
        // to "a", and after a failure it has to be gone, as the expected files show.
        kept = keeper.KeepFile(name, "1", downloaded, mode);
      } else {
        kept = keeper.Keep(name, "1", base::AsBytes(bytes), mode);
      }
      EXPECT_EQ(kept, outcome);
      EXPECT_EQ(net::IsKept(kept), outcome == KeepOutcome::Kept || outcome == KeepOutcome::Pending);
      EXPECT_EQ(keeper.Entries(), after);
      EXPECT_EQ(OnDisk(), left);
      EXPECT_EQ(told, expectedTold);
      // `VersionOf` tells the installed version even while another is pending: with 0 stored and 1
      // waiting, it is 0. No case expects more than one entry, so the first is the one asked for.
      EXPECT_EQ(keeper.VersionOf(name), after.empty() ? std::nullopt : after[0].version);
    }
  }
}

TEST_F(PackageKeeperTest, AVersionThatKeepsFailingIsGivenUpWithOneReportUntilItsNextVersion) {
  net::PackageKeeperPolicy policy = Policy();
  policy.failedCheckLimit = 3;
  net::PackageKeeper keeper(std::move(policy), {});
  std::vector<KeepOutcome> outcomes;
  // With a limit of 3, attempts one and two answer `CheckFailed` and the third gives up. Attempts
  // four and five answer `GivenUp` without a report, so `told` holds three lines for five
  // attempts.
  for (int attempt = 0; attempt < 5; ++attempt) outcomes.push_back(keeper.Keep("a", "1", base::AsBytes("damaged")));
  EXPECT_THAT(outcomes, testing::ElementsAre(KeepOutcome::CheckFailed, KeepOutcome::CheckFailed, KeepOutcome::GivenUp,
                                             KeepOutcome::GivenUp, KeepOutcome::GivenUp));
  EXPECT_THAT(told, testing::ElementsAre("a 1 check failed", "a 1 check failed", "a 1 given up"));
  EXPECT_TRUE(keeper.IsGivenUp("a", "1"));
  // Given up, even sound bytes of that version are not taken: the feature stops fetching it.
  EXPECT_EQ(keeper.Keep("a", "1", base::AsBytes("ok")), KeepOutcome::GivenUp);
  EXPECT_EQ(OnDisk(), Files{});

  // The next version starts its own count. A keep that passes does not clear it: a version that reads whole but that
  // its feature rejects each time it is fetched again is given up too.
  EXPECT_FALSE(keeper.IsGivenUp("a", "2"));
  EXPECT_EQ(keeper.Keep("a", "2", base::AsBytes("damaged")), KeepOutcome::CheckFailed);
  EXPECT_EQ(keeper.Keep("a", "2", base::AsBytes("ok 2")), KeepOutcome::Kept);
  // A rejection adds to the same count as a failed check. For version 2 the damaged keep is the
  // first failure, this is the second, and the next `Reject` is the third and gives up. Had a
  // passing keep cleared the count, that one would answer `CheckFailed`.
  EXPECT_EQ(keeper.Reject("a", "2"), KeepOutcome::CheckFailed);
  EXPECT_EQ(keeper.Keep("a", "2", base::AsBytes("ok 2")), KeepOutcome::Kept);
  EXPECT_EQ(keeper.Reject("a", "2"), KeepOutcome::GivenUp);

  // The count belongs to the session: the next start tries again.
  net::PackageKeeper nextStart(Policy(), {});
  // The counts live in the keeper, not in the index or on disk, so a new one knows nothing of
  // them.
  EXPECT_FALSE(nextStart.IsGivenUp("a", "1"));
  EXPECT_EQ(nextStart.Keep("a", "1", base::AsBytes("ok 1")), KeepOutcome::Kept);
}

TEST_F(PackageKeeperTest, APackageThatFailsWhereItIsReadIsForgottenWithItsFiles) {
  Put({{"a", "ok 1"}, {"a_2", "ok 2"}, {"b", "ok"}});
  net::PackageKeeperPolicy policy = Policy();
  policy.checkAtStart = false;
  net::PackageKeeper keeper(std::move(policy), {WithPending(Installed("a", "1"), "2", "a_2"), Installed("b", "1")});
  EXPECT_TRUE(keeper.Verify("a"));
  // Checked once a session: a reader that fails later says so through `Reject`.
  base::WriteFile(folder / "packs/a", "damaged");
  // The file is damaged by now, yet the answer stays true because the earlier pass is remembered
  // and the file is not read again.
  EXPECT_TRUE(keeper.Verify("a"));
  // Rejecting the installed version also drops the update waiting beside it: "a" and "a_2" both
  // go, and the index is saved without the entry.
  EXPECT_EQ(keeper.Reject("a", "1"), KeepOutcome::CheckFailed);
  EXPECT_EQ(keeper.Find("a"), nullptr);
  EXPECT_EQ(savedIndex, (Entries{Installed("b", "1")}));
  EXPECT_EQ(OnDisk(), (Files{{"b", "ok"}}));
  EXPECT_FALSE(keeper.Verify("a"));

  // At the next start a file damaged on the disk fails where it is first read.
  base::WriteFile(folder / "packs/b", "damaged");
  // The first policy was moved into a keeper, so it is built anew before a field is set.
  policy = Policy();
  policy.checkAtStart = false;
  net::PackageKeeper nextStart(std::move(policy), savedIndex);
  // Leaves only what the second keeper reports to be compared.
  told.clear();
  EXPECT_FALSE(nextStart.Verify("b"));
  EXPECT_THAT(told, testing::ElementsAre("b 1 check failed"));
  EXPECT_EQ(OnDisk(), Files{});
  EXPECT_TRUE(savedIndex.empty());

  // What the feature no longer uses goes with its files.
  Put({{"c", "ok"}, {"d", "ok"}, {"d_2", "ok"}});
  net::PackageKeeper unused(Policy(), {Installed("c", "1"), WithPending(Installed("d", "1"), "2", "d_2")});
  // The list names what is still in use: "c" stays, while "d" goes together with its pending
  // "d_2".
  EXPECT_TRUE(unused.ForgetUnused({"c"}));
  EXPECT_TRUE(unused.Forget("c"));
  EXPECT_TRUE(unused.Entries().empty());
  EXPECT_EQ(OnDisk(), Files{});
}

// The same check in two halves, its reading on a worker: the same answers, the same rejection, and a version
// installed while the worker read the one before is checked where the answer is taken.
TEST_F(PackageKeeperTest, AVerifyInTwoHalvesAnswersAsVerifyDoes) {
  Put({{"a", "ok 1"}, {"b", "damaged"}, {"c", "damaged"}});
  net::PackageKeeperPolicy policy = Policy();
  policy.checkAtStart = false;
  net::PackageKeeper keeper(std::move(policy), {Installed("a", "1"), Installed("b", "1"), Installed("c", "1")});

  const net::PackageKeeper::VerifyOrder a = keeper.StartVerify("a");
  const net::PackageKeeper::VerifyOrder b = keeper.StartVerify("b");
  // There is no entry and so nothing to read: the order is done at once, and finishing it answers
  // false without a report.
  const net::PackageKeeper::VerifyOrder missing = keeper.StartVerify("x");
  EXPECT_TRUE(missing.passes.IsDone());
  a.passes.Wait();
  b.passes.Wait();
  EXPECT_TRUE(keeper.FinishVerify(a));
  // The rejection happens here, not on the worker: this call reports the failure and removes the
  // entry and its file.
  EXPECT_FALSE(keeper.FinishVerify(b));
  EXPECT_FALSE(keeper.FinishVerify(missing));
  EXPECT_THAT(told, testing::ElementsAre("b 1 check failed"));
  EXPECT_EQ(keeper.Find("b"), nullptr);
  // "c" is damaged too but still there, because nobody has asked for it yet.
  EXPECT_EQ(OnDisk(), (Files{{"a", "ok 1"}, {"c", "damaged"}}));
  // Once passed, the answer is known without reading again.
  base::WriteFile(folder / "packs/a", "damaged");
  const net::PackageKeeper::VerifyOrder again = keeper.StartVerify("a");
  EXPECT_TRUE(again.passes.IsDone());
  EXPECT_TRUE(keeper.FinishVerify(again));

  // Version 1 of c fails on the worker while version 2, which passes, is installed over it.
  const net::PackageKeeper::VerifyOrder c = keeper.StartVerify("c");
  // Waiting before the install makes sure the worker has read the damaged version 1. Otherwise it
  // might read the new bytes, and the test would prove nothing.
  c.passes.Wait();
  // `Install` puts version 2 in place at once. As a pending update it would leave version 1 as the
  // one the order is about.
  EXPECT_EQ(keeper.Keep("c", "2", base::AsBytes("ok 2"), KeepMode::Install), KeepOutcome::Kept);
  told.clear();
  // The order still carries a failed answer. Taking it for the current entry would reject version
  // 2, whose bytes pass.
  EXPECT_TRUE(keeper.FinishVerify(c)) << "the answer about version 1 is not taken for version 2";
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(keeper.VersionOf("c"), "2");
}

}  // namespace
}  // namespace tessaly::test
