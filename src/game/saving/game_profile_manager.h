#pragma once

#include <functional>
#include <memory>

#include "base/event.h"
#include "base/guard.h"
#include "base/object.h"
#include "game/saving/profile_data.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::game {

class GameProfileDataWrapper;

/// The player's long-term progress. Every change is queued for writing at once; setting the stored value does nothing.
class GameProfileManager final : public base::Object {
 public:
  /// With the new total over all modes.
  base::Event<int> LevelsAttemptsCountChanged;
  /// With the mode and its new count.
  base::Event<GameMode, int> CompletedLevelsCountChanged;
  base::Event<GameMode, int> FinishedLevelsCountChanged;
  base::Event<int> HintsCountChanged;
  /// For the two main tutorials.
  base::Event<> TutorialCompletionStateChanged;

  explicit GameProfileManager(const std::shared_ptr<storage::LocalStorage>& localStorage);

  // Levels: an attempt is a start, finished is any result, completed is a win.
  int GetLevelsCompleted(GameMode mode) const;
  int GetLevelsAttempts(GameMode mode) const;
  int GetLevelsFinished(GameMode mode) const;
  /// The level number that the player sees.
  int GetUserDisplayLevel(GameMode mode) const { return GetLevelsCompleted(mode) + 1; }
  void AddLevelsCompleted(GameMode mode, int value);
  void AddLevelsFinished(GameMode mode, int value);
  void AddLevelsAttempts(GameMode mode, int value);
  void SetLevelsCompleted(GameMode mode, int value);
  void SetLevelsFinished(GameMode mode, int value);
  void SetLevelsAttempts(GameMode mode, int value);

  // Sums over all modes. They are not stored, and setting one lasts for this run.
  int TotalCompletedLevels() const { return _totalCompletedLevels; }
  int TotalLevelsFinished() const { return _totalLevelsFinished; }
  int TotalLevelAttempts() const { return _totalLevelAttempts; }
  void SetTotalCompletedLevels(int total) { _totalCompletedLevels = total; }
  void SetTotalLevelsFinished(int total) { _totalLevelsFinished = total; }
  void SetTotalLevelAttempts(int total) { _totalLevelAttempts = total; }

  int DefaultModeLevelId() const { return _data->DefaultModeLevelCatalogId; }
  bool IsTutorialLevel() const { return DefaultModeLevelId() == 0; }
  void IncrementDefaultModeLevelId();
  /// Goes back to `GameConstants::LoopLevelId`.
  void ResetDefaultModeLevelId();

  int HintsCount() const { return _data->HintsCount; }
  /// Clamped to 0..255.
  void SetHintsCount(int count);

  bool MainTutorialCompleted() const {
    return IsDefaultTutorialCompleted() || IsDefaultConstantCapturedTutorialCompleted();
  }
  bool IsDefaultTutorialCompleted() const { return _data->IsTutorialCompleted; }
  void SetIsDefaultTutorialCompleted(bool value);
  bool IsDefaultConstantCapturedTutorialCompleted() const { return _data->IsDefaultConstantCapturedTutorialCompleted; }
  void SetIsDefaultConstantCapturedTutorialCompleted(bool value);
  bool IsRoundsTutorialCompleted() const { return _data->RoundsTutorialCompleted; }
  void SetIsRoundsTutorialCompleted(bool value) { Store(_data->RoundsTutorialCompleted, value); }
  bool IsNeutralTilesTutorialCompleted() const { return _data->NeutralTilesTutorialCompleted; }
  void SetIsNeutralTilesTutorialCompleted(bool value) { Store(_data->NeutralTilesTutorialCompleted, value); }
  bool ExtraPointsAnimationShown() const { return _data->ExtraPointsAnimationShown; }
  void SetExtraPointsAnimationShown(bool value) { Store(_data->ExtraPointsAnimationShown, value); }

  /// Words submitted over all matches.
  int Submits() const { return _data->Submits; }
  void SetSubmits(int count) { Store(_data->Submits, count); }

  /// How many matches in a row that side has begun.
  std::uint8_t Player1PlayFirstStreak() const { return _data->Player1PlayFirstStreak; }
  void SetPlayer1PlayFirstStreak(std::uint8_t streak) { Store(_data->Player1PlayFirstStreak, streak); }
  std::uint8_t Player2PlayFirstStreak() const { return _data->Player2PlayFirstStreak; }
  void SetPlayer2PlayFirstStreak(std::uint8_t streak) { Store(_data->Player2PlayFirstStreak, streak); }

  void SaveData();
  /// Stores all that `change` does in one write, so that a kill cannot keep only a part. True once it is on the disk.
  bool SaveTogether(const std::function<void()>& change);
  /// Runs `action` once all that has changed so far is on the disk: at once when it is, or when a retry of a write
  /// that failed, as on a full disk, stores it later in the run. Never in a later run.
  void WhenStored(base::Action action);

 private:
  /// Whether the value was new.
  template <class T>
  bool Store(T& field, T value) {
    if (field == value) return false;
    field = value;
    SaveData();
    return true;
  }
  /// Gives the mode's new count.
  int AddCount(CountsByMode& counts, int& total, GameMode mode, int value);
  /// Whether the count was new.
  bool SetCount(CountsByMode& counts, int& total, GameMode mode, int value);

  std::shared_ptr<GameProfileDataWrapper> _wrapper;
  std::shared_ptr<GameProfileData> _data;
  int _totalCompletedLevels;
  int _totalLevelsFinished;
  int _totalLevelAttempts;
  bool _isSavingTogether = false;
};

}  // namespace tessaly::game
