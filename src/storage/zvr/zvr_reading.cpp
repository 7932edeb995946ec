/*
 * Decodes the file header, the two tables and the resource data of a package from a stream. The
 * functions work at the stream's current position, so they are called in file order: header,
 * categories, resources; only TryReadResource seeks by itself. Both tables are read through
 * WalkTable, which checks the table's size against the stream and then decodes it in batches from
 * a fixed buffer.
 */
#include "storage/zvr/zvr_reading.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/byte_reader.h"
#include "base/errors.h"
#include "storage/crypto/gzip_utils.h"

namespace tessaly::storage::zvr_reading {
namespace {

constexpr std::size_t kTableBatchSize = 4096;
/// Small, so that a search reads little beyond the entry that it finds.
constexpr std::size_t kMaxBufferSize = 1020;
constexpr std::size_t kCompressedChunkSize = 4096;

// The order of the reads is the file's layout, and must match the order in which WriteZvrPackage
// writes an entry.
void Decode(base::ByteReader& reader, ZVRCategoryHeader& header) {
  header.hash_name = reader.Read<std::uint32_t>();
  header.count = reader.Read<std::uint16_t>();
}

void Decode(base::ByteReader& reader, ZVRResourceHeader& header) {
  header.hash_name = reader.Read<std::uint32_t>();
  header.offset = reader.Read<std::uint32_t>();
  header.length = reader.Read<std::uint32_t>();
}

/// Passes the entries of a table to `visit` until that answers false.
template <class Header, std::size_t BufferSize, class Visit>
void WalkTable(PackageStream& stream, std::uint32_t count, Visit visit) {
  // Checked before the first read, so a false count fails at once. The largest count of 12-byte
  // resource entries asks for about 51 GB, which the 64-bit size holds without wrapping.
  if (TableSize<Header>(count) > stream.Remaining()) throw base::FormatError("The package ends inside a table");
  std::array<std::uint8_t, BufferSize> buffer;
  while (count != 0) {
    // Only whole entries go into a batch, so none is split between two reads: 4096 bytes hold 341
    // entries of 12 bytes. The buffer must hold at least one entry, or the loop would not end.
    const std::uint32_t batch = std::min<std::uint32_t>(count, BufferSize / Header::kSize);
    const auto bytes = std::span(buffer).first(batch * Header::kSize);
    stream.Read(bytes);
    base::ByteReader reader(bytes);
    for (std::uint32_t i = 0; i < batch; ++i) {
      Header header;
      Decode(reader, header);
      // An early stop leaves the stream after the current batch, not after the entry or the table,
      // so the position means nothing to the caller then.
      if (!visit(header)) return;
    }
    count -= batch;
  }
}

template <class Header>
std::vector<Header> ReadTable(PackageStream& stream, std::uint32_t count) {
  // No room is reserved from count, because the check that the entries exist happens inside
  // WalkTable.
  std::vector<Header> headers;
  WalkTable<Header, kTableBatchSize>(stream, count, [&](const Header& header) {
    headers.push_back(header);
    return true;
  });
  return headers;
}

}  // namespace

ZVRFileHeader ReadFileHeader(PackageStream& stream) {
  std::array<std::uint8_t, ZVRFileHeader::kSize> bytes;
  if (const std::size_t count = stream.Read(bytes); count != bytes.size()) {
    throw base::FormatError(
        fmt::format("read bytes count not equals to required for header. read: {}, req: {}", count, bytes.size()));
  }
  base::ByteReader reader(bytes);
  // A braced list is evaluated from left to right, so the reads take the fields in file order.
  return {.resource_definition = reader.Read<std::uint16_t>(),
          .format_version = reader.Read<std::uint16_t>(),
          .data_type = ZVRDataType{reader.Read<std::uint8_t>()},
          .categories_count = reader.Read<std::uint32_t>(),
          .resources_count = reader.Read<std::uint32_t>()};
}

std::optional<ZVRFileHeader> ReadValidFileHeader(PackageStream& stream) {
  // A stream that ends with the header, or inside it, is turned down here without an exception.
  if (stream.Remaining() <= ZVRFileHeader::kSize) return std::nullopt;
  const ZVRFileHeader header = ReadFileHeader(stream);
  const bool isValid =
      header.resource_definition == kZvrResourceDefinition && header.format_version == kZvrFormatVersion;
  return isValid ? std::optional(header) : std::nullopt;
}

bool HasTablesAndData(const PackageStream& stream, const ZVRFileHeader& header) {
  const std::uint64_t size =
      TableSize<ZVRCategoryHeader>(header.categories_count) + TableSize<ZVRResourceHeader>(header.resources_count);
  // The comparison is strict, so at least one byte must follow the tables: 2 categories of 6 bytes
  // and 3 resources of 12 make 48, and the stream needs 49.
  return header.resources_count != 0 && size < stream.Remaining();
}

std::vector<ZVRCategoryHeader> ReadCategories(PackageStream& stream, std::uint32_t count) {
  return ReadTable<ZVRCategoryHeader>(stream, count);
}

std::vector<ZVRResourceHeader> ReadResources(PackageStream& stream, std::uint32_t count) {
  return ReadTable<ZVRResourceHeader>(stream, count);
}

std::optional<ZVRResourceHeader> FindResource(PackageStream& stream, std::uint32_t count, std::uint32_t hash) {
  std::optional<ZVRResourceHeader> found;
  WalkTable<ZVRResourceHeader, kMaxBufferSize>(stream, count, [&](const ZVRResourceHeader& header) {
    if (header.hash_name == hash) found = header;
    // Stops at the first match, so a repeated hash gives the same entry as in the parsers that
    // keep the table.
    return !found;
  });
  return found;
}

base::Bytes ReadResourceData(PackageStream& stream, ZVRDataType type, std::uint32_t length) {
  // The header check does not look at the type, so every value other than TYPE_COMPRESSED is read
  // as plain bytes.
  if (type == ZVRDataType::TYPE_COMPRESSED) {
    std::array<std::uint8_t, kCompressedChunkSize> chunk;
    return GZipUtils::DecompressMember([&] { return base::ByteView(chunk.data(), stream.Read(chunk)); }, length);
  }
  // The smaller number sizes the buffer: a length of 4 GB with 100 bytes left allocates 100.
  base::Bytes bytes(std::min<std::uint64_t>(length, stream.Remaining()));
  stream.Read(bytes);
  return bytes;
}

std::optional<base::Bytes> TryReadResource(PackageStream& stream, ZVRDataType type, std::uint64_t dataOffset,
                                           const ZVRResourceHeader& header) {
  // This stands outside the try block, so an error from seeking reaches the caller and does not
  // count as a damaged resource.
  stream.Seek(dataOffset + header.offset);
  try {
    base::Bytes bytes = ReadResourceData(stream, type, header.length);
    // The length is that of the unpacked data for both types. An entry that says 100 but yields 60
    // bytes gives none.
    if (bytes.size() == header.length) return bytes;
  } catch (const base::Error&) {
    // Callers treat a damaged resource like a missing one.
  }
  return std::nullopt;
}

}  // namespace tessaly::storage::zvr_reading
