#pragma once

#include <optional>
#include <set>
#include <vector>

#include "events/packages/common_event_packages_service.h"

namespace tessaly::events {

/// When a new master config arrives, decides per package type which version is the event's current package, which
/// waits as a pending update (a cold update: the stored version runs until the new one is on the device), and which
/// stored copies go.
struct CommonEventPackagesInitialSelector {
  struct Selection {
    /// As long as the config's packages, in their order; an ignored type keeps its current package (maybe none).
    std::vector<MasterConfigEventPackagePtr> newCurrentPackages;
    std::vector<MasterConfigEventPackagePtr> newUpdatePackages;
    /// None with `autoRemove`, which deletes each at once.
    std::optional<std::vector<MasterConfigEventPackagePtr>> packagesToRemove;
  };

  static Selection SelectPackages(const std::vector<MasterConfigEventPackagePtr>& currentPackages,
                                  const std::vector<MasterConfigEventPackagePtr>& updatePackages,
                                  const std::vector<MasterConfigEventPackagePtr>& configPackages,
                                  ICommonEventPackagesService& packages,
                                  const std::set<EventPackageType>& ignorePackageTypes, bool autoRemove);

  struct Applied {
    MasterConfigEventPackagePtr newCurrent;
    MasterConfigEventPackagePtr newUpdate;
  };
  /// One type's decision; deletions go to `packagesToRemove`, or at once when it is none.
  static Applied ApplyPackageUpdate(MasterConfigEventPackagePtr current, MasterConfigEventPackagePtr update,
                                    MasterConfigEventPackagePtr config, ICommonEventPackagesService& packages,
                                    std::vector<MasterConfigEventPackagePtr>* packagesToRemove);
};

}  // namespace tessaly::events
