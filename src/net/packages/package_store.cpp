/*
 * Reads and changes the files of one folder by name, turning each name into a path through
 * base::SafePath before the disk is touched. Exceptions from writing, renaming, removing and
 * listing are caught, handed to the policy's onFailure and turned into a plain result. An update
 * is written by WritePending under a name made from package and version, and Apply later renames
 * it over the installed file. RemoveUnnamed deletes whatever the caller's list does not name, so
 * that list must be complete.
 */
#include "net/packages/package_store.h"

#include <algorithm>
#include <set>

#include "base/errors.h"
#include "base/files.h"
#include "base/safe_path.h"

namespace tessaly::net {

PackageStore::PackageStore(PackageStorePolicy policy) : _policy(std::move(policy)) {}

std::optional<std::filesystem::path> PackageStore::PathOf(std::string_view name) const {
  return base::SafePath(_policy.folder, name);
}

// A refused name simply counts as missing, with no report.
bool PackageStore::Exists(std::string_view name) const {
  const auto path = PathOf(name);
  return path && base::FileExists(*path);
}

// Unlike PathOf, this reports a refused name, under the step that asked for it.
std::optional<std::filesystem::path> PackageStore::Checked(std::string_view name, StoreStep step) const {
  auto path = PathOf(name);
  if (!path) Report(step, std::string(name), base::ArgumentError("Refused package name: " + std::string(name)));
  return path;
}

void PackageStore::Report(StoreStep step, const std::string& shown, const std::exception& error) const {
  if (_policy.onFailure) _policy.onFailure(step, shown, error);
}

bool PackageStore::WriteAs(std::string_view name, base::ByteView bytes, StoreStep step) {
  const auto path = Checked(name, step);
  if (!path) return false;
  try {
    base::ReplaceFile(*path, bytes);
  } catch (const std::exception& error) {
    // A failed write is reported with its full path, a refused name only as it was given, since it
    // has no path.
    Report(step, path->string(), error);
    return false;
  }
  return true;
}

bool PackageStore::Write(std::string_view name, base::ByteView bytes) {
  return WriteAs(name, bytes, StoreStep::Write);
}

std::optional<std::string> PackageStore::WritePending(std::string_view name, std::string_view version,
                                                      base::ByteView bytes) {
  // Name "maps" with version "1:2" gives "maps_1_2".
  std::string pending = PendingName(name, version);
  // Beside its file, never in a folder of its own: a version that names folders is refused like a name that leaves.
  if (version.find('/') != std::string_view::npos) {
    Report(StoreStep::WritePending, pending, base::ArgumentError("Refused package version: " + std::string(version)));
    return std::nullopt;
  }
  if (!WriteAs(pending, bytes, StoreStep::WritePending)) return std::nullopt;
  return pending;
}

bool PackageStore::Apply(std::string_view pending, std::string_view installed) {
  const auto from = Checked(pending, StoreStep::Apply);
  if (!from) return false;
  const auto to = Checked(installed, StoreStep::Apply);
  // A missing pending file returns false without a report; only a refused name or a failed move is
  // told.
  if (!to || !base::FileExists(*from)) return false;
  try {
    // A rename replaces the installed file whole at one moment: a kill leaves the old version or the new one.
    base::CreateFolders(to->parent_path());
    base::Rename(*from, *to);
  } catch (const std::exception& error) {
    Report(StoreStep::Apply, from->string(), error);
    return false;
  }
  return true;
}

// A failure is reported but not returned, so callers go on as if the file were gone.
void PackageStore::Remove(std::string_view name) {
  const auto path = PathOf(name);
  if (!path) return;
  try {
    base::RemoveFile(*path);
  } catch (const std::exception& error) {
    Report(StoreStep::Delete, path->string(), error);
  }
}

void PackageStore::RemoveUnnamed(const std::vector<std::string>& named, std::string_view within) {
  std::set<std::filesystem::path> known;
  for (const std::string& name : named) {
    // A refused name has no path and so protects nothing.
    if (auto path = PathOf(name)) known.insert(*path);
  }
  const std::optional<std::filesystem::path> folder = within.empty() ? _policy.folder : PathOf(within);
  // A refused folder ends the call; it must not fall back to cleaning the whole store.
  if (!folder) return;
  try {
    // A store that has not been written to may have no folder yet, which is no failure.
    if (!base::FolderExists(*folder)) return;
    for (const base::Path& file : base::ListFiles(*folder, base::Depth::Recursive)) {
      if (known.contains(file)) continue;
      try {
        // Each file has its own try, so one that cannot be removed does not keep the rest from
        // going.
        base::RemoveFile(file);
      } catch (const std::exception& error) {
        Report(StoreStep::Delete, file.string(), error);
      }
    }
  } catch (const std::exception& error) {
    Report(StoreStep::Clean, folder->string(), error);
  }
}

std::string PackageStore::PendingName(std::string_view name, std::string_view version) {
  std::string normalized(version);
  // Windows file names cannot hold a colon. A slash is left as it is here, and WritePending
  // refuses it.
  std::ranges::replace(normalized, ':', '_');
  return std::string(name) + "_" + normalized;
}

}  // namespace tessaly::net
