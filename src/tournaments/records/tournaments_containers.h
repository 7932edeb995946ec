/*
 * Binds each record type to its GeneratedContainerV1 under an alias, which the file wrappers in
 * tournaments_files.h take as their Container argument. The facade reaches the same template
 * straight from the record type, so its bytes and those of an alias for the same record come from
 * one codec. Pointing an alias at another container would change the wrappers but not the facade,
 * so the two have to be changed together.
 */
#pragma once

#include "storage/serializer/generated.h"
#include "tournaments/records/event_progress_data.h"
#include "tournaments/records/local_records.h"
#include "tournaments/records/request_records.h"
#include "tournaments/records/response_records.h"
#include "tournaments/records/saved_game_records.h"

// The generated codecs of every record of the module. All are serializer model V1.

namespace tessaly::tournaments {

using CommonPersistantDataGeneratedContainer = storage::GeneratedContainerV1<CommonPersistantData>;
using CachedResourcesDataGeneratedContainer = storage::GeneratedContainerV1<CachedResourcesData>;
using LastRequestDataGeneratedContainer = storage::GeneratedContainerV1<LastRequestData>;
using UserTokenDataGeneratedContainer = storage::GeneratedContainerV1<UserTokenData>;
using TournamentsResponseTournamentDataGeneratedContainer =
    storage::GeneratedContainerV1<TournamentsResponseTournamentData>;
using SavedGameInfoDataGeneratedContainer = storage::GeneratedContainerV1<SavedGameInfoData>;
using TournamentsSavedGameResultsDataGeneratedContainer =
    storage::GeneratedContainerV1<TournamentsSavedGameResultsData>;
using TournamentsUiDataGeneratedContainer = storage::GeneratedContainerV1<TournamentsUiData>;
using TournamentsResponseDataGeneratedContainer = storage::GeneratedContainerV1<TournamentsResponseData>;
using TournamentInfoDataGeneratedContainer = storage::GeneratedContainerV1<TournamentInfoData>;
using TournamentsMigrationDataGeneratedContainer =
    storage::GeneratedContainerV1<api_migration::TournamentsMigrationData>;
using TournamentsEventProgressDataGeneratedContainer = storage::GeneratedContainerV1<TournamentsEventProgressData>;
using TournamentsRequestDataGeneratedContainer = storage::GeneratedContainerV1<TournamentsRequestData>;

/// One pair for any container: `Serialize` throws, `TryDeserialize` reports a failure through the codec and answers
/// false.
struct TournamentsSerializerFacade {
  template <class Record>
  static base::Bytes Serialize(const Record& record) {
    return storage::GeneratedContainerV1<Record>::SerializeContainer(record);
  }

  template <class Record>
  static bool TryDeserialize(base::ByteView bytes, std::shared_ptr<Record>& record) {
    // The final test of the pointer turns a decode that reports success but leaves no record into
    // false, so after true the caller can dereference it. It has to stand on the right of &&,
    // because the pointer is filled by the call on the left.
    return storage::GeneratedContainerV1<Record>::DeserializeContainerSafe(bytes, record) && record;
  }
};

}  // namespace tessaly::tournaments
