/*
 * Finds the cached file of a pack by name, opens a reader on it and takes one resource out. Text
 * reads go through byte reads, and those through the method that opens the reader, so all share
 * its failure exits. No reader is kept between calls: each read opens the file anew.
 */
#include "liveops/packs/zvr_resource_manager.h"

#include "base/files.h"
#include "core/logging/loggers.h"
#include "liveops/packs/cache_manager.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::liveops {
namespace {

constexpr std::string_view kTag = "[ZVRResourceManager]";

}  // namespace

std::unique_ptr<storage::ZVRPackageParser> ZvrResourceManager::GetPackageParser(std::string_view name) const {
  const auto path = _cacheManager.GetFilePath(name);
  // The cache can name a file that is no longer on disk, so both are checked.
  if (!path || !base::FileExists(*path)) {
    core::EngineLog().LogWarning(std::string(kTag) + " File not exists: " + std::string(name));
    return nullptr;
  }
  auto parser = std::make_unique<storage::ZVRPackageParser>();
  if (!parser->Initialize(*path)) {
    core::EngineLog().LogWarning(std::string(kTag) + " Cant create parser for path: " + path->string());
    return nullptr;
  }
  return parser;
}

std::optional<base::Bytes> ZvrResourceManager::GetResourceBytes(std::string_view name,
                                                                std::string_view resourceName) const {
  const std::unique_ptr<storage::ZVRPackageParser> parser = GetPackageParser(name);
  if (!parser) return std::nullopt;
  std::optional<base::Bytes> bytes = parser->ResourceBytes(storage::ZvrKey(resourceName));
  parser->Dispose();
  return bytes;
}

std::string ZvrResourceManager::GetResourceString(std::string_view name, std::string_view resourceName) const {
  const std::optional<base::Bytes> bytes = GetResourceBytes(name, resourceName);
  // A missing pack and an empty resource both give an empty string here; GetResourceBytes tells
  // them apart.
  return bytes ? std::string(base::AsText(*bytes)) : std::string();
}

}  // namespace tessaly::liveops
