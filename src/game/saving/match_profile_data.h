#pragma once

#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "game/rules/win_condition.h"
#include "game/saving/cell_data.h"

namespace tessaly::game {

struct BotProfileData {
  game::BotType BotType = game::BotType::Human;

  void Check(const base::RecordCheck& check) const { check.Known(BotType, "BotType"); }

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<6, 7>,
                                       storage::Field<1, &BotProfileData::BotType>>;
};
using BotProfileDataGeneratedClass = storage::GeneratedClassV2<BotProfileData>;
using BotProfileDataGeneratedContainer = storage::GeneratedContainerV2<BotProfileData>;

/// The sides that the computer plays.
using BotProfiles = base::OrderedMap<PlayerId, BotProfileData>;

/// The counters of one match.
struct MatchProfileAnalyticsData {
  std::uint16_t Hints = 0;
  std::uint16_t Shuffle = 0;
  std::uint16_t Recall = 0;
  std::uint8_t StartingLockedCells = 0;
  /// The visible letters of the starting board, sorted, then "-", then the hidden ones.
  std::string Letters;

  using Self = MatchProfileAnalyticsData;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerClassAttribute<10>, storage::Field<1, &Self::Hints>,
                            storage::Field<2, &Self::Shuffle>, storage::Field<3, &Self::Recall>,
                            storage::Field<4, &Self::StartingLockedCells>, storage::Field<5, &Self::Letters>>;

  std::string ToString() const;
};
using MatchProfileAnalyticsDataGeneratedClass = storage::GeneratedClassV2<MatchProfileAnalyticsData>;

/// The running match of one game mode. A copy shares the answers, counters and scores with its original, which is how
/// a snapshot and the stored record stay in step.
struct MatchProfileData {
  /// `kNobody` when no match is in progress.
  PlayerId ActivePlayer = kNobody;
  std::vector<CellData> Board;
  std::shared_ptr<std::vector<std::string>> Answers;
  /// Seconds played.
  float Time1S = 0;
  float Progress = 0;
  std::uint16_t Round = 0;
  BotProfiles BotProfilesData;
  /// A score, or a number of turns.
  std::uint8_t ScoreToWin = 0;
  std::shared_ptr<MatchProfileAnalyticsData> AnalyticsData;
  bool HintUsedForRound = false;
  game::WinCondition WinCondition = game::WinCondition::Default;
  bool PointsEnabled = false;
  /// Absent in files from before 1.2.0.
  std::shared_ptr<base::OrderedMap<PlayerId, std::int32_t>> Scores;
  /// The mode's count of finished levels once this match is among them; 0 when unknown. A result and the match's
  /// deletion are two files, and this tells a match that a kill has left between the two from one to continue.
  std::int32_t Number = 0;

  using Self = MatchProfileData;
  using Schema = storage::RecordSchema<
      storage::ZorSerializerContainerAttribute<3, 3>, storage::Field<1, &Self::ActivePlayer>,
      storage::Field<2, &Self::Board>, storage::Field<3, &Self::Answers>, storage::Field<4, &Self::Time1S>,
      storage::Field<5, &Self::Progress>, storage::Field<6, &Self::Round>, storage::Field<7, &Self::BotProfilesData>,
      storage::Field<8, &Self::ScoreToWin>, storage::Field<9, &Self::AnalyticsData>,
      storage::Field<10, &Self::HintUsedForRound>, storage::Field<11, &Self::WinCondition>,
      storage::Field<12, &Self::PointsEnabled>, storage::Field<13, &Self::Scores>, storage::Field<14, &Self::Number>>;

  /// The tiles are checked on their own.
  void Check(const base::RecordCheck& check) const;

  bool IsValid() const { return ActivePlayer != kNobody; }
  bool IsCompleted() const { return !(Progress < 1); }
  bool IsContinue() const { return IsValid() && !IsCompleted(); }

  /// 0 for a player without an entry.
  int ScoreOf(PlayerId player) const;
  void SetScore(PlayerId player, int score);
  void AddScore(PlayerId player, int points);

  /// Empty answers and zero counters read back absent; this puts them in place again.
  void FillAbsentParts();

  std::string ToString() const;
};
using MatchProfileDataGeneratedClass = storage::GeneratedClassV2<MatchProfileData>;
using MatchProfileDataGeneratedContainer = storage::GeneratedContainerV2<MatchProfileData>;

}  // namespace tessaly::game
