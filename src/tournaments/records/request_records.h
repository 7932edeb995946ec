#pragma once

#include <cstdint>
#include <vector>

#include "storage/serializer/schema.h"

namespace tessaly::tournaments {

/// One finished game: its end in Unix seconds and its score. Saved games hold the same record, so it is sent unchanged.
struct TournamentsRequestGameData {
  std::int64_t Time = 0;
  std::int32_t Score = 0;

  void Check(const base::RecordCheck& check) const { check.UnixSeconds(Time, "Time"); }

  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<10>,
                                       storage::Field<1, &TournamentsRequestGameData::Time>,
                                       storage::Field<2, &TournamentsRequestGameData::Score>>;
};

/// The body of an exchange. A `TimeZone` or `ScoreGroup` of `kUnchanged` repeats the last accepted one.
struct TournamentsRequestData {
  static constexpr std::int32_t kUnchanged = -100;

  /// Whole hours, -12 to 12.
  std::int32_t TimeZone = 0;
  std::int32_t ScoreGroup = 0;
  std::vector<TournamentsRequestGameData> Games;

  // Its container id differs from its class id, as the backend has always had it.
  using Schema = storage::RecordSchema<
      storage::ZorSerializerContainerAttribute<22, 23>, storage::Field<1, &TournamentsRequestData::TimeZone>,
      storage::Field<2, &TournamentsRequestData::ScoreGroup>, storage::ArrayField<3, &TournamentsRequestData::Games>>;
};

}  // namespace tessaly::tournaments
