/*
 * Maps keys to files in one directory and hands the content to the derived class through
 * `StoreFile` and `LoadFile`. For a key leading outside the directory, `Store` and `Delete` raise,
 * while `HasKey` and `Load` treat it as absent.
 */
#include "storage/providers/path_data_provider.h"

#include <cerrno>

#include "base/files.h"
#include "storage/require_safe_path.h"

namespace tessaly::storage {

// The extension is given without its dot: "sav" makes the key "slot" the file "slot.sav".
KeyFileDataProvider::KeyFileDataProvider(base::Path prepath, std::string_view extension)
    : _prepath(std::move(prepath)), _suffix(extension.empty() ? "" : "." + std::string(extension)) {
  if (_prepath.empty()) throw base::ArgumentError("prepath");
}

void KeyFileDataProvider::Delete(std::string_view key) {
  base::RemoveFile(RequireSafePath(_prepath, FileNameOf(key)));
}

void KeyFileDataProvider::DeleteAll() {
  for (const base::Path& file : base::ListFiles(_prepath)) base::RemoveFile(file);
}

bool KeyFileDataProvider::HasKey(std::string_view key) const {
  const auto path = base::SafePath(_prepath, FileNameOf(key));
  return path && base::FileExists(*path);
}

void KeyFileDataProvider::Store(std::string_view key, const core::DataSlot& value) {
  StoreFile(RequireSafePath(_prepath, FileNameOf(key)), value);
}

void KeyFileDataProvider::Load(std::string_view key, core::DataSlot& value) {
  // With an extension, the empty key would otherwise name a file such as ".sav".
  if (key.empty()) return;
  if (const auto path = base::SafePath(_prepath, FileNameOf(key))) LoadFile(*path, value);
}

void KeyFileDataProvider::WriteWhole(const base::Path& path, base::ByteView bytes) {
  // A bare file name has no parent path and counts as having a folder, the current one.
  const bool hasFolder = !path.has_parent_path() || base::FolderExists(path.parent_path());
  if (!hasFolder || !path.has_filename()) throw base::FileError("create", path, ENOENT);
  base::ReplaceFile(path, bytes);
}

}  // namespace tessaly::storage
