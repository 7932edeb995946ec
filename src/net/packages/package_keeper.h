#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/tasks.h"
#include "net/packages/package_store.h"
#include "net/packages/passed_checks.h"

namespace tessaly::net {

/// One package of a feature as the kit keeps it. A feature's own stored index maps to these and back; the kit never
/// stores them itself, so no feature's record changes its form.
struct PackageEntry {
  /// The installed file's name in the folder, which is also the entry's key.
  std::string name;
  /// The installed version; none while only a pending version is kept.
  std::optional<std::string> version;
  /// A newer version kept beside the installed file until the next start's upkeep moves it into place.
  std::optional<std::string> pendingVersion;
  /// The pending file's name in the folder: the feature's own naming of it, kept as its record has it.
  std::string pendingFile;

  bool operator==(const PackageEntry&) const = default;
};

/// Why a package could not be kept, or that it was.
enum class KeepOutcome {
  /// Installed, and announced to whoever waits for it.
  Kept,
  /// Written beside the installed version, which stays in use until the next start.
  Pending,
  /// The disk or the index's save refused it: reported, not announced, and fetched again on the retry schedule.
  WriteFailed,
  /// The bytes fail the feature's check: reported, forgotten, their files removed, and fetched again.
  CheckFailed,
  /// The same version failed its check as often in a row as the policy allows: left until its next version, with one
  /// report.
  GivenUp,
};

/// Where a package that is already stored goes.
enum class KeepMode {
  /// Beside the installed file, as a pending update, while the installed version stays in use.
  PendingWhenStored,
  /// Over the installed file at once.
  Install,
};

/// True for the outcomes after which the package may be announced.
inline bool IsKept(KeepOutcome outcome) {
  return outcome == KeepOutcome::Kept || outcome == KeepOutcome::Pending;
}

/// What a feature says about how its packages are kept: its folder, its check and its limit, as data.
struct PackageKeeperPolicy {
  PackageStorePolicy store;
  /// The feature's whole check of a stored file: everything that its screens will read of it. Never throws. With
  /// `passedChecksFile`, its answer depends on nothing but the file's bytes, the entry's name and the program.
  std::function<bool(const std::filesystem::path& file, const PackageEntry& entry)> check;
  /// Saves the feature's index after a change, mapped from `Entries()`; false when the save failed.
  std::function<bool(const std::vector<PackageEntry>& entries)> saveIndex;
  /// Failed checks of one version in a row, in one session, after which it is left until its next version.
  int failedCheckLimit = 3;
  /// Told once when a version is given up, and of every failed check and failed keep before that.
  std::function<void(const PackageEntry& entry, KeepOutcome outcome)> onFailure;
  /// The folders, under the store's, whose files the upkeep removes when no entry names them; none for all of it.
  std::vector<std::string> cleanedFolders;
  /// Whether the upkeep checks what it installs and what is stored. Off, a stored file is checked where the feature
  /// first reads it (`Verify`), and a pending update was checked when it was kept.
  bool checkAtStart = true;
  /// The file, under the store's folder, that notes the files which passed the check (`PassedChecks`), so that a later
  /// start reads a stored file rather than check it again; empty to check in full each time, as a check must that
  /// also gathers what the screens will read.
  std::string passedChecksFile;
};

/// The packages of one feature: its index, its files through a `PackageStore`, and their upkeep. One rule for every
/// feature: a package that fails its check at download, install or validation is forgotten with its files and fetched
/// again; a failed keep is reported and never announced; files that no entry names go at start.
class PackageKeeper {
 public:
  PackageKeeper(PackageKeeperPolicy policy, std::vector<PackageEntry> entries);

  const std::vector<PackageEntry>& Entries() const { return _entries; }
  PackageStore& Files() { return _files; }
  const PackageStore& Files() const { return _files; }

