#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "base/record_check.h"
#include "events/framework/records/master_config.h"
#include "preparation_event/records/event_balance.h"
#include "storage/serializer/schema.h"

// The saved copy of one event's master-config entry ("events/event_configs/<id>") and its packages record
// ("events/event_packages/<id>").

namespace tessaly::preparation_event {

struct EventConfigData {
  /// The event's entry as last received.
  std::shared_ptr<events::MasterConfigEvent> config;

  void Check(const base::RecordCheck& check) const {
    if (!config) return;
    check.AllPresent(config->Packages, "config.Packages");
    check.AllPresent(config->Awards, "config.Awards");
  }

  using Self = EventConfigData;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<1, 1>, storage::Field<1, &Self::config>>;
};

/// A package entry of older saves; read only to remove its files.
struct PackagePersistantData {
  std::uint32_t packageType = 0;
  std::uint32_t packageId = 0;
  std::uint32_t updatedAtUnix = 0;

  events::MasterConfigEventPackage MasterConfigEventPackage() const {
    events::MasterConfigEventPackage package;
    package.PackageType = packageType;
    package.PackageId = packageId;
    package.UpdatedAtUnix = updatedAtUnix;
    return package;
  }

  using Self = PackagePersistantData;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<6>, storage::Field<1, &Self::packageType>,
                                       storage::Field<2, &Self::packageId>, storage::Field<3, &Self::updatedAtUnix>>;
};

struct EventPackagesPersistantData {
  std::optional<std::vector<std::shared_ptr<PackagePersistantData>>> packages;
  /// The accepted balance.
  EventBalancePtr balance;
  /// At most one per package type.
  std::optional<std::vector<events::MasterConfigEventPackagePtr>> packagesCurrent;
  /// Newer packages waiting to replace current ones.
  std::optional<std::vector<events::MasterConfigEventPackagePtr>> packagesUpdate;
  /// `PreparationEventPackagesFlags`.
  std::uint64_t flags = 0;

  void Check(const base::RecordCheck& check) const {
    check.AllPresent(packages, "packages");
    check.AllPresent(packagesCurrent, "packagesCurrent");
    check.AllPresent(packagesUpdate, "packagesUpdate");
  }

  using Self = EventPackagesPersistantData;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<5, 5>, storage::Field<1, &Self::packages>,
                            storage::Field<2, &Self::balance>, storage::ArrayField<3, &Self::packagesCurrent>,
                            storage::Field<4, &Self::packagesUpdate>, storage::Field<5, &Self::flags>>;
};

/// The type's own settings inside a master-config event's `SpecificConfigData`.
struct PreparationEventSpecificConfig {
  /// Seconds added to the event's duration in VIP mode.
  std::uint32_t VipExtraTime = 0;

  void Describe(base::Fields& fields) { fields.Optional("VipExtraTime", VipExtraTime); }
  bool IsValid(std::string& error) const {
    error.clear();
    return true;
  }

  using Self = PreparationEventSpecificConfig;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<20, 20>, storage::Field<1, &Self::VipExtraTime>>;
};

}  // namespace tessaly::preparation_event
