/*
 * Decides, for each package in the config, which version an event starts with and which one it
 * still has to fetch. SelectPackages matches stored and pending packages to the config by type,
 * and ApplyPackageUpdate settles each type. The aim throughout is to start with a version already
 * on the device when it shares the config's PackageId, and to return the config's version as the
 * update. Versions that lose are deleted at once, or collected for the caller when autoRemove is
 * false.
 */
#include "events/packages/common_event_packages_initial_selector.h"

#include "events/framework/records/master_config_ext.h"

namespace tessaly::events {

namespace {

void Delete(const MasterConfigEventPackagePtr& package, ICommonEventPackagesService& packages,
            std::vector<MasterConfigEventPackagePtr>* packagesToRemove) {
  if (!package) return;
  if (packagesToRemove) {
    packagesToRemove->push_back(package);
  } else {
    packages.RemovePackage(package);
  }
}

}  // namespace

CommonEventPackagesInitialSelector::Selection CommonEventPackagesInitialSelector::SelectPackages(
    const std::vector<MasterConfigEventPackagePtr>& currentPackages,
    const std::vector<MasterConfigEventPackagePtr>& updatePackages,
    const std::vector<MasterConfigEventPackagePtr>& configPackages, ICommonEventPackagesService& packages,
    const std::set<EventPackageType>& ignorePackageTypes, bool autoRemove) {
  Selection selection;
  // Slots match configPackages by index, so a null config entry leaves a null slot.
  selection.newCurrentPackages.resize(configPackages.size());
  if (!autoRemove) selection.packagesToRemove.emplace();
  auto* const toRemove = selection.packagesToRemove ? &*selection.packagesToRemove : nullptr;
  for (std::size_t i = 0; i < configPackages.size(); ++i) {
    const MasterConfigEventPackagePtr& config = configPackages[i];
    if (!config) continue;
    const auto type = static_cast<EventPackageType>(config->PackageType);
    MasterConfigEventPackagePtr current = MasterConfigEventPackageExt::GetPackage(currentPackages, type);
    MasterConfigEventPackagePtr update = MasterConfigEventPackageExt::GetPackage(updatePackages, type);
    // An ignored type keeps its current package, or null if it had none, whatever the config says;
    // its pending update is deleted.
    if (ignorePackageTypes.contains(type)) {
      selection.newCurrentPackages[i] = current;
      Delete(update, packages, toRemove);
      continue;
    }
    Applied applied = ApplyPackageUpdate(std::move(current), std::move(update), config, packages, toRemove);
    selection.newCurrentPackages[i] = std::move(applied.newCurrent);
    if (applied.newUpdate) selection.newUpdatePackages.push_back(std::move(applied.newUpdate));
  }
  return selection;
}

CommonEventPackagesInitialSelector::Applied CommonEventPackagesInitialSelector::ApplyPackageUpdate(
    MasterConfigEventPackagePtr current, MasterConfigEventPackagePtr update, MasterConfigEventPackagePtr config,
    ICommonEventPackagesService& packages, std::vector<MasterConfigEventPackagePtr>* packagesToRemove) {
  const auto downloaded = [&packages](const MasterConfigEventPackagePtr& package) {
    return package && packages.IsPackageDownloaded(package, true);
  };
  if (!current) return {config, nullptr};

  if (MasterConfigEventPackageExt::IsEquals(current, config)) {
    if (downloaded(current)) {
      Delete(update, packages, packagesToRemove);
      return {config, nullptr};
    }
    if (update) {
      if (update->PackageId != config->PackageId) {
        Delete(update, packages, packagesToRemove);
        return {config, nullptr};
      }
      // The other version on the device is used until this one arrives.
      if (downloaded(update)) return {update, config};
    }
    return {config, nullptr};
  }

  if (update) {
    if (MasterConfigEventPackageExt::IsEquals(update, config)) {
      config = update;
    } else {
      // The stored update replaces the current package as the fallback, and after the swap Delete
      // removes the older one. With current A, stored update B and config C, all of one PackageId,
      // A is deleted; if C is not stored, the result is B now and C as the update.
      if (update->PackageId == config->PackageId && downloaded(update)) std::swap(current, update);
      Delete(update, packages, packagesToRemove);
    }
  }
  // The current package is dropped when the config's version is already stored, when it has
  // another PackageId, or when it is not on the device itself and so could not bridge the
  // download.
  if (downloaded(config) || current->PackageId != config->PackageId || !downloaded(current)) {
    Delete(current, packages, packagesToRemove);
    return {config, nullptr};
  }
  // The stored version runs while the new one downloads.
  return {current, config};
}

}  // namespace tessaly::events
