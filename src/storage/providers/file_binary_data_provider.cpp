/*
 * Reads, replaces and removes raw files below a directory chosen once by data type. Each operation
 * resolves its key through `GetSaveKey` inside `Succeeds`, so a key that leads outside the
 * directory gives false just as a failed read or write does.
 */
#include "storage/providers/file_binary_data_provider.h"

#include "base/files.h"
#include "core/utils/application_utils.h"
#include "storage/require_safe_path.h"

namespace tessaly::storage {
namespace {

base::Path GetPathForDataType(FileDataType dataType) {
  switch (dataType) {
    case FileDataType::GameSave:
      return core::ApplicationUtils::SaveDirectory();
    case FileDataType::GameContent:
      return core::ApplicationUtils::GameResources();
    case FileDataType::OpsSave:
      return core::ApplicationUtils::OpsSaveDirectory();
    case FileDataType::OpsContent:
      return core::ApplicationUtils::OpsResources();
  }
  // Reached only by a number cast to the enum that matches none of its members.
  throw base::ArgumentError("There is no save path for type: " + std::to_string(static_cast<int>(dataType)));
}

// Only `IoError` becomes false; any other exception goes on to the caller.
template <class Operation>
bool Succeeds(Operation operation) {
  try {
    operation();
    return true;
  } catch (const base::IoError&) {
    return false;
  }
}

}  // namespace

FileBinaryDataProvider::FileBinaryDataProvider(FileDataType dataType, const base::Path& subfolder)
    : _path(GetPathForDataType(dataType) / subfolder) {}

bool FileBinaryDataProvider::GetData(std::string_view key, base::Bytes& data) const {
  // Emptied first, so a failed read leaves no bytes of an earlier one.
  data.clear();
  return Succeeds([&] { data = base::ReadFile(GetSaveKey(key)); });
}

bool FileBinaryDataProvider::SaveData(std::string_view key, base::ByteView data) {
  return Succeeds([&] { base::ReplaceFile(GetSaveKey(key), data); });
}

bool FileBinaryDataProvider::RemoveData(std::string_view key) {
  return Succeeds([&] { base::RemoveFile(GetSaveKey(key)); });
}

base::Path FileBinaryDataProvider::GetSaveKey(std::string_view key) const {
  return RequireSafePath(_path, key);
}

}  // namespace tessaly::storage
