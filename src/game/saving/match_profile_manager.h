#pragma once

#include <map>

#include "base/object.h"
#include "game/rules/game_mode.h"
#include "game/saving/match_profile_data.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::game {

class MatchProfileDataWrapper;

/// The stored match of the current game mode.
class MatchProfileManager final : public base::Object {
 public:
  /// Starts in the default mode.
  explicit MatchProfileManager(std::shared_ptr<storage::LocalStorage> localStorage);

  void UpdateGameMode(GameMode gameMode, std::string_view id = {});
  GameMode ActiveGameMode() const { return _activeGameMode; }
  static std::string GetWrapperId(GameMode gameMode, std::string_view additionalId);

  /// Never null. After `ClearData` it is another object.
  std::shared_ptr<game::MatchProfileData> MatchProfileData() const;

  bool IsContinue() const { return MatchProfileData()->IsContinue(); }
  /// Whether the default mode has a match to continue, whichever mode is active.
  bool HasDefaultProgress() const;
  PlayerId ActivePlayer() const { return MatchProfileData()->ActivePlayer; }
  std::uint16_t Round() const { return MatchProfileData()->Round; }
  /// The turn of each side: 1 in rounds 1 and 2.
  std::uint16_t CurrentTurn() const { return static_cast<std::uint16_t>((Round() + 1) / 2); }
  std::uint8_t ScoreToWin() const { return MatchProfileData()->ScoreToWin; }
  int ScoreForPlayer(PlayerId player) const { return MatchProfileData()->ScoreOf(player); }

  /// These two setters do not write.
  float Progress() const { return MatchProfileData()->Progress; }
  void SetProgress(float progress) { MatchProfileData()->Progress = progress; }
  float Time1S() const { return MatchProfileData()->Time1S; }
  void SetTime1S(float seconds) { MatchProfileData()->Time1S = seconds; }

  /// Each of these queues a write.
  void UpdateScoreForPlayer(PlayerId player, int score);
  void HintUsed();
  void RecallUsed();
  void ShuffleUsed(bool save);
  void SaveData();
  void SaveData(const game::MatchProfileData& snapshot);

  /// Returns when the file is written.
  void SaveDataNow();
  /// Deletes the file with its backups.
  void ClearData();
  /// Ends the match for this run, and leaves its file for the next.
  void CloseWithoutClearing() { MatchProfileData()->ActivePlayer = kNobody; }
  /// Clears a match whose result is already among the mode's `levelsFinished`.
  void ClearIfCounted(int levelsFinished);

 private:
  std::shared_ptr<MatchProfileDataWrapper> _activeWrapper;
  GameMode _activeGameMode = GameMode::Default;
  std::map<std::string, std::shared_ptr<MatchProfileDataWrapper>> _wrappers;
  std::shared_ptr<storage::LocalStorage> _localStorage;
};

}  // namespace tessaly::game
