#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/serializer/schema.h"

// The small records of the module's own files.

namespace tessaly::tournaments {

/// Install dates. Declared for the format; no file of the module carries it.
struct CommonPersistantData {
  std::uint32_t ModuleInstallDate = 0;
  std::uint32_t AppInstallDate = 0;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<1, 1>,
                                       storage::Field<1, &CommonPersistantData::ModuleInstallDate>,
                                       storage::Field<2, &CommonPersistantData::AppInstallDate>>;
};

/// The asset server's resources that the module fetched, for the application version that recorded them.
struct CachedResourcesData {
  std::string CachedAppVersion;
  std::vector<std::string> CachedResources;

  void Check(const base::RecordCheck& check) const {
    for (const std::string& resource : CachedResources) check.FileName(resource, "CachedResources");
  }

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<2, 2>,
                                       storage::Field<1, &CachedResourcesData::CachedAppVersion>,
                                       storage::Field<2, &CachedResourcesData::CachedResources>>;
};

/// What the last accepted exchange sent, and the state that its reply gave to echo.
struct LastRequestData {
  std::int32_t TimeZone = 0;
  std::int32_t ScoreGroup = -1;
  std::string ServerState;

  using Schema = storage::RecordSchema<
      storage::ZorSerializerContainerAttribute<3, 3>, storage::Field<1, &LastRequestData::TimeZone>,
      storage::Field<2, &LastRequestData::ScoreGroup>, storage::Field<3, &LastRequestData::ServerState>>;
};

/// The user identifier under which the module last signed in.
struct UserTokenData {
  std::string Value;

  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<4, 4>, storage::Field<1, &UserTokenData::Value>>;
};

struct TournamentsUiData {
  bool IsBannerShown = false;
  bool IsTutorialShown = false;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<8, 8>,
                                       storage::Field<1, &TournamentsUiData::IsBannerShown>,
                                       storage::Field<2, &TournamentsUiData::IsTutorialShown>>;
};

/// A tournament brought over from the older storage, still to be announced to the backend.
struct TournamentInfoData {
  std::string Id;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<16, 16>,
                                       storage::Field<1, &TournamentInfoData::Id>>;
};

namespace api_migration {

/// Which one-time moves of the older storage have run. Nothing in it is ever reset.
struct TournamentsMigrationData {
  bool AreGamesMigrated = false;
  bool IsDataMigratedToLocalStorage = false;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<17, 17>,
                                       storage::Field<1, &TournamentsMigrationData::AreGamesMigrated>,
                                       storage::Field<2, &TournamentsMigrationData::IsDataMigratedToLocalStorage>>;
};

}  // namespace api_migration
}  // namespace tessaly::tournaments
