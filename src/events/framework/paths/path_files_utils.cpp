#include "events/framework/paths/path_files_utils.h"

#include "base/files.h"
#include "core/utils/application_utils.h"

namespace tessaly::events {

namespace {

using Path = std::filesystem::path;

/// The full path of `filePath` below `root` joined with `submodulePath`, or nothing with the reason.
std::optional<Path> Resolve(const Path& root, std::string_view submodulePath, std::string_view filePath,
                            std::string& error) {
  if (submodulePath.empty()) {
    error = "Submodule path is null";
    return std::nullopt;
  }
  if (filePath.empty()) {
    error = "File path is null";
    return std::nullopt;
  }
  return root / Path(submodulePath) / Path(filePath);
}

bool IsFileExists(const Path& root, std::string_view submodulePath, std::string_view filePath) {
  std::string error;
  const auto path = Resolve(root, submodulePath, filePath, error);
  return path && base::FileExists(*path);
}

bool TryGetFileBytes(const Path& root, std::string_view submodulePath, std::string_view filePath, base::Bytes& bytes,
                     std::string& error) {
  bytes.clear();
  const auto path = Resolve(root, submodulePath, filePath, error);
  if (!path) return false;
  if (!base::FileExists(*path)) {
    error = "File not exists";
    return false;
  }
  try {
    bytes = base::ReadFile(*path);
    error.clear();
    return true;
  } catch (const std::exception& caught) {
    error = caught.what();
    return false;
  }
}

bool TrySaveFile(const Path& root, std::string_view submodulePath, std::string_view filePath, base::ByteView bytes,
                 std::string& error) {
  const auto path = Resolve(root, submodulePath, filePath, error);
  if (!path || !PathFilesUtils::CreateDirectory(*path, error)) return false;
  try {
    // Through a temporary file: written in place, a kill would leave a torn record or registry.
    base::ReplaceFile(*path, bytes);
    error.clear();
    return true;
  } catch (const std::exception& caught) {
    error = caught.what();
    return false;
  }
}

bool TryRemoveFile(const Path& root, std::string_view submodulePath, std::string_view filePath, std::string& error) {
  const auto path = Resolve(root, submodulePath, filePath, error);
  if (!path) return false;
  try {
    base::RemoveFile(*path);
    error.clear();
    return true;
  } catch (const std::exception& caught) {
    error = caught.what();
    return false;
  }
}

}  // namespace

Path PathFilesUtils::GetRootDirectorySyncable(std::string_view submodulePath) {
  return core::ApplicationUtils::OpsSaveDirectory() / Path(submodulePath);
}

Path PathFilesUtils::GetRootDirectoryDownloadable(std::string_view submodulePath) {
  return core::ApplicationUtils::OpsResources() / Path(submodulePath);
}

bool PathFilesUtils::IsFileExistsSyncable(std::string_view submodulePath, std::string_view filePath) {
  return IsFileExists(core::ApplicationUtils::OpsSaveDirectory(), submodulePath, filePath);
}

bool PathFilesUtils::IsFileExistsDownloadable(std::string_view submodulePath, std::string_view filePath) {
  return IsFileExists(core::ApplicationUtils::OpsResources(), submodulePath, filePath);
}

bool PathFilesUtils::TryGetFileBytesSyncable(std::string_view submodulePath, std::string_view filePath,
                                             base::Bytes& bytes, std::string& error) {
  return TryGetFileBytes(core::ApplicationUtils::OpsSaveDirectory(), submodulePath, filePath, bytes, error);
}

bool PathFilesUtils::TryGetFileBytesDownloadable(std::string_view submodulePath, std::string_view filePath,
                                                 base::Bytes& bytes, std::string& error) {
  return TryGetFileBytes(core::ApplicationUtils::OpsResources(), submodulePath, filePath, bytes, error);
}

bool PathFilesUtils::TrySaveFileSyncable(std::string_view submodulePath, std::string_view filePath,
                                         base::ByteView bytes, std::string& error) {
  return TrySaveFile(core::ApplicationUtils::OpsSaveDirectory(), submodulePath, filePath, bytes, error);
}

bool PathFilesUtils::TrySaveFileDownloadable(std::string_view submodulePath, std::string_view filePath,
                                             base::ByteView bytes, std::string& error) {
  return TrySaveFile(core::ApplicationUtils::OpsResources(), submodulePath, filePath, bytes, error);
}

bool PathFilesUtils::TryRemoveFileSyncable(std::string_view submodulePath, std::string_view filePath,
                                           std::string& error) {
  return TryRemoveFile(core::ApplicationUtils::OpsSaveDirectory(), submodulePath, filePath, error);
}

bool PathFilesUtils::TryRemoveFileDownloadable(std::string_view submodulePath, std::string_view filePath,
                                               std::string& error) {
  return TryRemoveFile(core::ApplicationUtils::OpsResources(), submodulePath, filePath, error);
}

bool PathFilesUtils::TryMoveDownloadable(std::string_view subPathFrom, std::string_view subPathTo, std::string& error) {
  const auto from = Resolve(core::ApplicationUtils::OpsResources(), kModuleDirectory, subPathFrom, error);
  const auto to =
      from ? Resolve(core::ApplicationUtils::OpsResources(), kModuleDirectory, subPathTo, error) : std::nullopt;
  if (!from || !to) return false;
  if (!base::FileExists(*from)) {
    error = "from file not exists. path: '" + from->string() + "'";
    return false;
  }
  if (!CreateDirectory(*to, error)) return false;
  try {
    // A rename within one root keeps the target whole at every moment, where a copy and delete would not.
    base::Rename(*from, *to);
    error.clear();
    return true;
  } catch (const std::exception& caught) {
    error = caught.what();
    return false;
  }
}

bool PathFilesUtils::CreateDirectory(const Path& fullPath, std::string& error) {
  const Path folder = fullPath.parent_path();
  if (folder.empty()) {
    error = "Directory is null or empty";
    return false;
  }
  try {
    base::CreateFolders(folder);
    return true;
  } catch (const std::exception& caught) {
    error = caught.what();
    return false;
  }
}

}  // namespace tessaly::events
