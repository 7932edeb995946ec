/*
 * Opens a package from a path, from bytes or from a stream, and then reads single resources out of
 * the stream it keeps. Each way of opening closes the previous package and ends in Adopt, which
 * reads the file header and the tables and stores the stream only when both are good. A non-null
 * _resourceStream is therefore the sign of an open package.
 */
#include "storage/zvr/zvr_package_parser_base.h"

#include "base/errors.h"
#include "base/unicode.h"
#include "engine/scene/log.h"
#include "storage/zvr/zvr_reading.h"

namespace tessaly::storage {

bool ZvrPackageParserBase::Initialize(const std::filesystem::path& packagePath) {
  std::unique_ptr<PackageStream> stream;
  // If opening fails, stream stays null, and the call below still closes the earlier package and
  // returns false.
  engine::RunLogged([&] { stream = std::make_unique<FilePackageStream>(packagePath); });
  return Initialize(std::move(stream));
}

bool ZvrPackageParserBase::Initialize(base::Bytes packageBytes) {
  return Initialize(std::make_unique<MemoryPackageStream>(std::move(packageBytes)));
}

bool ZvrPackageParserBase::Initialize(std::unique_ptr<PackageStream> stream) {
  // Without this, a failed attempt would leave the earlier stream in place and the return value
  // would report success.
  Dispose();
  if (!stream) return false;
  engine::RunLogged([&] { Adopt(std::move(stream)); });
  return _resourceStream != nullptr;
}

bool ZvrPackageParserBase::Open(const std::filesystem::path& packagePath) {
  Dispose();
  Adopt(std::make_unique<FilePackageStream>(packagePath));
  return _resourceStream != nullptr;
}

void ZvrPackageParserBase::Adopt(std::unique_ptr<PackageStream> stream) {
  const auto header = zvr_reading::ReadValidFileHeader(*stream);
  if (!header || !InitializeTables(*stream, *header)) return;
  _zvrFileHeader = *header;
  // Resource offsets count from the end of the tables, so an override of InitializeTables must
  // leave the stream exactly there.
  _dataOffset = stream->Position();
  _resourceStream = std::move(stream);
}

bool ZvrPackageParserBase::InitializeTables(PackageStream& stream, const ZVRFileHeader& header) {
  if (!zvr_reading::HasTablesAndData(stream, header)) return false;
  HandleCategories(stream, header.categories_count);
  HandleResources(stream, header.resources_count);
  return true;
}

void ZvrPackageParserBase::HandleCategories(PackageStream& stream, std::uint32_t count) {
  stream.Seek(stream.Position() + zvr_reading::TableSize<ZVRCategoryHeader>(count));
}

std::optional<base::Bytes> ZvrPackageParserBase::ResourceBytes(ZvrKey key) {
  const ZVRResourceHeader* header = GetResourceHeader(key.hash);
  if (!header) return std::nullopt;
  // The header tables outlive Dispose, so a known hash raises on a closed package while an unknown
  // one has already given none above.
  if (!_resourceStream) throw base::InvalidOperationError("The package is closed");
  return zvr_reading::TryReadResource(*_resourceStream, _zvrFileHeader.data_type, _dataOffset, *header);
}

bool ZvrPackageParserBase::TryGetResourceBytes(ZvrKey key, base::Bytes& bytes) {
  std::optional<base::Bytes> found = ResourceBytes(key);
  // On failure the caller's old bytes are cleared, not kept.
  bytes = found ? std::move(*found) : base::Bytes();
  return found.has_value();
}

bool ZvrPackageParserBase::TryGetResourceString(ZvrKey key, std::string& text) {
  base::Bytes bytes;
  const bool isFound = TryGetResourceBytes(key, bytes);
  text = base::SanitizeUtf8(base::AsText(bytes));
  return isFound;
}

}  // namespace tessaly::storage
