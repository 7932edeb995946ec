#include "events/framework/paths/packages_utils.h"

#include <fmt/format.h>

#include "events/framework/paths/path_files_utils.h"

namespace tessaly::events {

std::string PackagesUtils::GetPackagePathSave(std::uint32_t type, std::uint32_t id) {
  return fmt::format("packages-save/{}_{}", type, id);
}

std::string PackagesUtils::GetPackagePathUpdate(std::uint32_t type, std::uint32_t id, std::uint32_t version) {
  return fmt::format("packages-update/{}_{}_{}", type, id, version);
}

std::filesystem::path PackagesUtils::GetPackagePathSaveFull(std::uint32_t type, std::uint32_t id) {
  return PathFilesUtils::GetRootDirectoryDownloadable() / GetPackagePathSave(type, id);
}

std::filesystem::path PackagesUtils::GetPackagePathUpdateFull(std::uint32_t type, std::uint32_t id,
                                                              std::uint32_t version) {
  return PathFilesUtils::GetRootDirectoryDownloadable() / GetPackagePathUpdate(type, id, version);
}

}  // namespace tessaly::events
