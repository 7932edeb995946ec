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

/// A result counts every game of its tournament. While a game that ended within it is still being stored by the host,
/// or was saved after the exchange that brought the result went out, the result is held: its reply is not taken and
/// its state not kept, so that the server, which owes the result still, sends it again once the game has reached it,
/// counted. Saved games go at once; a game being stored goes when the host has stored it. The hold ends with the wait
/// above, and with the run, whose games being stored are then lost to a kill and played again.
constexpr bool IsWithinTournament(std::int64_t time, std::int64_t startTime, std::int64_t endTime) {
  return time >= startTime && time < endTime;
}

/// A late result, one that comes for another tournament than the stored one, is let go: its tournament gave way to
/// the next after the wait above, past the time in which the finish pop-up tells of a tournament; its result was shown
/// already; or this device never held it. No tournament here is left for it to end, so it is reported once and
/// dropped, and the rest of its reply is taken as any other. The reply's server state is kept too, so that the next
/// exchange tells the server that the result arrived: a reply refused for it would leave the state unechoed, and the
/// server would send that same reply at every exchange, for good. A withdrawal ("not.found") is never late.
bool IsLateResult(const TournamentsResponseTournamentData& result,
                  const TournamentsResponseTournamentData* storedTournament);

}  // namespace tessaly::tournaments
