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

/// Whether the file opens as `form`: a bundle whose list of entries reads, or a ZVR package whose last resource reads
/// whole. A file that came short, bytes of the declared length that are no package, or a file that cannot be read do
/// not. Never throws.
bool PackageOpens(const std::filesystem::path& path, PackageForm form);

}  // namespace tessaly::net
