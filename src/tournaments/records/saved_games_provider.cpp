/*
 * Keeps finished games from the end of a level until the backend has taken them. A saved game
 * becomes sendable once it has a token and a server time, and is then handed out in groups by
 * token. A group given to AppToPending is held back until RemoveFromPending, which on success also
 * drops its games from the file. Pending ids live in memory alone, so a new provider offers all
 * sendable games that are still stored.
 */
#include "tournaments/records/saved_games_provider.h"

#include <algorithm>

#include "core/utils/z_time.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/records/tournaments_files.h"

namespace tessaly::tournaments {

SavedGamesProvider::SavedGamesProvider(const storage::LocalStorage& localStorage, const TimeStampController& clock)
    : _clock(clock), _wrapper(TournamentsSavedGameResultsDataWrapper::Create(localStorage)) {}

// The reference is to the live list, so saving or removing a game can invalidate iterators and
// element references taken from it.
const std::vector<SavedGameResult>& SavedGamesProvider::Stored() const {
  return _wrapper->Data()->GameResults;
}

void SavedGamesProvider::Write() const {
  _wrapper->WriteAsync();
}

bool SavedGamesProvider::HasSavedGameResults() const {
  return !Stored().empty();
}

void SavedGamesProvider::SavePassedLevel(int score, const std::string& token, base::DateTime endedAt) {
  if (score < 0) return;
  SaveGameResult(endedAt.Ticks(), token, CreateGameResult(score, endedAt));
}

std::shared_ptr<SavedGameInfoData> SavedGamesProvider::CreateGameResult(int score, base::DateTime endedAt) const {
  // The moment may be in server or device time; the flag stored beside it tells
  // TryApplyServerTimestamp which games still need converting.
  const net::SavedMoment moment = _clock.SaveMoment(endedAt.ToUnixSeconds());
  auto game = std::make_shared<SavedGameInfoData>();
  game->GameInfo = std::make_shared<TournamentsRequestGameData>(
      TournamentsRequestGameData{.Time = moment.unixSeconds, .Score = score});
  game->HasServerTimeStamp = moment.isServerTime;
  return game;
}

void SavedGamesProvider::SaveGameResult(std::int64_t resultId, const std::string& token,
                                        std::shared_ptr<SavedGameInfoData> game) {
  auto entry = std::make_shared<TournamentsSavedGameResultData>(
      TournamentsSavedGameResultData{.ResultId = resultId, .Token = token, .Result = std::move(game)});
  auto& list = _wrapper->Data()->GameResults;
  const auto same =
      std::find_if(list.begin(), list.end(), [&](const auto& stored) { return stored->ResultId == resultId; });
  // Replacing in place keeps the entry's position, and with it the order of saving.
  if (same != list.end()) {
    *same = std::move(entry);
  } else {
    list.push_back(std::move(entry));
  }
  Write();
}

void SavedGamesProvider::OverrideEmptyTokensForSavedGameResults(const std::string& token) {
  if (token.empty() || !HasSavedGameResults()) return;
  bool changed = false;
  for (const SavedGameResult& entry : _wrapper->Data()->GameResults) {
    // Entries without a token fail IsValid and are not sent until one is filled in here. A token
    // already set is left alone, so games stay with their user.
    if (!entry->Token.empty()) continue;
    entry->Token = token;
    changed = true;
  }
  if (changed) Write();
}

void SavedGamesProvider::TryApplyServerTimestamp() {
  if (!HasSavedGameResults() || !_clock.HasServerTimeStamp()) return;
  bool changed = false;
  for (const SavedGameResult& entry : _wrapper->Data()->GameResults) {
    // The flag stops a second conversion: with a shift of 50 s, a time of 1000 becomes 1050 once,
    // not 1100 on the next call.
    if (!entry->Result || !entry->Result->GameInfo || entry->Result->HasServerTimeStamp) continue;
    TournamentsRequestGameData& game = *entry->Result->GameInfo;
    const auto converted = _clock.ApplyServerTimeStamp({.unixSeconds = game.Time, .isServerTime = false});
    if (!converted) continue;
    game.Time = *converted;
    entry->Result->HasServerTimeStamp = true;
    changed = true;
  }
  if (changed) Write();
}

std::unique_ptr<SavedGamesProvider::ResultsPerUser> SavedGamesProvider::GetGameResultsToSendPerUser() {
  if (!HasSavedGameResults()) return nullptr;
  // This has to precede the loop, which skips games still in device time. If all stored games are
  // skipped, the caller gets an empty map, not null.
  TryApplyServerTimestamp();
  auto perUser = std::make_unique<ResultsPerUser>();
  for (const SavedGameResult& entry : Stored()) {
    // IsValid comes first because it proves that Result is not null before the flag is read.
    if (!entry->IsValid() || IsPending(entry->ResultId) || !entry->Result->HasServerTimeStamp) continue;
    auto& group = (*perUser)[entry->Token];
    if (!group) group = TournamentsSavedGameResultsData::Empty();
    group->GameResults.push_back(entry);
  }
  return perUser;
}

void SavedGamesProvider::AppToPending(const TournamentsSavedGameResultsData* results) {
  if (!results) return;
  for (const SavedGameResult& entry : results->GameResults) _pending.push_back(entry->ResultId);
}

void SavedGamesProvider::RemoveFromPending(bool success, const TournamentsSavedGameResultsData* results) {
  if (!results) return;
  // Matching is by id. After a failure the games stay stored and, no longer pending, are offered
  // again by the next call.
  for (const SavedGameResult& entry : results->GameResults) {
    if (const auto found = std::find(_pending.begin(), _pending.end(), entry->ResultId); found != _pending.end()) {
      _pending.erase(found);
    }
  }
  if (success) RemoveFromCache(results);
}

void SavedGamesProvider::RemoveFromCache(const TournamentsSavedGameResultsData* results) {
  if (!results || !HasSavedGameResults()) return;
  auto& list = _wrapper->Data()->GameResults;
  bool removed = false;
  for (const SavedGameResult& entry : results->GameResults) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& stored) { return stored->ResultId == entry->ResultId; });
    if (found == list.end()) continue;
    list.erase(found);
    removed = true;
  }
  if (removed) Write();
}

bool SavedGamesProvider::IsPending(std::int64_t resultId) const {
  return std::find(_pending.begin(), _pending.end(), resultId) != _pending.end();
}

}  // namespace tessaly::tournaments
