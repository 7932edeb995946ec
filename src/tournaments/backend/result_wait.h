#pragma once

#include <cstdint>

namespace tessaly::tournaments {

struct TournamentsResponseTournamentData;

/// How long after its end a stored tournament still waits for its result before a reply's current tournament of
/// another id may take its place. A server owes that result only to a player it has on file: one that lost or reset
/// the player's record, or another server, names the next tournament without it, for good. Two days leave room for
/// the server's retries, hours apart after failures, and are the time in which the finish pop-up still tells a player
/// how a tournament ended.
inline constexpr std::int64_t kResultWaitSeconds = 2 * 24 * 3600;

/// Whether a tournament that ends at `endTime` has waited out its result at `serverNow`.
constexpr bool HasWaitedForResult(std::int64_t endTime, std::int64_t serverNow) {
  return endTime >= 1 && serverNow - endTime >= kResultWaitSeconds;
}

/// The same for a stored tournament record; one without its info has no known end, and keeps waiting.
bool HasWaitedForResult(const TournamentsResponseTournamentData& stored, std::int64_t serverNow);

}  // namespace tessaly::tournaments
