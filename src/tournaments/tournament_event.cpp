/*
 * Keeps the state of one tournament and updates it from server replies or stored ones.
 * TournamentEventData holds what has to outlive the process, such as seen ranks, the pending score
 * and the flags of analytics already sent. A reply passes through info, calibration and
 * leaderboards in that order, because later steps read what earlier ones set; the state changes
 * after them, and then OnTournamentUpdated is raised. A finished reply also fills the achievements
 * and sends the finish analytics. Between replies AddPendingScore collects local points, which the
 * next non-empty leaderboard resets.
 */
#include "tournaments/tournament_event.h"

#include <algorithm>
#include <limits>

#include "storage/local_storage/local_storage.h"
#include "tournaments/backend/optimize.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/i_tournaments_ui_controller.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_stats_events_controller.h"

namespace tessaly::tournaments {
namespace {

// Turns the zero-based player index into a one-based place: index 0 gives "1". A missing board and
// a board without the player both give "-1".
std::string RankText(const LeaderboardData* board) {
  if (!board) return "-1";
  return std::to_string(board->PlayerIndex() < 0 ? -1 : board->PlayerIndex() + 1);
}

}  // namespace

TournamentEventData::TournamentEventData(const TournamentModelServices& services, const std::string& tournamentId)
    : _wrapper(TournamentsEventProgressDataWrapper::Create(*services.localStorage)), _tournamentId(tournamentId) {
  // Progress stored for another tournament is dropped, so its flags and seen ranks cannot leak
  // into this one. The reference below is taken only after this step, since it must refer to the
  // record in use after the deletion.
  if (_wrapper->Data()->TournamentId != tournamentId) _wrapper->Delete();
  TournamentsEventProgressData& progress = Progress();
  progress.TournamentId = tournamentId;
  progress.TryPopulateSeen();
}

// Gives a mutable reference even from a const object; changes reach the file only through Write.
// Fetch it again after Delete instead of keeping it.
TournamentsEventProgressData& TournamentEventData::Progress() const {
  return *_wrapper->Data();
}

void TournamentEventData::Write() const {
  _wrapper->WriteAsync();
}

void TournamentEventData::Delete() const {
  _wrapper->Delete();
}

bool TournamentEventData::NeedShowCalibration() const {
  const auto value = Progress().TryGetCustomValue(kNeedShowCalibration);
  return value && !value->empty();
}

// The flag is stored as text: the tournament id means needed and an empty string means not needed,
// which is why NeedShowCalibration tests for a non-empty value.
void TournamentEventData::SetNeedShowCalibration(bool isNeeded) {
  SetCustomValue(kNeedShowCalibration, isNeeded ? _tournamentId : std::string());
}

void TournamentEventData::SetFlag(const char* key) {
  SetCustomValue(key, "True");
}

void TournamentEventData::SetCustomValue(const char* key, const std::string& value) {
  if (Progress().TrySetCustomValue(key, value)) Write();
}

void TournamentEventData::SetVisitedLeaderboards(bool visited, std::size_t boards) {
  // Repeating the current value neither rebuilds the seen data nor writes, so boards matters only
  // when the flag changes.
  if (Progress().VisitedLeaderboards == visited) return;
  Progress().VisitedLeaderboards = visited;
  Progress().CreateSeenData(boards);
  Write();
}

void TournamentEventData::SetVisitedTournamentScreen(bool visited) {
  if (Progress().VisitedTournamentScreen == visited) return;
  Progress().VisitedTournamentScreen = visited;
  Write();
}

TournamentEvent::TournamentEvent(const TournamentsResponseData& response, TournamentModelServices services)
    : _services(std::move(services)) {
  const TournamentRecord actual = response.GetActualTournamentResponse();
  if (actual) {
    _id = actual->Uuid;
    ApplyInfo(actual->Info().get());
  }
  // Needs _id, which selects the stored progress, so it comes after the reply has been read.
  // Without an actual tournament the id stays as it was initialised.
  _data = std::make_unique<TournamentEventData>(_services, _id);
  TournamentsEventProgressData& progress = _data->Progress();
  const std::int64_t now = Now();
  // Announced once per tournament, as the flag is stored. With a start of 100 and a finish of 200,
  // time 50 reports "wait", 150 reports "active" and 200 reports nothing.
  if (now < _finishDate && !progress.NewTournamentEventSend) {
    TournamentsAnalytics::NewTournament(_name, now < _startDate ? "wait" : "active");
    progress.NewTournamentEventSend = true;
    _data->Write();
  }
}

std::int64_t TournamentEvent::Now() const {
  return _services.clock->ServerTimeStamp();
}

void TournamentEvent::ApplyInfo(const TournamentsResponseTournamentInfoData* info) {
  if (!info) return;
  _startDate = info->StartTime;
  _finishDate = info->EndTime;
  _silent = info->IsSilent;
  _name = info->Name;
  _hasMaxScoreLeaderboard = info->HasMaxScore;
  // A reply without trophies keeps those already known; otherwise the whole map is rebuilt.
  if (info->Trophies.empty()) return;
  _availableTrophies.clear();
  for (const auto& trophy : info->Trophies) {
    if (!trophy) continue;
    _availableTrophies[TournamentsHelper::ParseLeaderboardType(trophy->Type)].emplace_back(
        TournamentsHelper::ParseTrophyType(trophy->Medal), trophy->MaxPlace);
  }
  for (auto& [type, list] : _availableTrophies) {
    // Orders each list by rising MaxPlace, so places 10, 1, 3 become 1, 3, 10, and equal places
    // keep the order of the reply.
    std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  }
}

void TournamentEvent::ApplyCalibration(const TournamentsResponseTournamentData& record, bool isFinished) {
  // This is still the state from before the reply, because both callers change _state only after
  // this method. Moving UpdateState ahead of it would alter when calibration is shown.
  const TournamentState stateBefore = _state;
  _calibrationGamesLeft = record.GamesLeft;
  TournamentsEventProgressData& progress = _data->Progress();
  if (!isFinished && _calibrationGamesLeft != 0) {
    // Only the first non-zero count is kept, as the finish event reports it later. If replies
    // bring 3, 2 and 0 games left, the event is sent at 0 with 3 as the initial number.
    if (progress.InitialGamesToCalibrate == 0) {
      progress.InitialGamesToCalibrate = record.GamesLeft;
      _data->Write();
    }
    // Only when the tournament already ran before this reply: the first reply of a new one never sets it.
    _data->SetNeedShowCalibration(stateBefore == TournamentState::Active);
  }
  if (_calibrationGamesLeft == 0 && !progress.CalibrationEventSend) {
    TournamentsAnalytics::TournamentCalibrationFinish(_name, progress.InitialGamesToCalibrate, record.ScoreGroup,
                                                      record.TimeZone);
    progress.CalibrationEventSend = true;
    _data->Write();
  }
}

void TournamentEvent::UpdateWithResponse(const TournamentsResponseTournamentData* record, bool isUpdatedFromServer) {
  if (!record) return;
  // A stored reply leaves the tournament waiting for fresh data; only one from the server ends the
  // wait.
  _waitingForUpdate = !isUpdatedFromServer;
  ApplyInfo(record->Info().get());
  ApplyCalibration(*record, false);
  ApplyLeaderboards(record->Scores);
  UpdateState();
  OnTournamentUpdated.Raise();
  if (_services.stats) _services.stats->ProceedTournamentUpdated(this);
}

void TournamentEvent::UpdateWithResponse_Finished(const TournamentsResponseTournamentData* result) {
  if (!result) return;
  _waitingForUpdate = false;
  _isFinished = true;
  ApplyInfo(result->Info().get());
  ApplyCalibration(*result, true);
  ApplyLeaderboards(result->Scores);
  ApplyAchievements(result->Achievements);
  // Set directly instead of through UpdateState, so a finished reply counts whatever the clock
  // says. SendFinish follows the Apply calls because it reads the calibration, boards and
  // achievements they fill.
  _state = TournamentState::Finished;
  SendFinish();
  OnTournamentUpdated.Raise();
}

void TournamentEvent::ApplyLeaderboards(const LeaderboardRows& rows) {
  // An empty list keeps the earlier boards and the pending score.
  if (rows.empty()) return;
  TournamentsEventProgressData& progress = _data->Progress();
  progress.PendingScore = 0;
  _data->Write();

  // The total score board is always at index 0 and the max score board, if there is one, at index
  // 1. The flag comes from ApplyInfo, which therefore has to run first.
  std::vector<LeaderboardData> boards(_hasMaxScoreLeaderboard ? 2 : 1);
  boards[0].type = LeaderboardType::total_score;
  if (_hasMaxScoreLeaderboard) boards[1].type = LeaderboardType::max_score;
  bool playerSeen = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (!row) continue;
    const auto position = static_cast<std::int32_t>(i);
    // Pos is the index in the reply with null rows counted: for a row, a null and a row, the
    // positions are 0 and 2. Both boards give a row the same Pos.
    boards[0].data.emplace_back(row, false).Pos = position;
    if (row->P && !playerSeen) {
      playerSeen = true;
      _hasPoints = row->Ts > 0;
      _totalScore = row->Ts;
    }
    if (_hasMaxScoreLeaderboard) boards[1].data.emplace_back(row, true).Pos = position;
  }
  // Sorting has to come before PlayerIndex is read below, since that index is used as the rank and
  // to look up the score in data.
  for (LeaderboardData& board : boards) board.Sort();
  _leaderboards = std::move(boards);

