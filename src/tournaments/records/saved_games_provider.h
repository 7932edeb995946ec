#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "tournaments/records/saved_game_records.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::tournaments {

class TimeStampController;
class TournamentsSavedGameResultsDataWrapper;

/// Every finished level, kept in "saved_game_results" under the user it was played for until the backend has taken
/// it. A game saved before the server's clock is known keeps the device's time and is shifted once, when it arrives.
class SavedGamesProvider {
 public:
  using ResultsPerUser = std::map<std::string, std::shared_ptr<TournamentsSavedGameResultsData>>;

  SavedGamesProvider(const storage::LocalStorage& localStorage, const TimeStampController& clock);

  bool HasSavedGameResults() const;
  /// A negative score is ignored. The game is the level that ended at `endedAt` (UTC), which is also its id: two
  /// levels whose results are stored together, as after a full disk, stay two games.
  void SavePassedLevel(int score, const std::string& token, base::DateTime endedAt);
  std::shared_ptr<SavedGameInfoData> CreateGameResult(int score, base::DateTime endedAt) const;
  /// Replaces the entry with the same id, or appends; writes.
  void SaveGameResult(std::int64_t resultId, const std::string& token, std::shared_ptr<SavedGameInfoData> game);
  void OverrideEmptyTokensForSavedGameResults(const std::string& token);
  void TryApplyServerTimestamp();
  /// The sendable results by user, in stored order; null when nothing is stored. The entries are the stored ones.
  std::unique_ptr<ResultsPerUser> GetGameResultsToSendPerUser();

  void AppToPending(const TournamentsSavedGameResultsData* results);
  /// With `success`, the backend took them: they leave the file too.
  void RemoveFromPending(bool success, const TournamentsSavedGameResultsData* results);
  void RemoveFromCache(const TournamentsSavedGameResultsData* results);
  bool IsPending(std::int64_t resultId) const;

  const std::vector<SavedGameResult>& Stored() const;

 private:
  void Write() const;

  const TimeStampController& _clock;
  std::vector<std::int64_t> _pending;
  std::shared_ptr<TournamentsSavedGameResultsDataWrapper> _wrapper;
};

}  // namespace tessaly::tournaments
