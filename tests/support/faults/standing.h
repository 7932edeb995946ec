#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tessaly::test {

class TestBackend;

/// What a player would miss if it were lost. A feature that stores progress adds a field here, and its rule to
/// `FindLoss`.
struct Standing {
  int levelId = 0;
  int won = 0;
  int finished = 0;
  int hints = 0;
  int awards = 0;
  /// Of the match to continue; 0 without one.
  int round = 0;
  /// Both are one word of text, and "-" without a match.
  std::string words = "-";
  std::string position = "-";
  /// The levels won in the current live-ops event and the flags of its progress, and -1 without one.
  int liveOpsLevels = -1;
  int liveOpsFlags = -1;
  /// -1 without one.
  int liveOpsEvent = -1;
  /// The days of the daily challenge solved over all months; -1 before the feature has read its record.
  int dailyDays = -1;
  /// The levels won in the current preparation event, and -1 without one.
  int preparationLevels = -1;
  int preparationEvent = -1;
  /// The finished games of the tournaments that are safe: taken by the server, or saved to be sent. -1 before the
  /// module has started, and where the server is not asked.
  int tournamentGames = -1;

  /// From the running application, once it is past the splash.
  static Standing Read();
  /// The same, with the games that `server` has taken.
  static Standing Read(const TestBackend& server);

  /// A feature's fields count only where both know them: a feature reads its files some time after the splash.
  bool operator==(const Standing& other) const;
};

/// Whether the features that keep progress have read their records: the live-ops event and the daily challenge.
bool FeaturesHaveRead();

/// One line.
std::ostream& operator<<(std::ostream& out, const Standing& standing);
std::istream& operator>>(std::istream& in, Standing& standing);

/// What was in the middle of being saved, besides a move or a result. Saves end in the order they began, so a kill
/// may leave any one of these steps stored.
struct Pending {
  /// Each count of hints that the game has held, as a change from the saved one: a hint earned and spent within a
  /// frame is two saves.
  std::vector<int> hints;
  /// Granted, each a save of its own.
  int awards = 0;
  /// Levels of the preparation event won as its screen reports them.
  int preparationLevels = 0;
};

/// Says what is wrong with `found`, the standing after a restart; empty when nothing is. It must be `saved`, or one
/// whole step further: a new match, a move or a result, and what was pending.
std::string FindLoss(const Standing& saved, const Standing& found, Pending pending = {});

/// The same for the preparation event's levels and the tournaments' games, which their modules keep in files of their
/// own and read some time after the splash. `saved` is the last standing that knew the field: `found` must hold all
/// of it, and at most one more for each level won since (a module hears of a win once its result is stored, so a kill
/// may keep the result without it), and for each level of the event won as `pending` says. An event is compared only
/// with itself.
std::string FindPreparationLoss(const Standing& saved, const Standing& found, Pending pending = {});
std::string FindTournamentLoss(const Standing& saved, const Standing& found);

/// What the features were told since the game's standing was last taken. They keep their progress in the player's
/// settings, which are written a moment after a change, so a kill may take back anything not yet known to be written.
struct FeaturePending {
  int liveOpsLevels = 0;
  int dailyDays = 0;
};

/// The same for the features' progress: `found` must hold all of `settled`, the last standing known to be on disk, and
/// at most what `latest`, the last that the game held, held besides what was pending since. A live-ops event is
/// compared only with itself: the next one starts afresh.
std::string FindFeatureLoss(const Standing& settled, const Standing& latest, const Standing& found,
                            FeaturePending pending = {});

}  // namespace tessaly::test
