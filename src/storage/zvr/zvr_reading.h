#pragma once

#include <optional>
#include <vector>

#include "storage/zvr/package_stream.h"
#include "storage/zvr/zvr_format.h"

/// The steps that all package readers share. Each reads at the stream's position. No count or length from the file
/// sizes an allocation before the bytes for it are known to be there.
namespace tessaly::storage::zvr_reading {

/// Raises `FormatError` when the stream ends inside the header.
ZVRFileHeader ReadFileHeader(PackageStream& stream);
/// None unless the header has the right constants and the stream goes on after it.
std::optional<ZVRFileHeader> ReadValidFileHeader(PackageStream& stream);

/// The size of a table, which cannot overflow.
template <class Header>
std::uint64_t TableSize(std::uint32_t count) {
  return std::uint64_t{count} * Header::kSize;
}

/// Whether both tables fit, there are resources, and data follows.
bool HasTablesAndData(const PackageStream& stream, const ZVRFileHeader& header);

/// Both raise `FormatError` when the stream ends inside the table.
std::vector<ZVRCategoryHeader> ReadCategories(PackageStream& stream, std::uint32_t count);
std::vector<ZVRResourceHeader> ReadResources(PackageStream& stream, std::uint32_t count);

/// Scans the resource table up to the first entry with that hash, without allocating.
std::optional<ZVRResourceHeader> FindResource(PackageStream& stream, std::uint32_t count, std::uint32_t hash);

/// Up to `length` bytes of a resource; fewer when the stream or the gzip member ends first. Raises for damaged data.
base::Bytes ReadResourceData(PackageStream& stream, ZVRDataType type, std::uint32_t length);

/// The whole resource, or none when it is cut short or damaged.
std::optional<base::Bytes> TryReadResource(PackageStream& stream, ZVRDataType type, std::uint64_t dataOffset,
                                           const ZVRResourceHeader& header);

}  // namespace tessaly::storage::zvr_reading
