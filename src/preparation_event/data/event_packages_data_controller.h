#pragma once

#include <vector>

#include "preparation_event/data/event_preparation_lazy_data_wrapper.h"
#include "preparation_event/records/containers.h"

namespace tessaly::preparation_event {

/// "events/event_packages/<id>": the event's packages in use and waiting, and the accepted balance.
class EventPackagesDataController final
    : public EventPreparationLazyDataWrapper<EventPackagesPersistantDataGeneratedContainer> {
 public:
  using PackageList = std::vector<events::MasterConfigEventPackagePtr>;

  /// The packages of older saves, as master-config packages.
  PackageList Packages();
  PackageList& PackagesCurrent() { return *Data()->packagesCurrent; }
  PackageList& PackagesUpdate() { return *Data()->packagesUpdate; }
  void SetPackages(PackageList newCurrentPackages, PackageList newUpdatePackages);
  /// Empties the three package lists; the balance and the flags stay.
  void ClearPackagesData();

  /// Prepared at its first use after a read.
  EventBalancePtr Balance();
  void SetBalance(EventBalancePtr balance);
  bool IsBalanceReady() {
    const EventBalancePtr balance = Balance();
    return balance && balance->IsReady();
  }

  std::uint64_t FlagsEnum() { return Data()->flags; }
  void SetFlagsEnum(std::uint64_t flags) {
    Data()->flags = flags;
    SaveAsync();
  }
  bool Flag(PreparationEventPackagesFlags flag) { return HasFlag(FlagsEnum(), flag); }
  void SetFlag(PreparationEventPackagesFlags flag, bool value) { SetFlagsEnum(WithFlag(FlagsEnum(), flag, value)); }

 protected:
  std::string_view RecordName() const override { return "Zorvane.Event.Preparation.EventPackagesPersistantData"; }
  void ValidateData(EventPackagesPersistantData& data) override;
};

}  // namespace tessaly::preparation_event
