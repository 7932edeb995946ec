/*
 * Finds one resource by its hash and copies out its bytes, turning each outcome into a reason
 * code. The three `TryGetBytes` overloads differ in how they get a stream; each passes its work to
 * `Attempt`, which clears the result, runs it and catches errors. The shared work is `Extract`,
 * which goes through the header, the resource table and the data in that order, checking the
 * stream's length before each step.
 */
#include "storage/zvr/optimized_single_resource_zvr_package_parser.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "base/files.h"
#include "storage/error_text.h"
#include "storage/zvr/zvr_reading.h"

namespace tessaly::storage {
namespace {

using zvr_reading::TableSize;

[[noreturn]] void FailTooSmall(std::string_view what) {
  throw base::FormatError(fmt::format("provided stream is too small to contain {}", what));
}

// `name` is the header field as the error message shows it.
void ValidateConstant(std::string_view name, std::uint16_t found, std::uint16_t valid) {
  if (found == valid) return;
  throw base::FormatError(
      fmt::format("provided stream is not a valid ZVR file. header.{}. has: {}, valid: {}", name, found, valid));
}

ZvrFailReason Extract(PackageStream& stream, std::uint32_t hash, base::Bytes& bytes) {
  if (stream.Length() < ZVRFileHeader::kSize) FailTooSmall("a valid header");
  const ZVRFileHeader header = zvr_reading::ReadFileHeader(stream);
  ValidateConstant("resource_definition", header.resource_definition, kZvrResourceDefinition);
  ValidateConstant("format_version", header.format_version, kZvrFormatVersion);

  // The category table is stepped over, not read. For a header at position 0 with two categories
  // of 6 bytes and three resources of 12, the resource table starts at 13 + 12 = 25 and the data
  // at 25 + 36 = 61.
  const std::uint64_t tableStart = stream.Position() + TableSize<ZVRCategoryHeader>(header.categories_count);
  if (tableStart > stream.Length()) FailTooSmall("declared categories count");
  const std::uint64_t dataStart = tableStart + TableSize<ZVRResourceHeader>(header.resources_count);
  if (dataStart > stream.Length()) FailTooSmall("declared resources count");

  stream.Seek(tableStart);
  const auto resource = zvr_reading::FindResource(stream, header.resources_count, hash);
  if (!resource) return ZvrFailReason::ResourceNotFound;
  // The resource must start before the end of the stream, so even one of length 0 is refused when
  // its offset points exactly there. Whether all its bytes are present shows only after reading.
  if (dataStart + resource->offset >= stream.Length()) FailTooSmall("declared resource");

  stream.Seek(dataStart + resource->offset);
  base::Bytes data = zvr_reading::ReadResourceData(stream, header.data_type, resource->length);
  if (data.size() != resource->length) {
    throw base::FormatError(fmt::format("read bytes count not equals to required for resource. read: {}, req: {}",
                                        data.size(), resource->length));
  }
  // Handed over only when complete, so a failure further up leaves the caller with the empty
  // result from `Attempt`.
  bytes = std::move(data);
  return ZvrFailReason::None;
}

/// Turns the outcome of `read`, a reason or an error, into the answer and the message.
template <class Read>
bool Attempt(ZvrKey resource, base::Bytes& bytes, ZvrFailMessage& failMessage, Read read) {
  // Drops what the caller's buffer held from an earlier call. A package passed as a view must
  // therefore not lie in this buffer.
  bytes.clear();
  try {
    // An empty name is answered before `read` runs, so it takes precedence over a missing package
    // or a null stream. A key made from a number never counts as empty.
    failMessage = {resource.isEmptyName ? ZvrFailReason::InvalidResourceName : read()};
  } catch (const std::exception&) {
    // The stored pointer keeps the error alive after this handler, for `GetAsStringMessage` to
    // read later.
    failMessage = {ZvrFailReason::Exception, std::current_exception()};
  }
  return failMessage.Reason == ZvrFailReason::None;
}

}  // namespace

std::string ZvrFailMessage::GetAsStringMessage() const {
  if (Reason == ZvrFailReason::None) return {};
  return Reason == ZvrFailReason::Exception ? ErrorMessage(Exception) : base::EnumName(Reason);
}

bool OptimizedSingleResourceZvrPackageParser::TryGetBytes(const std::filesystem::path& packagePath, ZvrKey resource,
                                                          base::Bytes& bytes, ZvrFailMessage& failMessage) {
  return Attempt(resource, bytes, failMessage, [&] {
    if (packagePath.empty()) return ZvrFailReason::InvalidPackageName;
    // A file that vanishes after this check makes the stream's constructor raise, which is
    // reported as `Exception`, not as `PackageNotFound`.
    if (!base::FileExists(packagePath)) return ZvrFailReason::PackageNotFound;
    FilePackageStream stream(packagePath);
    return Extract(stream, resource.hash, bytes);
  });
}

bool OptimizedSingleResourceZvrPackageParser::TryGetBytes(base::ByteView packageBytes, ZvrKey resource,
                                                          base::Bytes& bytes, ZvrFailMessage& failMessage) {
  return Attempt(resource, bytes, failMessage, [&] {
    if (packageBytes.empty()) return ZvrFailReason::PackageBytesAreNull;
    MemoryPackageStream stream(packageBytes);
    return Extract(stream, resource.hash, bytes);
  });
}

bool OptimizedSingleResourceZvrPackageParser::TryGetBytes(PackageStream* stream, ZvrKey resource, base::Bytes& bytes,
                                                          ZvrFailMessage& failMessage) {
  return Attempt(resource, bytes, failMessage,
                 [&] { return stream ? Extract(*stream, resource.hash, bytes) : ZvrFailReason::PackageStreamIsNull; });
}

}  // namespace tessaly::storage
