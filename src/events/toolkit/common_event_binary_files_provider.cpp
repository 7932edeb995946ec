/*
 * Supplies the module directory to every file call, so an event type passes only its own file
 * path. The Syncable and Downloadable calls come in matching pairs that differ in the root they
 * work under. `Initialize` has to come first, since each call reads `_moduleDirectory` as it
 * stands at that moment.
 */
#include "events/toolkit/common_event_binary_files_provider.h"

#include "events/framework/paths/path_files_utils.h"

namespace tessaly::events {

bool CommonEventBinaryFilesProvider::IsFileExistsSyncable(std::string_view filePath) const {
  // Directory and path are passed separately; joining them is left to `PathFilesUtils`.
  return PathFilesUtils::IsFileExistsSyncable(_moduleDirectory, filePath);
}

bool CommonEventBinaryFilesProvider::IsFileExistsDownloadable(std::string_view filePath) const {
  return PathFilesUtils::IsFileExistsDownloadable(_moduleDirectory, filePath);
}

bool CommonEventBinaryFilesProvider::TryGetFileBytesSyncable(std::string_view filePath, base::Bytes& bytes,
                                                             std::string& error) const {
  // The result, `bytes` and `error` come straight from the utility, with nothing cached between
  // calls, so each read asks for the file anew.
  return PathFilesUtils::TryGetFileBytesSyncable(_moduleDirectory, filePath, bytes, error);
}

bool CommonEventBinaryFilesProvider::TryGetFileBytesDownloadable(std::string_view filePath, base::Bytes& bytes,
                                                                 std::string& error) const {
  return PathFilesUtils::TryGetFileBytesDownloadable(_moduleDirectory, filePath, bytes, error);
}

bool CommonEventBinaryFilesProvider::TryRemoveFileSyncable(std::string_view filePath, std::string& error) const {
  return PathFilesUtils::TryRemoveFileSyncable(_moduleDirectory, filePath, error);
}

bool CommonEventBinaryFilesProvider::TryRemoveFileDownloadable(std::string_view filePath, std::string& error) const {
  return PathFilesUtils::TryRemoveFileDownloadable(_moduleDirectory, filePath, error);
}

bool CommonEventBinaryFilesProvider::TrySaveFileSyncable(std::string_view filePath, base::ByteView bytes,
                                                         std::string& error) const {
  // `bytes` is only a view, so the caller's buffer must stay alive during the call.
  return PathFilesUtils::TrySaveFileSyncable(_moduleDirectory, filePath, bytes, error);
}

bool CommonEventBinaryFilesProvider::TrySaveFileDownloadable(std::string_view filePath, base::ByteView bytes,
                                                             std::string& error) const {
  return PathFilesUtils::TrySaveFileDownloadable(_moduleDirectory, filePath, bytes, error);
}

}  // namespace tessaly::events