  auto entry = std::make_unique<PlayerEntryData>();
  for (std::size_t i = 0; i < _leaderboards.size(); ++i) {
    const int rank = _leaderboards[i].PlayerIndex();
    entry->Ranks.push_back(rank);
    // A board without a player row has no score; it cannot pass the reply's check, but a stored file is not checked.
    entry->Scores.push_back(rank >= 0 ? _leaderboards[i].data[rank].Score() : 0);
    const bool hadBoard = _playerEntry && static_cast<int>(i) < _playerEntry->Count();
    // The old entry is still in place here, so the delta is old rank minus new rank: going from 7
    // to 4 gives 3, a rise. A board that had no earlier entry gets 0.
    entry->Deltas.push_back(hadBoard ? _playerEntry->Ranks[i] - rank : 0);
  }
  _playerEntry = std::move(entry);
}

void TournamentEvent::ApplyAchievements(const AchievementList& achievements) {
  if (achievements.empty()) return;
  std::vector<AchievementInfo> list;
  for (const auto& achievement : achievements) {
    if (!achievement) continue;
    list.push_back({.ClaimedDate = Optimize::ConvertFromUnixTimestamp(achievement->ClaimedAt),
                    .Medal = TournamentsHelper::ParseTrophyType(achievement->Medal),
                    .Type = TournamentsHelper::ParseLeaderboardType(achievement->Type),
                    .AwardResourceId = achievement->Award,
                    .Id = achievement->Trophy});
  }
  if (list.size() > 1) {
    std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.Type < y.Type; });
  }
  _achievements = std::move(list);
}

