/*
 * Loads one resource into the object, for the getters to hand out afterwards. The path and memory
 * overloads of `Initialize` open a stream and pass it to the third, which runs `Extract` and logs
 * its errors.
 */
#include "storage/zvr/single_resource_zvr_package_parser.h"

#include "base/unicode.h"
#include "engine/scene/log.h"
#include "storage/zvr/zvr_reading.h"

namespace tessaly::storage {

bool SingleResourceZvrPackageParser::Initialize(const std::filesystem::path& packagePath, ZvrKey resource) {
  // Needed here as well: when opening fails, the overload that takes a stream is not reached, and
  // the previous resource would remain.
  _resourceData.reset();
  std::optional<FilePackageStream> stream;
  engine::RunLogged([&] { stream.emplace(packagePath); });
  return stream && Initialize(*stream, resource);
}

bool SingleResourceZvrPackageParser::Initialize(base::ByteView packageBytes, ZvrKey resource) {
  MemoryPackageStream stream(packageBytes);
  return Initialize(stream, resource);
}

bool SingleResourceZvrPackageParser::Initialize(PackageStream& stream, ZvrKey resource) {
  _resourceData.reset();
  bool isValid = false;
  engine::RunLogged([&] { isValid = Extract(stream, resource.hash); });
  return isValid;
}

std::optional<std::string> SingleResourceZvrPackageParser::TryGetResourceString() const {
  if (!_resourceData) return std::nullopt;
  return base::SanitizeUtf8(base::AsText(*_resourceData));
}

bool SingleResourceZvrPackageParser::Extract(PackageStream& stream, std::uint32_t hash) {
  using namespace zvr_reading;
  const auto header = ReadValidFileHeader(stream);
  if (!header || !HasTablesAndData(stream, *header)) return false;
  stream.Seek(stream.Position() + TableSize<ZVRCategoryHeader>(header->categories_count));
  // Worked out before the search, which moves the stream's position.
  const std::uint64_t dataOffset = stream.Position() + TableSize<ZVRResourceHeader>(header->resources_count);

  const auto resource = FindResource(stream, header->resources_count, hash);
  // The package is valid but holds no such resource. Callers tell this from a found one by the
  // empty `TryGetResourceBytes`.
  if (!resource) return true;
  if (resource->length == 0) return false;
  _resourceData = TryReadResource(stream, header->data_type, dataOffset, *resource);
  return _resourceData.has_value();
}

}  // namespace tessaly::storage
