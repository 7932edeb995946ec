#pragma once

#include <exception>
#include <string>

#include "base/enum_names.h"
#include "base/unicode.h"
#include "storage/zvr/package_stream.h"
#include "storage/zvr/zvr_format.h"

namespace tessaly::storage {

enum class ZvrFailReason : std::uint8_t {
  None,
  InvalidResourceName,
  InvalidPackageName,
  PackageNotFound,
  PackageBytesAreNull,
  PackageStreamIsNull,
  ResourceNotFound = 254,
  Exception = 255,
};
TESSALY_ENUM_NAMES(ZvrFailReason, None, InvalidResourceName, InvalidPackageName, PackageNotFound, PackageBytesAreNull,
                   PackageStreamIsNull, ResourceNotFound, Exception)

struct ZvrFailMessage {
  ZvrFailReason Reason = ZvrFailReason::None;
  std::exception_ptr Exception;

  /// Empty for `None`, the error's message for `Exception`, otherwise the reason's name.
  std::string GetAsStringMessage() const;
};

/// Reads one resource, touching nothing of the package but its header, the resource table up to the entry, and the
/// resource itself. It never logs or raises, and keeps no state. On failure the result is empty.
class OptimizedSingleResourceZvrPackageParser {
 public:
  static bool TryGetBytes(const std::filesystem::path& packagePath, ZvrKey resource, base::Bytes& bytes,
                          ZvrFailMessage& failMessage);
  static bool TryGetBytes(base::ByteView packageBytes, ZvrKey resource, base::Bytes& bytes,
                          ZvrFailMessage& failMessage);
  /// Reads from the stream's position on, and leaves it where the reading stopped.
  static bool TryGetBytes(PackageStream* stream, ZvrKey resource, base::Bytes& bytes, ZvrFailMessage& failMessage);

  /// Reads the resource as UTF-8, from any of the three sources.
  template <class Source>
  static bool TryGetString(const Source& package, ZvrKey resource, std::string& text, ZvrFailMessage& failMessage) {
    base::Bytes bytes;
    const bool isFound = TryGetBytes(package, resource, bytes, failMessage);
    text = base::SanitizeUtf8(base::AsText(bytes));
    return isFound;
  }
};

}  // namespace tessaly::storage
