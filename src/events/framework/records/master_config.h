#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "storage/serializer/schema.h"

// The master config: every running and coming event in one document from the events backend (payload type 1). The
// records are the backend's and the ids, indexes and codes are fixed by what it writes. A record or an element that
// the container does not describe reads as null, which is why nested records are shared pointers.

namespace tessaly::events {

/// The keys of `MasterConfigEventMeta::StartConditions`. Other keys reach the event type as unknown conditions.
enum class EventConditionType : std::uint32_t {
  DateLocal = 1,
  DateUtc = 2,
  Levels = 3,
  Sessions = 4,
  Tutorial = 5,
  Days = 6,
  ImpossibleToLaunch = 100,
};
TESSALY_ENUM_NAMES(EventConditionType, DateLocal, DateUtc, Levels, Sessions, Tutorial, Days, ImpossibleToLaunch)

enum class EventPackageType : std::uint32_t { Banner = 1, Resources = 2, Localization = 3, Levels = 4 };
TESSALY_ENUM_NAMES(EventPackageType, Banner, Resources, Localization, Levels)

/// Condition type to condition value, in the order the backend wrote them.
using StartConditionsMap = base::OrderedMap<std::uint32_t, std::uint32_t>;

struct MasterConfigEventMeta {
  /// The `IEventTypeController::EventTypeId` of the type that runs the event.
  std::uint32_t EventType = 0;
  /// Unique across the master config.
  std::uint32_t EventId = 0;
  /// The version of the event's configuration, unix seconds.
  std::uint32_t UpdatedAtUnix = 0;
  std::string AnalyticsId;
  std::uint32_t DurationSec = 0;
  /// Absent and empty are one on the wire.
  StartConditionsMap StartConditions;

  using Self = MasterConfigEventMeta;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<3>, storage::Field<1, &Self::EventType>,
                                       storage::Field<2, &Self::EventId>, storage::Field<3, &Self::UpdatedAtUnix>,
                                       storage::Field<4, &Self::AnalyticsId>, storage::Field<5, &Self::DurationSec>,
                                       storage::Field<6, &Self::StartConditions>>;
};

struct MasterConfigEventPackage {
  /// An `EventPackageType`, kept as the number the backend sent.
  std::uint32_t PackageType = 0;
  std::uint32_t PackageId = 0;
  /// The package's version; the cache keeps it as the package version.
  std::uint32_t UpdatedAtUnix = 0;
  /// A file of any other length is refused.
  std::uint32_t SizeBytes = 0;
  /// Below a CDN base address.
  std::string Url;

  using Self = MasterConfigEventPackage;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<4>, storage::Field<1, &Self::PackageType>,
                                       storage::Field<2, &Self::PackageId>, storage::Field<3, &Self::UpdatedAtUnix>,
                                       storage::Field<4, &Self::SizeBytes>, storage::Field<5, &Self::Url>>;
};
using MasterConfigEventPackagePtr = std::shared_ptr<MasterConfigEventPackage>;

struct MasterConfigEventAward {
  /// An award of the awards catalog.
  std::uint32_t AwardId = 0;
  std::uint32_t Value = 0;

  using Self = MasterConfigEventAward;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<5>, storage::Field<1, &Self::AwardId>,
                                       storage::Field<2, &Self::Value>>;
};
using MasterConfigEventAwardPtr = std::shared_ptr<MasterConfigEventAward>;

struct MasterConfigEvent {
  std::shared_ptr<MasterConfigEventMeta> Meta;
  std::vector<MasterConfigEventPackagePtr> Packages;
  std::vector<MasterConfigEventAwardPtr> Awards;
  /// Settings that only the event's type decodes. A copy of the event shares them.
  std::shared_ptr<base::Bytes> SpecificConfigData;

  using Self = MasterConfigEvent;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<2>, storage::Field<1, &Self::Meta>,
                                       storage::ArrayField<2, &Self::Packages>, storage::ArrayField<3, &Self::Awards>,
                                       storage::ArrayField<4, &Self::SpecificConfigData>>;
};
using MasterConfigEventPtr = std::shared_ptr<MasterConfigEvent>;

struct MasterConfig {
  bool Success = false;
  std::vector<MasterConfigEventPtr> Content;
  /// The backend's reasons when `Success` is false.
  std::vector<std::string> Errors;

  using Self = MasterConfig;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<1, 1>, storage::Field<1, &Self::Success>,
                            storage::ArrayField<2, &Self::Content>, storage::ArrayField<3, &Self::Errors>>;
};
using MasterConfigPtr = std::shared_ptr<MasterConfig>;

}  // namespace tessaly::events
