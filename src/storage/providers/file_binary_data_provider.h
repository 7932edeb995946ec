#pragma once

#include <filesystem>

#include "base/bytes.h"

namespace tessaly::storage {

enum class FileDataType { GameSave, GameContent, OpsSave, OpsContent };

/// Raw bytes by key. The three operations answer false for any failure.
class IBinaryDataProvider {
 public:
  virtual ~IBinaryDataProvider() = default;

  virtual bool GetData(std::string_view key, base::Bytes& data) const = 0;
  virtual bool SaveData(std::string_view key, base::ByteView data) = 0;
  /// A missing key is no failure.
  virtual bool RemoveData(std::string_view key) = 0;
  /// The key's file. Raises `IoError` for a key that would leave the provider's directory.
  virtual std::filesystem::path GetSaveKey(std::string_view key) const = 0;
};

/// One file a key, below one of the application's directories. A key may have folders in it.
class FileBinaryDataProvider final : public IBinaryDataProvider {
 public:
  FileBinaryDataProvider(FileDataType dataType, const std::filesystem::path& subfolder);

  bool GetData(std::string_view key, base::Bytes& data) const override;
  bool SaveData(std::string_view key, base::ByteView data) override;
  bool RemoveData(std::string_view key) override;
  std::filesystem::path GetSaveKey(std::string_view key) const override;

 private:
  std::filesystem::path _path;
};

}  // namespace tessaly::storage
