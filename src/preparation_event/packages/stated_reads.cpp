/*
 * Checks reads by asset name and by text key against the needs that `_needsOf` states for a
 * package type. Asset checks go through `_reads`, while text checks use a key collection built
 * once.
 */
#include "preparation_event/packages/stated_reads.h"

#include "base/format.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/records/master_config.h"

namespace tessaly::preparation_event {

bool StatedReads::ExpectAsset(const events::MasterConfigEventPackage& package, std::string_view name) {
  // Without a needs function every read passes; calling an empty `std::function` would throw.
  if (!_needsOf) return true;
  const net::PackageForm form = package.PackageType == static_cast<std::uint32_t>(events::EventPackageType::Levels)
                                    ? net::PackageForm::Zvr
                                    : net::PackageForm::Bundle;
  // The lambda holds `package` by reference, so it is valid only during this call.
  return _reads.ExpectName(
      events::PackagesUtils::GetPackagePathSaveFull(package.PackageType, package.PackageId), form,
      [&] { return _needsOf(package.PackageType); }, name,
      base::Format("{0}_{1}", package.PackageType, package.PackageId));
}

bool StatedReads::ExpectText(std::string_view key) {
  if (!_needsOf) return true;
  // Built on the first text check and then kept, so needs stated differently later are not seen.
  if (!_texts) {
    _texts.emplace();
    for (const auto type : {events::EventPackageType::Banner, events::EventPackageType::Resources}) {
      _texts->merge(net::StatedTextKeys(_needsOf(static_cast<std::uint32_t>(type))));
    }
  }
  return net::ExpectStated(*_texts, key, "of texts");
}

}  // namespace tessaly::preparation_event
