#include "preparation_event/packages/stated_reads.h"

#include <system_error>

#include "base/format.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/records/master_config.h"

namespace tessaly::preparation_event {

bool StatedReads::ExpectAsset(const events::MasterConfigEventPackage& package, std::string_view name) {
  if (!_needsOf) return true;
  const std::filesystem::path path =
      events::PackagesUtils::GetPackagePathSaveFull(package.PackageType, package.PackageId);
  std::error_code error;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
  // A package that is not saved is read as nothing.
  if (error) return true;
  Stated& stated = _stated[{package.PackageType, package.PackageId}];
  if (stated.names.empty() || stated.written != written) {
    stated = {written, net::StatedNames(path, net::PackageForm::Bundle, _needsOf(package.PackageType))};
  }
  return net::ExpectStated(stated.names, name, base::Format("{0}_{1}", package.PackageType, package.PackageId));
}

bool StatedReads::ExpectText(std::string_view key) {
  if (!_needsOf) return true;
  if (!_texts) {
    _texts.emplace();
    for (const auto type : {events::EventPackageType::Banner, events::EventPackageType::Resources}) {
      for (const net::PackageNeed& need : _needsOf(static_cast<std::uint32_t>(type))) {
        if (need.kind == net::NeedKind::TextKey) _texts->insert(need.name);
      }
    }
  }
  return net::ExpectStated(*_texts, key, "of texts");
}

}  // namespace tessaly::preparation_event
