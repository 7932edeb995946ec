#pragma once

#include <filesystem>

#include "core/data/data_provider.h"

namespace tessaly::storage {

/// A key/value store of files, which can also be pointed at any file.
class IPathDataProvider : public core::IDataProvider {
 public:
  template <class T>
  void SetValueByFullPath(const std::filesystem::path& fullPath, T value) {
    StoreFile(fullPath, core::TypedSlot<T>(value));
  }

  template <class T>
  T GetValueByFullPath(const std::filesystem::path& fullPath, T defaultValue = {}) {
    core::TypedSlot<T> slot(defaultValue);
    LoadFile(fullPath, slot);
    return defaultValue;
  }

 protected:
  virtual void StoreFile(const std::filesystem::path& fullPath, const core::DataSlot& value) = 0;
  /// Leaves `value` alone when there is nothing to read.
  virtual void LoadFile(const std::filesystem::path& fullPath, core::DataSlot& value) = 0;
};

/// One file a key, inside one directory. A key that would leave it has no value, and writing or deleting it fails as a
/// file error does.
class KeyFileDataProvider : public base::Object, public IPathDataProvider {
 public:
  void Delete(std::string_view key) override;
  /// Deletes the files directly inside the directory; subdirectories stay.
  void DeleteAll() override;
  bool HasKey(std::string_view key) const override;
  /// Every write goes to its file at once.
  void ForceSave() override {}

 protected:
  KeyFileDataProvider(std::filesystem::path prepath, std::string_view extension);

  void Store(std::string_view key, const core::DataSlot& value) override;
  void Load(std::string_view key, core::DataSlot& value) override;

  /// Replaces the file in one step. Its directory must exist.
  static void WriteWhole(const std::filesystem::path& path, base::ByteView bytes);

 private:
  std::string FileNameOf(std::string_view key) const { return std::string(key) + _suffix; }

  std::filesystem::path _prepath;
  std::string _suffix;
};

}  // namespace tessaly::storage
