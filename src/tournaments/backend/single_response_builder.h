#pragma once

#include <cstdint>
#include <memory>

#include "base/bytes.h"

namespace tessaly::tournaments {

class TimeStampController;
class TournamentsManagerData;
struct TournamentsResponseData;

/// Decodes a reply with HTTP success and checks it against the stored one. `clock` must outlive the builder.
class SingleResponseBuilder {
 public:
  SingleResponseBuilder(std::shared_ptr<TournamentsManagerData> data, const TimeStampController& clock)
      : _data(std::move(data)), _clock(clock) {}

  /// Null when the reply is rejected.
  std::shared_ptr<TournamentsResponseData> BuildResponseData(base::ByteView bytes) const;

  /// The acceptance rules alone; `stored` is null when no reply was ever stored. A reply's current tournament of
  /// another id than the stored one's is refused while the stored one may still get its result, and accepted once
  /// it has waited that out at `serverNow` (`HasWaitedForResult`), or with the stored one's result. A late result
  /// refuses nothing (`IsLateResult`).
  static bool IsAcceptable(const TournamentsResponseData& reply, const TournamentsResponseData* stored,
                           std::int64_t serverNow);

 private:
  std::shared_ptr<TournamentsManagerData> _data;
  const TimeStampController& _clock;
};

}  // namespace tessaly::tournaments
