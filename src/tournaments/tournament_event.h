#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "tournaments/records/event_progress_data.h"
#include "tournaments/records/leaderboard_data.h"
#include "tournaments/records/response_records.h"
#include "tournaments/tournament_model_services.h"
#include "tournaments/tournament_state.h"

namespace tessaly::tournaments {

class TournamentsEventProgressDataWrapper;
class TournamentEvent;

/// The player's rank (from 0) and score on each board, and the rank's change against the previous one (positive: up).
struct PlayerEntryData {
  int Count() const { return static_cast<int>(Ranks.size()); }

  std::vector<int> Ranks;
  std::vector<int> Scores;
  std::vector<int> Deltas;
};

/// One trophy won.
struct AchievementInfo {
  /// The claim's moment in the device's local time.
  base::DateTime ClaimedDate;
  TrophyType Medal = TrophyType::None;
  LeaderboardType Type = LeaderboardType::None;
  std::uint32_t AwardResourceId = 0;
  std::string Id;
};

/// The tournament's progress file, and the flags kept in its custom values. Every change is written at once.
class TournamentEventData {
 public:
  static constexpr const char* kIsParticipant = "IsParticipant";
  static constexpr const char* kRewardsApplied = "RewardsApplied";
  static constexpr const char* kBannerShowed = "BannerShowed";
  static constexpr const char* kNeedShowCalibration = "NeedShowCalibration";

  /// Opens the progress of `tournamentId`; another tournament's progress is deleted.
  TournamentEventData(const TournamentModelServices& services, const std::string& tournamentId);

  TournamentsEventProgressData& Progress() const;
  void Write() const;
  void Delete() const;

  bool IsParticipant() const { return Progress().IsCustomValue(kIsParticipant); }
  void SetIsParticipant() { SetFlag(kIsParticipant); }
  bool AchievementsApplied() const { return Progress().IsCustomValue(kRewardsApplied); }
  void SetAchievementsApplied() { SetFlag(kRewardsApplied); }
  bool IsBannerShown() const { return Progress().IsCustomValue(kBannerShowed); }
  void SetIsBannerShown() { SetFlag(kBannerShowed); }
  bool NeedShowCalibration() const;
  void SetNeedShowCalibration(bool isNeeded);

  bool VisitedLeaderboards() const { return Progress().VisitedLeaderboards; }
  /// A change adds one unseen entry a board to both seen lists.
  void SetVisitedLeaderboards(bool visited, std::size_t boards);
  bool VisitedTournamentScreen() const { return Progress().VisitedTournamentScreen; }
  void SetVisitedTournamentScreen(bool visited);

 private:
  void SetFlag(const char* key);
  void SetCustomValue(const char* key, const std::string& value);

  std::shared_ptr<TournamentsEventProgressDataWrapper> _wrapper;
  std::string _tournamentId;
};

/// The one current tournament, built and refreshed from the backend's records. It decides its state from the server
/// clock and answers every question of the banner, the widget, the screens and the pop-ups. A reply may free it at any
/// time, so those that keep it hold a `base::Ref`, which then tests false.
class TournamentEvent final : public base::Object {
 public:
  /// Raised whenever its content or state changes.
  base::Event<> OnTournamentUpdated;

  /// From the actual tournament of `response`. Sends "tournaments_new" once a tournament.
  TournamentEvent(const TournamentsResponseData& response, TournamentModelServices services);

  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }
  std::int64_t StartDate() const { return _startDate; }
  std::int64_t FinishDate() const { return _finishDate; }
  bool Silent() const { return _silent; }
  bool HasMaxScoreLeaderboard() const { return _hasMaxScoreLeaderboard; }
  int CalibrationGamesLeft() const { return _calibrationGamesLeft; }
  int TotalScore() const { return _totalScore; }
  bool HasPoints() const { return _hasPoints; }
  bool IsFinished() const { return _isFinished; }
  TournamentState State() const { return _state; }
  bool WaitingForUpdate() const { return _waitingForUpdate; }
  /// Index 0 is "total_score", 1 (if any) "max_score"; empty until a response carries rows.
  const std::vector<LeaderboardData>& Leaderboards() const { return _leaderboards; }
  const std::vector<AchievementInfo>& Achievements() const { return _achievements; }
  /// Per board, (trophy, lowest place) by place ascending: places 1..M1 earn the first, M1+1..M2 the second.
  const std::map<LeaderboardType, std::vector<std::pair<TrophyType, int>>>& AvailableTrophies() const {
    return _availableTrophies;
  }
  TournamentEventData& Data() { return *_data; }
  const TournamentEventData& Data() const { return *_data; }

  bool ForceShowFinishPopUp = false;
  /// Set while the finish pop-up is on screen: responses are ignored meanwhile.
  bool SkipTournamentUpdate = false;

  void UpdateWithResponse(const TournamentsResponseTournamentData* record, bool isUpdatedFromServer);
  void UpdateWithResponse_Finished(const TournamentsResponseTournamentData* result);
  /// A finished level's score, counted at once while the tournament is active and calibrated.
  void AddPendingScore(int score);

  void UpdateState();
  void CalculateState();
  /// As `CalculateState`, unless the state is locked while resources load.
  void TryCalculateState();
  void LockState(bool isLocked) { _stateLocked = isLocked; }
  void SetState(TournamentState state) { _state = state; }

  bool IsCalibrated() const { return _calibrationGamesLeft == 0; }
  bool HasLeaderboards() const { return !_leaderboards.empty(); }
  bool HasAchievements() const { return !_achievements.empty(); }
  int LocalTotalScore() const;
  /// -1 without entry data or for a board that does not exist.
  int GetPlayerRank(int index) const;
  int GetPlayerScore(int index) const;
  int GetRankDelta(int index) const;
  bool NeedShowBannerBadge() const { return LeaderboardProgressDiffers(-1); }
  /// Whether a seen rank differs from the current one: of board `position`, or of any board when out of range.
  bool LeaderboardProgressDiffers(int position) const;

  void OnLeaderboardVisited(int index);
  void OnBannerShown();
  /// Drops the subscribers and deletes the progress file.
  void OnDestroyed();

 private:
  void ApplyInfo(const TournamentsResponseTournamentInfoData* info);
  void ApplyCalibration(const TournamentsResponseTournamentData& record, bool isFinished);
  void ApplyLeaderboards(const LeaderboardRows& rows);
  void ApplyAchievements(const AchievementList& achievements);
  void SendFinish();
  std::int64_t Now() const;

  TournamentModelServices _services;
  std::string _id;
  std::string _name;
  std::int64_t _startDate = 0;
  std::int64_t _finishDate = 0;
  bool _silent = false;
  int _totalScore = 0;
  bool _isFinished = false;
  bool _hasMaxScoreLeaderboard = false;
  int _calibrationGamesLeft = 0;
  bool _hasPoints = false;
  TournamentState _state = TournamentState::Pending;
  std::vector<LeaderboardData> _leaderboards;
  std::vector<AchievementInfo> _achievements;
  std::map<LeaderboardType, std::vector<std::pair<TrophyType, int>>> _availableTrophies;
  bool _waitingForUpdate = false;
  std::unique_ptr<TournamentEventData> _data;
  std::unique_ptr<PlayerEntryData> _playerEntry;
  bool _stateLocked = false;
};

}  // namespace tessaly::tournaments
