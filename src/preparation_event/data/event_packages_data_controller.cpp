/*
 * Stores an event's package lists and its balance, and sees to it that a balance is prepared
 * before it is handed out. SetBalance prepares a new one at once, while one that came from the
 * file is prepared by the first call of Balance. ValidateData replaces absent parts with empty
 * ones on reads and saves.
 */
#include "preparation_event/data/event_packages_data_controller.h"

namespace tessaly::preparation_event {

EventPackagesDataController::PackageList EventPackagesDataController::Packages() {
  // The result is built afresh on each call, so changing it does not change the record; null
  // entries are left out.
  PackageList packages;
  for (const auto& legacy : *Data()->packages) {
    if (legacy)
      packages.push_back(std::make_shared<events::MasterConfigEventPackage>(legacy->MasterConfigEventPackage()));
  }
  return packages;
}

void EventPackagesDataController::SetPackages(PackageList newCurrentPackages, PackageList newUpdatePackages) {
  Data()->packagesCurrent = std::move(newCurrentPackages);
  Data()->packagesUpdate = std::move(newUpdatePackages);
  SaveAsync();
}

void EventPackagesDataController::ClearPackagesData() {
  Data()->packages.emplace();
  Data()->packagesCurrent.emplace();
  Data()->packagesUpdate.emplace();
  SaveAsync();
}

EventBalancePtr EventPackagesDataController::Balance() {
  const EventBalancePtr& balance = Data()->balance;
  if (balance && balance->segmentsBalance && !balance->IsReady()) balance->Prepare();
  return balance;
}

void EventPackagesDataController::SetBalance(EventBalancePtr balance) {
  Data()->balance = std::move(balance);
  // A null balance does not stay null: validation during the save puts an empty one in its place.
  if (Data()->balance) Data()->balance->Prepare();
  SaveAsync();
}

void EventPackagesDataController::ValidateData(EventPackagesPersistantData& data) {
  if (!data.packages) data.packages.emplace();
  if (!data.packagesCurrent) data.packagesCurrent.emplace();
  if (!data.packagesUpdate) data.packagesUpdate.emplace();
  // The balance has to exist before its segments and VIP settings can be filled, and the settings
  // before their benefits.
  if (!data.balance) data.balance = std::make_shared<EventBalance>();
  if (!data.balance->segmentsBalance) data.balance->segmentsBalance.emplace();
  if (!data.balance->vipSettings) data.balance->vipSettings = std::make_shared<VipSettings>();
  if (!data.balance->vipSettings->benefits) data.balance->vipSettings->benefits.emplace();
}

}  // namespace tessaly::preparation_event