  /// At start, while nothing downloads: applies the pending updates that pass the check, forgets the entries whose file
  /// is gone or fails the check, and removes the files that no entry names and the half-written ones. False when the
  /// index's save failed.
  [[nodiscard]] bool Upkeep();
  /// The first of the upkeep's steps alone: every pending update moved over its installed file, or dropped with its
  /// file when it fails the check or the move fails.
  [[nodiscard]] bool ApplyPending();
  /// The upkeep's last step alone: removes the files that no entry names, in the policy's folders.
  void RemoveStrayFiles();

  /// The entry of that name, with or without its files.
  const PackageEntry* Find(std::string_view name) const;
  /// The entry whose installed file exists.
  const PackageEntry* Stored(std::string_view name) const;
  std::optional<std::string> VersionOf(std::string_view name) const;
  bool IsGivenUp(std::string_view name, std::string_view version) const;
  /// Whether the stored file passes the check, checked once a session and version: one that fails is rejected as by
  /// `Reject`. False for a package that is not stored.
  [[nodiscard]] bool Verify(std::string_view name);

  /// `Verify` in two halves, for a check that may take longer than a frame and is safe off the main thread: the check
  /// of the stored file runs on a worker, and `FinishVerify`, called once `passes` is done, records its answer.
  struct VerifyOrder {
    std::string name;
    /// The name and version that were checked; empty when nothing was stored.
    std::string key;
    /// Done at once when the answer is known already.
    base::Task<bool> passes;
  };
  VerifyOrder StartVerify(std::string_view name) const;
  /// What `Verify` would have answered. A version installed since the start is checked here and now.
  [[nodiscard]] bool FinishVerify(const VerifyOrder& order);

  /// Checks and keeps downloaded bytes: installed when the package is not stored, pending beside it when it is, or
  /// installed over it with `KeepMode::Install`.
  [[nodiscard]] KeepOutcome Keep(std::string_view name, std::string_view version, base::ByteView bytes,
                                 KeepMode mode = KeepMode::PendingWhenStored);
  /// The same for a file already downloaded into the folder under `downloaded`, kept by a rename, never read back and
  /// written again. Kept pending, the file stays under that name. A file that is not kept is removed.
  [[nodiscard]] KeepOutcome KeepFile(std::string_view name, std::string_view version, std::string_view downloaded,
                                     KeepMode mode = KeepMode::PendingWhenStored);
  /// A kept package that failed its feature's validation when it was read: forgotten, its files removed, and counted
  /// toward the limit. The outcome says whether it may be fetched again.
  [[nodiscard]] KeepOutcome Reject(std::string_view name, std::string_view version);

  /// Forgets the entry and removes its files, installed and pending.
  [[nodiscard]] bool Forget(std::string_view name);
  /// Forgets every entry whose name is not in `used`.
  [[nodiscard]] bool ForgetUnused(const std::vector<std::string>& used);

 private:
  PackageEntry* FindEntry(std::string_view name);
  /// Whether the file passes the check as `entry`: at once when its bytes are those that passed before.
  bool Passes(const std::string& file, const PackageEntry& entry);
  /// The name and version of every installed and pending version that the index holds.
  std::set<std::string> VersionKeys() const;
  bool Save() const;
  void Report(const PackageEntry& entry, KeepOutcome outcome) const;
  /// Counts a failed check of that version, and says whether it may be fetched again.
  KeepOutcome CountFailure(const PackageEntry& entry);
  KeepOutcome KeepStaged(std::string_view name, std::string_view version, const std::string& staged, bool asPending);
  /// Removes the entry's files and the entry; the index is not saved.
  void Drop(std::string_view name);

  PackageKeeperPolicy _policy;
  PackageStore _files;
  std::vector<PackageEntry> _entries;
  /// By name and version, the failed checks in a row of this session.
  std::vector<std::pair<std::string, int>> _failures;
  /// By name and version, the installed files that passed the check in this session.
  std::set<std::string> _passed;
  /// By name and version, the bytes that passed the check in this session or before.
  PassedChecks _passedBefore;
};

}  // namespace tessaly::net
