#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "storage/serializer/schema.h"

// The protocol of the awards services. Every body is a serializer container, sent as "application/octet-stream".
//
//   user-awards service   GET            "x-zor-from"       -> UserAwardsResponseModel, or 304
//                         POST           UserClaimedAwardsModel -> the same record, with the confirmed awards
//   awards API            POST awards    AwardsCatalogRequestModel, "accept-language", "If-None-Match"
//                                        -> AwardsCatalogResponseModel and "x-zor-etag", or 304
//                         POST migrate   AwardsMigrationRequestModel -> AwardsMigrationResponseModel
//   a CDN                 GET RES/thumbnail, RES/full_screen -> a bundle of one sprite
//
// "x-zor-zuid" names the user. The fields have their names on the wire. The backend shares this header, so it needs
// nothing else of this layer.

namespace tessaly::awards {

/// The keys of a catalog entry's two maps.
inline constexpr std::string_view kAwardHeaderLocalizeKey = "title";
inline constexpr std::string_view kDcMonth = "dc_month";
inline constexpr std::string_view kDcYear = "dc_year";

/// The names of an award's two bundles, in the order of `AwardResourceType` and of an entry's `crc`.
inline constexpr std::string_view kResourceTypes[] = {"thumbnail", "full_screen"};

struct AwardsCatalogRequestModel {
  /// The user's A/B groups.
  std::vector<std::string> ab;
  /// Always empty.
  std::vector<std::string> content;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<1, 1>,
                                       storage::ArrayField<1, &AwardsCatalogRequestModel::ab>,
                                       storage::ArrayField<2, &AwardsCatalogRequestModel::content>>;
};

struct AwardsCatalogAwardMetaModel {
  std::uint32_t award_id = 0;
  /// Of the awards that share a set other than 0, only the one of the highest weight is shown.
  std::uint32_t set_id = 0;
  std::int16_t weight = 0;
  /// The name of an `AwardBackendType`.
  std::string type;
  /// In the language of the request.
  base::OrderedMap<std::string, std::string> localization;
  base::OrderedMap<std::string, std::string> uiParams;

  using Self = AwardsCatalogAwardMetaModel;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<5>, storage::Field<1, &Self::award_id>,
                                       storage::Field<2, &Self::set_id>, storage::Field<3, &Self::weight>,
                                       storage::Field<4, &Self::type>, storage::Field<5, &Self::localization>,
                                       storage::Field<6, &Self::uiParams>>;
};

struct AwardsCatalogResponseAwardModel {
  /// The folder of the picture bundles, relative to a CDN.
  std::string res;
  std::vector<std::uint32_t> crc;
  std::uint8_t version = 0;
  /// Never null in a catalog that the client has accepted.
  std::shared_ptr<AwardsCatalogAwardMetaModel> meta;

  /// 0, which accepts any file, for an index that `crc` lacks.
  std::uint32_t GetCrc(std::size_t crcIndex) const { return crcIndex < crc.size() ? crc[crcIndex] : 0; }

  using Self = AwardsCatalogResponseAwardModel;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<4>, storage::Field<1, &Self::res>,
                                       storage::ArrayField<2, &Self::crc>, storage::Field<3, &Self::version>,
                                       storage::Field<4, &Self::meta>>;
};

struct AwardsCatalogResponseModel {
  /// Base addresses; a bundle's path follows one directly.
  std::vector<std::string> cdn;
  std::vector<std::shared_ptr<AwardsCatalogResponseAwardModel>> content;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<2, 3>,
                                       storage::ArrayField<1, &AwardsCatalogResponseModel::cdn>,
                                       storage::ArrayField<2, &AwardsCatalogResponseModel::content>>;
};

struct UserAwardsResponseAwardModel {
  std::uint32_t id = 0;
  std::string type;
  std::uint64_t obtained_at = 0;

  using Self = UserAwardsResponseAwardModel;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<9>, storage::Field<1, &Self::id>,
                                       storage::Field<2, &Self::type>, storage::Field<3, &Self::obtained_at>>;
};

struct UserAwardsResponseModel {
  std::vector<UserAwardsResponseAwardModel> awards;
  /// Goes back as "x-zor-from", to ask only for what is newer.
  std::int64_t timestamp = 0;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<3, 6>,
                                       storage::ArrayField<1, &UserAwardsResponseModel::awards>,
                                       storage::Field<2, &UserAwardsResponseModel::timestamp>>;
};

struct UserClaimedAwardModel {
  std::uint32_t id = 0;
  std::uint64_t obtained_at = 0;

  bool operator==(const UserClaimedAwardModel&) const = default;

  using Schema =
      storage::RecordSchema<storage::ZorSerializerClassAttribute<11>, storage::Field<1, &UserClaimedAwardModel::id>,
                            storage::Field<2, &UserClaimedAwardModel::obtained_at>>;
};

struct UserClaimedAwardsModel {
  std::vector<UserClaimedAwardModel> awards;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<4, 7>,
                                       storage::ArrayField<1, &UserClaimedAwardsModel::awards>>;
};

struct AwardsMigrationRequestModel {
  std::vector<std::string> legacy_awards_ids;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<6, 12>,
                                       storage::ArrayField<1, &AwardsMigrationRequestModel::legacy_awards_ids>>;
};

struct AwardsMigrationResponseAwardModel {
  std::uint32_t award_id = 0;
  std::string legacy_award_id;

  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<13>,
                                       storage::Field<1, &AwardsMigrationResponseAwardModel::award_id>,
                                       storage::Field<2, &AwardsMigrationResponseAwardModel::legacy_award_id>>;
};

struct AwardsMigrationResponseModel {
  std::vector<AwardsMigrationResponseAwardModel> awards;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<7, 14>,
                                       storage::ArrayField<1, &AwardsMigrationResponseModel::awards>>;
};

using AwardsCatalogRequestModelGeneratedContainer = storage::GeneratedContainerV1<AwardsCatalogRequestModel>;
using AwardsCatalogResponseModelGeneratedContainer = storage::GeneratedContainerV1<AwardsCatalogResponseModel>;
using UserAwardsResponseModelGeneratedContainer = storage::GeneratedContainerV1<UserAwardsResponseModel>;
using UserClaimedAwardsModelGeneratedContainer = storage::GeneratedContainerV1<UserClaimedAwardsModel>;
using AwardsMigrationRequestModelGeneratedContainer = storage::GeneratedContainerV1<AwardsMigrationRequestModel>;
using AwardsMigrationResponseModelGeneratedContainer = storage::GeneratedContainerV1<AwardsMigrationResponseModel>;

}  // namespace tessaly::awards
