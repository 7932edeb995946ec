#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace tessaly::net {

/// The file operation that the disk refused.
enum class StoreStep { Write, WritePending, Apply, Delete, Clean };

/// What a feature says about where its packages lie and how it hears of a disk failure. The index that names them (its
/// key, its format) stays the feature's own record.
struct PackageStorePolicy {
  std::filesystem::path folder;
  /// Told of every failure with the path concerned, or the name itself when it was refused; the operation then answers
  /// false or goes on with the next file.
  std::function<void(StoreStep, const std::string& shown, const std::exception&)> onFailure;
};

/// The package files of one feature in one folder, named by the feature's index. A name becomes a path only through
/// the safe-path function; nothing here throws for the disk.
class PackageStore {
 public:
  explicit PackageStore(PackageStorePolicy policy);

  const std::filesystem::path& Folder() const { return _policy.folder; }
  /// None for a name that would leave the folder.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;
  bool Exists(std::string_view name) const;
  /// The index's entry of `name` when the index has one and its file exists: a name's stored version.
  template <typename Index>
  const typename Index::mapped_type* Stored(const Index& index, const std::string& name) const {
    const auto found = index.find(name);
    return found != index.end() && Exists(name) ? &found->second : nullptr;
  }

  /// Writes through a temporary file beside it, so that a kill leaves the old file or the new one.
  bool Write(std::string_view name, base::ByteView bytes);
  /// Writes a newer version beside the installed file, under `PendingName`; that name, or none when it was not written
  /// (a version with a "/" included).
  std::optional<std::string> WritePending(std::string_view name, std::string_view version, base::ByteView bytes);
  /// Moves a pending update over its installed file, which is replaced at one moment. False, with both left, when the
  /// pending file is missing or the move fails.
  bool Apply(std::string_view pending, std::string_view installed);
  /// A refused name has no file here to remove, and is passed over.
  void Remove(std::string_view name);
  /// Deletes every file under the folder that `named` does not name: what a kill between a write and the index's save
  /// left, and half-written temporary files. Only at start, while nothing downloads. With `within`, only the files
  /// under that folder of the store's folder.
  void RemoveUnnamed(const std::vector<std::string>& named, std::string_view within = {});

  /// A pending update's name beside its installed file: the name, "_", and the version with every ":" made "_".
  static std::string PendingName(std::string_view name, std::string_view version);

 private:
  std::optional<std::filesystem::path> Checked(std::string_view name, StoreStep step) const;
  bool WriteAs(std::string_view name, base::ByteView bytes, StoreStep step);
  void Report(StoreStep step, const std::string& shown, const std::exception& error) const;

  PackageStorePolicy _policy;
};

}  // namespace tessaly::net
