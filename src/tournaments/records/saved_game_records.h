#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/serializer/schema.h"
#include "tournaments/records/request_records.h"

// The finished games kept in "saved_game_results" until the backend has taken them.

namespace tessaly::tournaments {

/// One finished game, and whether its time is already the server's.
struct SavedGameInfoData {
  std::shared_ptr<TournamentsRequestGameData> GameInfo;
  bool HasServerTimeStamp = false;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<6, 6>,
                                       storage::Field<1, &SavedGameInfoData::GameInfo>,
                                       storage::Field<2, &SavedGameInfoData::HasServerTimeStamp>>;
};

/// One saved game under the user token it belongs to.
struct TournamentsSavedGameResultData {
  /// The device's UTC clock at saving, in ticks of 100 ns; it identifies the result.
  std::int64_t ResultId = 0;
  std::string Token;
  std::shared_ptr<SavedGameInfoData> Result;

  bool IsValid() const;
  const TournamentsRequestGameData* Game() const { return Result ? Result->GameInfo.get() : nullptr; }

  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<13>,
                                       storage::Field<1, &TournamentsSavedGameResultData::ResultId>,
                                       storage::Field<2, &TournamentsSavedGameResultData::Token>,
                                       storage::Field<3, &TournamentsSavedGameResultData::Result>>;
};

using SavedGameResult = std::shared_ptr<TournamentsSavedGameResultData>;

struct TournamentsSavedGameResultsData {
  /// In the order of saving.
  std::vector<SavedGameResult> GameResults;

  static std::shared_ptr<TournamentsSavedGameResultsData> Empty() {
    return std::make_shared<TournamentsSavedGameResultsData>();
  }

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<7, 7>,
                                       storage::Field<1, &TournamentsSavedGameResultsData::GameResults>>;
};

}  // namespace tessaly::tournaments
