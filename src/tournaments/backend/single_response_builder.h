#pragma once

#include <memory>

#include "base/bytes.h"

namespace tessaly::tournaments {

class TournamentsManagerData;
struct TournamentsResponseData;

/// Decodes a reply with HTTP success and checks it against the stored one.
class SingleResponseBuilder {
 public:
  explicit SingleResponseBuilder(std::shared_ptr<TournamentsManagerData> data) : _data(std::move(data)) {}

  /// Null when the reply is rejected.
  std::shared_ptr<TournamentsResponseData> BuildResponseData(base::ByteView bytes) const;

  /// The acceptance rules alone; `stored` is null when no reply was ever stored.
  static bool IsAcceptable(const TournamentsResponseData& reply, const TournamentsResponseData* stored);

 private:
  std::shared_ptr<TournamentsManagerData> _data;
};

}  // namespace tessaly::tournaments