void TournamentEvent::SendFinish() {
  TournamentsEventProgressData& progress = _data->Progress();
  // The stored flag keeps the finish from being reported twice, even when the finished reply is
  // applied again after a restart.
  if (progress.FinishEventSend) return;
  if (_services.stats) _services.stats->ProceedTournamentFinished(this);

  std::string awardSum;
  std::string placeSum;
  std::string awardBest;
  std::string placeBest;
  // Without calibration or boards the four texts stay empty, but the event is still sent.
  if (IsCalibrated() && HasLeaderboards()) {
    if (_leaderboards.size() == 1) {
      if (HasAchievements()) awardSum = TournamentsHelper::TrophyName(_achievements.front().Medal);
      placeSum = std::to_string(GetPlayerRank(0) + 1);
    } else {
      const LeaderboardData* total = nullptr;
      const LeaderboardData* other = nullptr;
      for (const LeaderboardData& board : _leaderboards) {
        (board.type == LeaderboardType::total_score ? total : other) = &board;
      }
      placeSum = RankText(total);
      placeBest = RankText(other);
      // When several achievements share a type, the last one in the list provides the award name.
      for (const AchievementInfo& achievement : _achievements) {
        (achievement.Type == LeaderboardType::total_score ? awardSum : awardBest) =
            TournamentsHelper::TrophyName(achievement.Medal);
      }
    }
  }
  TournamentsAnalytics::TournamentFinish(_name, awardSum, placeSum, awardBest, placeBest);
  progress.FinishEventSend = true;
  _data->Write();
}

