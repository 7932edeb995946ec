/*
 * Keeps a list of package entries in step with the files of one store folder. New bytes or a
 * downloaded file are first checked under a staging, pending or download name, then renamed into
 * place or recorded as pending, and the index is saved after that. At start, Upkeep applies
 * pending updates, forgets entries whose file is gone or fails, and removes unnamed files last.
 * Failed checks are counted by name and version, and at the policy's limit that version is
 * refused. _passed spares a second check within the session, _passedBefore one in a later session.
 */
#include "net/packages/package_keeper.h"

#include <algorithm>
#include <utility>

namespace tessaly::net {
namespace {

// The line break keeps the two parts apart: "a" with "bc" and "ab" with "c" would both give "abc"
// if simply joined.
std::string VersionKey(std::string_view name, std::string_view version) {
  std::string key(name);
  key.append(1, '\n').append(version);
  return key;
}

/// The name under which bytes to be installed are written and checked: never a pending name, which has "_" and the
/// version after the installed name.
std::string StagingName(std::string_view name) {
  return std::string(name) + ".keeping";
}

}  // namespace

// _files reads the member _policy, not the parameter, which has been moved from by then. This
// relies on _policy being declared before _files in the class.
PackageKeeper::PackageKeeper(PackageKeeperPolicy policy, std::vector<PackageEntry> entries)
    : _policy(std::move(policy)), _files(_policy.store), _entries(std::move(entries)) {
  if (_policy.passedChecksFile.empty()) return;
  if (const auto notes = _files.PathOf(_policy.passedChecksFile)) _passedBefore = PassedChecks(*notes);
}

// The pointer leads into _entries, so adding, erasing or restoring entries may leave it dangling;
// look the name up again after such a change.
const PackageEntry* PackageKeeper::Find(std::string_view name) const {
  const auto found = std::ranges::find(_entries, name, &PackageEntry::name);
  return found == _entries.end() ? nullptr : &*found;
}

PackageEntry* PackageKeeper::FindEntry(std::string_view name) {
  return const_cast<PackageEntry*>(std::as_const(*this).Find(name));
}

const PackageEntry* PackageKeeper::Stored(std::string_view name) const {
  const PackageEntry* entry = Find(name);
  // The disk is asked at each call, so a file that vanished during the session no longer counts as
  // stored, and neither does an entry with only a pending version.
  return entry && entry->version && _files.Exists(name) ? entry : nullptr;
}

std::optional<std::string> PackageKeeper::VersionOf(std::string_view name) const {
  const PackageEntry* entry = Stored(name);
  return entry ? entry->version : std::nullopt;
}

bool PackageKeeper::IsGivenUp(std::string_view name, std::string_view version) const {
  // A limit of zero or less means that no version is ever given up.
  if (_policy.failedCheckLimit <= 0) return false;
  const std::string key = VersionKey(name, version);
  const auto found = std::ranges::find(_failures, key, &std::pair<std::string, int>::first);
  return found != _failures.end() && found->second >= _policy.failedCheckLimit;
}

bool PackageKeeper::Passes(const std::string& file, const PackageEntry& entry) {
  if (!_policy.check) return true;
  const auto path = _files.PathOf(file);
  if (!path) return false;
  const std::string key = VersionKey(entry.name, entry.version.value_or(""));
  // The notes are asked before the policy's check, which may have to read the whole file.
  if (_passedBefore.StillPasses(key, *path)) return true;
  if (!_policy.check(*path, entry)) return false;
  // The key noted here may be missing from VersionKeys(), since KeepStaged checks a file before
  // its entry is recorded and ApplyPending clears the pending version first.
  _passedBefore.NotePassed(key, *path, VersionKeys());
  return true;
}

std::set<std::string> PackageKeeper::VersionKeys() const {
  std::set<std::string> keys;
  for (const PackageEntry& entry : _entries) {
    if (entry.version) keys.insert(VersionKey(entry.name, *entry.version));
    if (entry.pendingVersion) keys.insert(VersionKey(entry.name, *entry.pendingVersion));
  }
  return keys;
}

bool PackageKeeper::Save() const {
  // Without a save function the index counts as saved, so callers do not roll back.
  return !_policy.saveIndex || _policy.saveIndex(_entries);
}

void PackageKeeper::Report(const PackageEntry& entry, KeepOutcome outcome) const {
  if (_policy.onFailure) _policy.onFailure(entry, outcome);
}

// With a limit of 3, the first two failures return CheckFailed, the third returns GivenUp with its
// report, and a fourth returns GivenUp before the count or the report is touched. Call it while
// the entry still has its version, because the key is made from it.
KeepOutcome PackageKeeper::CountFailure(const PackageEntry& entry) {
  const std::string version = entry.version.value_or("");
  const std::string key = VersionKey(entry.name, version);
  _passed.erase(key);
  auto found = std::ranges::find(_failures, key, &std::pair<std::string, int>::first);
  if (found == _failures.end()) found = _failures.insert(_failures.end(), {key, 0});
  // Past the limit nothing more is told: the version was given up with its one report.
  if (_policy.failedCheckLimit > 0 && found->second >= _policy.failedCheckLimit) return KeepOutcome::GivenUp;
  ++found->second;
  const KeepOutcome outcome = IsGivenUp(entry.name, version) ? KeepOutcome::GivenUp : KeepOutcome::CheckFailed;
  Report(entry, outcome);
  return outcome;
}

void PackageKeeper::Drop(std::string_view name) {
  const auto found = std::ranges::find(_entries, name, &PackageEntry::name);
  if (found == _entries.end()) return;
  // The files go first, because their names are read from the entry that is erased below.
  _files.Remove(found->name);
  if (found->pendingVersion) _files.Remove(found->pendingFile);
  if (found->version) _passed.erase(VersionKey(found->name, *found->version));
  _entries.erase(found);
}

bool PackageKeeper::ApplyPending() {
  bool changed = false;
  for (PackageEntry& entry : _entries) {
    if (!entry.pendingVersion) continue;
    changed = true;
    // The pending version stands here as the version, so that the check and the failure count are
    // keyed by the update and not by what is installed.
    const PackageEntry update{entry.name, entry.pendingVersion, std::nullopt, {}};
    // The entry lets go of its pending file before the outcome is known, so every way out of this
    // loop step leaves no pending mark behind.
    const std::string pending = std::exchange(entry.pendingFile, {});
    entry.pendingVersion.reset();
    if (!_files.Exists(pending)) continue;
    if (_policy.checkAtStart && !Passes(pending, update)) {
      // A damaged update must not take the place of an installed version that may still read.
      _files.Remove(pending);
      std::ignore = CountFailure(update);
      continue;
    }
    // A move that fails leaves the pending file to the stray files' removal, and the installed version in use.
    if (!_files.Apply(pending, entry.name)) continue;
    if (entry.version) _passed.erase(VersionKey(entry.name, *entry.version));
    entry.version = update.version;
    // Spares Upkeep a second check of the same file in its own loop.
    if (_policy.checkAtStart) _passed.insert(VersionKey(entry.name, *entry.version));
  }
  // An entry that had only a pending version is left with neither when that update is missing,
  // fails or cannot be moved.
  std::erase_if(_entries, [](const PackageEntry& entry) { return !entry.version && !entry.pendingVersion; });
  return !changed || Save();
}

bool PackageKeeper::Upkeep() {
  // This comes first so that the loop below sees the versions that were just installed.
  bool isSaved = ApplyPending();
  bool changed = false;
  for (PackageEntry& entry : _entries) {
    if (!entry.version) continue;
    if (!_files.Exists(entry.name)) {
      entry.version.reset();
      changed = true;
      continue;
    }
    // With checkAtStart off, a stored file only has to exist here.
    if (!_policy.checkAtStart || _passed.contains(VersionKey(entry.name, *entry.version))) continue;
    if (Passes(entry.name, entry)) {
      _passed.insert(VersionKey(entry.name, *entry.version));
      continue;
    }
    _files.Remove(entry.name);
    std::ignore = CountFailure(entry);
    entry.version.reset();
    changed = true;
  }
  const auto dropped =
      std::erase_if(_entries, [](const PackageEntry& entry) { return !entry.version && !entry.pendingVersion; });
  // Save() stands first so that it runs even when ApplyPending could not save; the earlier failure
  // still makes the result false.
  if (changed || dropped != 0) isSaved = Save() && isSaved;
  // Last, because pending files whose move failed lose their name only in the steps above.
  RemoveStrayFiles();
  return isSaved;
}

void PackageKeeper::RemoveStrayFiles() {
  std::vector<std::string> named;
  // No entry names the notes file, so without this line the cleaning would delete it. A download
  // in progress has no such protection and would be removed.
  if (!_policy.passedChecksFile.empty()) named.push_back(_policy.passedChecksFile);
  for (const PackageEntry& entry : _entries) {
    if (entry.version) named.push_back(entry.name);
    if (entry.pendingVersion) named.push_back(entry.pendingFile);
  }
  if (_policy.cleanedFolders.empty()) return _files.RemoveUnnamed(named);
  for (const std::string& folder : _policy.cleanedFolders) _files.RemoveUnnamed(named, folder);
}

bool PackageKeeper::Verify(std::string_view name) {
  const PackageEntry* entry = Stored(name);
  if (!entry) return false;
  const std::string key = VersionKey(name, *entry->version);
  if (_passed.contains(key)) return true;
  if (Passes(entry->name, *entry)) {
    _passed.insert(key);
    return true;
  }
  // Reject erases the entry, so the pointer must not be used after this call.
  std::ignore = Reject(name, *entry->version);
  return false;
}

PackageKeeper::VerifyOrder PackageKeeper::StartVerify(std::string_view name) const {
  VerifyOrder order{.name = std::string(name), .key = {}, .passes = {}};
  // Wraps an answer that needs no worker in a finished task, so the caller handles both cases
  // alike.
  const auto known = [&order](bool passes) {
    base::TaskSource<bool> answer;
    answer.SetResult(passes);
    order.passes = answer.GetTask();
    return order;
  };
  const PackageEntry* entry = Stored(name);
  if (!entry) return known(false);
  // Until here the key is empty, which no real key can be, since VersionKey always puts in a line
  // break. A package installed after an order without a key is therefore checked afresh by
  // FinishVerify.
  order.key = VersionKey(name, *entry->version);
  if (_passed.contains(order.key) || !_policy.check) return known(true);
  const std::optional<std::filesystem::path> path = _files.PathOf(entry->name);
  if (!path) return known(false);
  // The check, path and entry are copied, because _entries may change while the worker runs. The
  // worker calls the policy's check directly and does not touch _passed or _passedBefore.
  order.passes =
      base::RunTask([check = _policy.check, file = *path, checked = *entry] { return check(file, checked); });
  return order;
}

bool PackageKeeper::FinishVerify(const VerifyOrder& order) {
  const PackageEntry* entry = Stored(order.name);
  if (!entry) return false;
  const std::string key = VersionKey(order.name, *entry->version);
  // If version "1" was being checked and "2" is installed by now, the worker's answer is about
  // other bytes and is not used.
  if (key != order.key) return Verify(order.name);
  // Another call may have proved this version in the meantime; then the task's answer is not
  // needed.
  if (_passed.contains(key)) return true;
  bool passes = false;
  try {
    passes = order.passes.Get();
  } catch (const std::exception&) {
    // A check that could not finish leaves the file as unproven as one that failed.
  }
  if (passes) {
    _passed.insert(key);
    return true;
  }
  std::ignore = Reject(order.name, *entry->version);
  return false;
}

KeepOutcome PackageKeeper::Keep(std::string_view name, std::string_view version, base::ByteView bytes, KeepMode mode) {
  const PackageEntry kept{std::string(name), std::string(version), std::nullopt, {}};
  if (IsGivenUp(name, version)) return KeepOutcome::GivenUp;
  // PendingWhenStored has an effect only when an installed file exists; a first download is
  // installed at once.
  const bool asPending = mode == KeepMode::PendingWhenStored && Stored(name);
  std::optional<std::string> staged;
  if (asPending) {
    staged = _files.WritePending(name, version, bytes);
  } else if (_files.Write(StagingName(name), bytes)) {
    // The bytes wait under the staging name, so a failed check leaves the installed file
    // untouched.
    staged = StagingName(name);
  }
  if (!staged) {
    Report(kept, KeepOutcome::WriteFailed);
    return KeepOutcome::WriteFailed;
  }
  return KeepStaged(name, version, *staged, asPending);
}

KeepOutcome PackageKeeper::KeepFile(std::string_view name, std::string_view version, std::string_view downloaded,
                                    KeepMode mode) {
  const PackageEntry kept{std::string(name), std::string(version), std::nullopt, {}};
  if (IsGivenUp(name, version)) {
    // The caller hands the file over, so it is removed here too, although it was never checked.
    _files.Remove(downloaded);
    return KeepOutcome::GivenUp;
  }
  if (!_files.Exists(downloaded)) {
    Report(kept, KeepOutcome::WriteFailed);
    return KeepOutcome::WriteFailed;
  }
  return KeepStaged(name, version, std::string(downloaded), mode == KeepMode::PendingWhenStored && Stored(name));
}

KeepOutcome PackageKeeper::KeepStaged(std::string_view name, std::string_view version, const std::string& staged,
                                      bool asPending) {
  const PackageEntry kept{std::string(name), std::string(version), std::nullopt, {}};
  // The check comes before any change to the index, so a failure only has to remove the staged
  // file.
  if (!Passes(staged, kept)) {
    _files.Remove(staged);
    return CountFailure(kept);
  }
  // A keep that passes leaves the version's count as it is: a package that reads whole yet fails its feature's
  // validation each time it is read would otherwise be fetched again for ever.
  const std::string key = VersionKey(name, version);

  // A full copy, to put the index back when the move or the save fails. Restoring it makes the
  // pointer below invalid.
  const std::vector<PackageEntry> before = _entries;
  PackageEntry* entry = FindEntry(name);
  if (!entry) entry = &_entries.emplace_back(PackageEntry{std::string(name), std::nullopt, std::nullopt, {}});
  // The file that this keep leaves without a name once the index is saved.
  std::optional<std::string> replaced;
  // With "a_1" pending and "a_2" newly staged, "a_1" is replaced. If both have the same name, the
  // file already holds the new bytes and must stay.
  if (entry->pendingVersion && entry->pendingFile != staged) replaced = entry->pendingFile;
  if (asPending) {
    entry->pendingVersion = std::string(version);
    entry->pendingFile = staged;
  } else {
    if (!_files.Apply(staged, name)) {
      _files.Remove(staged);
      _entries = before;
      Report(kept, KeepOutcome::WriteFailed);
      return KeepOutcome::WriteFailed;
    }
    if (entry->version) _passed.erase(VersionKey(name, *entry->version));
    entry->version = std::string(version);
    entry->pendingVersion.reset();
    entry->pendingFile.clear();
  }
  if (!Save()) {
    // The saved index still names what was there before; in this session the package reads as the disk now holds it.
    _entries = before;
    if (asPending) {
      _files.Remove(staged);
    } else {
      // The rename has already overwritten the old version, so the restored entry would name bytes
      // that are no longer there. The file goes and the version is cleared; the entry survives
      // only if it has a pending update.
      _files.Remove(name);
      if (PackageEntry* previous = FindEntry(name)) previous->version.reset();
      std::erase_if(_entries, [&](const PackageEntry& each) { return each.name == name && !each.pendingVersion; });
    }
    Report(kept, KeepOutcome::WriteFailed);
    return KeepOutcome::WriteFailed;
  }
  // Not before the save: until then the saved index may still name this file.
  if (replaced) _files.Remove(*replaced);
  // A pending file is not noted, as _passed speaks of installed files.
  if (!asPending) _passed.insert(key);
  return asPending ? KeepOutcome::Pending : KeepOutcome::Kept;
}

KeepOutcome PackageKeeper::Reject(std::string_view name, std::string_view version) {
  // Copied before anything is removed: Verify passes a view of the entry's own version, which Drop
  // destroys, and CountFailure still needs the text.
  PackageEntry rejected{std::string(name), std::string(version), std::nullopt, {}};
  if (PackageEntry* entry = FindEntry(name)) {
    // Rejecting the installed version takes a pending update with it. A version that matches
    // neither leaves the entry alone but is still counted.
    if (entry->version == version) {
      Drop(name);
    } else if (entry->pendingVersion == version) {
      _files.Remove(entry->pendingFile);
      entry->pendingVersion.reset();
      entry->pendingFile.clear();
      if (!entry->version) std::erase_if(_entries, [&](const PackageEntry& each) { return each.name == name; });
    }
    // What a failed save leaves named is checked again at the next start.
    std::ignore = Save();
  }
  return CountFailure(rejected);
}

bool PackageKeeper::Forget(std::string_view name) {
  if (!Find(name)) return true;
  Drop(name);
  return Save();
}

bool PackageKeeper::ForgetUnused(const std::vector<std::string>& used) {
  // The names are copied out first, since Drop erases from _entries and would break a loop over
  // it. One save then covers all the removals.
  std::vector<std::string> unused;
  for (const PackageEntry& entry : _entries) {
    if (std::ranges::find(used, entry.name) == used.end()) unused.push_back(entry.name);
  }
  if (unused.empty()) return true;
  for (const std::string& name : unused) Drop(name);
  return Save();
}

}  // namespace tessaly::net
