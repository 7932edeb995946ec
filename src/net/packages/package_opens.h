#pragma once

#include <filesystem>

namespace tessaly::net {

/// What a stored package is read as.
enum class PackageForm {
  /// An engine asset bundle.
  Bundle,
  /// A ZVR resource package.
  Zvr,
};

/// Whether the file reads whole as `form`: a bundle every entry of whose list reads with its checksum, or a ZVR package
/// every resource of whose table lies inside its data and, when compressed, unpacks to its length with its checksum. A
/// file that came short, changed bytes inside an entry or a compressed resource, bytes of the declared length that are
/// no package, or a file that cannot be read do not. Reads the whole file; never throws.
bool PackageOpens(const std::filesystem::path& path, PackageForm form);

}  // namespace tessaly::net