void TournamentEvent::AddPendingScore(int score) {
  if (_state != TournamentState::Active) return;
  // Set before the calibration check, so a game played during calibration also marks the data as
  // outdated although its score is not added.
  _waitingForUpdate = true;
  if (!IsCalibrated()) return;
  _data->Progress().PendingScore += score;
  _data->Write();
}

void TournamentEvent::UpdateState() {
  const std::int64_t now = Now();
  // The finish is checked first and both limits are outside the active span. With a start of 100
  // and a finish of 200, time 100 is Pending, 101 and 199 are Active, and 200 is Finished.
  if (now >= _finishDate) {
    _state = TournamentState::Finished;
  } else if (now <= _startDate) {
    _state = TournamentState::Pending;
  } else {
    _state = TournamentState::Active;
  }
}

void TournamentEvent::CalculateState() {
  UpdateState();
  OnTournamentUpdated.Raise();
}

void TournamentEvent::TryCalculateState() {
  // The lock holds back only this call; CalculateState and the reply methods still change the
  // state.
  if (!_stateLocked) CalculateState();
}

int TournamentEvent::LocalTotalScore() const {
  // With a total of 120 and 15 pending this gives 135, until new rows reset the pending part.
  return _totalScore + _data->Progress().PendingScore;
}

// Ranks are zero-based. The answer is -1 without an entry, for an index out of range and for a
// board on which the player does not appear.
int TournamentEvent::GetPlayerRank(int index) const {
  return _playerEntry && index >= 0 && index < _playerEntry->Count() ? _playerEntry->Ranks[index] : -1;
}

int TournamentEvent::GetPlayerScore(int index) const {
  return _playerEntry && index >= 0 && index < _playerEntry->Count() ? _playerEntry->Scores[index] : -1;
}

int TournamentEvent::GetRankDelta(int index) const {
  return _playerEntry && index >= 0 && index < _playerEntry->Count() ? _playerEntry->Deltas[index] : -1;
}

bool TournamentEvent::LeaderboardProgressDiffers(int position) const {
  const TournamentsEventProgressData& progress = _data->Progress();
  // Nothing differs until the leaderboards have been visited and ranks were recorded.
  if (!progress.VisitedLeaderboards || progress.SeenPlayerRanks.empty() || !_playerEntry) return false;
  // A changed number of boards counts as a difference, since the ranks can no longer be paired by
  // index.
  if (static_cast<int>(progress.SeenPlayerRanks.size()) != _playerEntry->Count()) return true;
  const auto differs = [&](int index) {
    const int seen = progress.GetSeenPlayerRank(index);
    return seen >= 0 && seen != _playerEntry->Ranks[index];
  };
  // A position outside the boards asks about all of them. With seen ranks 4 and 2 and current
  // ranks 4 and 1, position 0 gives false, while 1 and -1 give true.
  if (position >= 0 && position < _playerEntry->Count()) return differs(position);
  for (int i = 0; i < _playerEntry->Count(); ++i) {
    if (differs(i)) return true;
  }
  return false;
}

void TournamentEvent::OnLeaderboardVisited(int index) {
  if (!_playerEntry || index < 0 || index >= _playerEntry->Count()) return;
  // Records the current rank and score as seen, the baseline that LeaderboardProgressDiffers
  // compares with later.
  _data->Progress().ModifySeenData(index, _playerEntry->Ranks[index], _playerEntry->Scores[index]);
  _data->Write();
}

void TournamentEvent::OnBannerShown() {
  // Both the analytics event and the call to the UI controller happen only on the first showing.
  if (_data->IsBannerShown()) return;
  TournamentsAnalytics::ShowBannerFirst(_name);
  _data->SetIsBannerShown();
  if (_services.uiController) _services.uiController->OnBannerShown();
}

void TournamentEvent::OnDestroyed() {
  // Listeners are dropped first, so none of them is called for this event once its stored progress
  // is gone.
  OnTournamentUpdated.Clear();
  _data->Delete();
}

}  // namespace tessaly::tournaments
