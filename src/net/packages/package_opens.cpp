#include "net/packages/package_opens.h"

#include <exception>

#include "engine/assets/bundle_format.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::net {

bool PackageOpens(const std::filesystem::path& path, PackageForm form) {
  try {
    if (form == PackageForm::Bundle) return engine::ReadBundleFile(path) != nullptr;
    storage::ZVRPackageParser parser;
    return parser.Open(path) && parser.HasLastResource();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace tessaly::net
