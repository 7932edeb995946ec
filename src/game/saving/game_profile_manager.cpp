/*
 * Keeps the level counts, hints and tutorial flags in one record, and tells listeners and the disk
 * about changes. The counts are stored per mode, while their totals are summed at the start and
 * then carried along in memory. Writes go through `SaveData`, which `SaveTogether` holds back so
 * that a group of changes ends in a single write.
 */
#include "game/saving/game_profile_manager.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/scene/log.h"
#include "game/rules/game_constants.h"
#include "game/saving/data_wrappers.h"

namespace tessaly::game {
namespace {

int CountOf(const CountsByMode& counts, GameMode mode) {
  // A mode without an entry counts as 0, and reading it does not add one.
  return counts.contains(mode) ? counts.at(mode) : 0;
}

/// The counts come from a file, so their sum may not fit.
int Add(int a, int b) {
  // A double holds the sum of any two 32-bit ints exactly, so only the cast has to deal with the
  // range: 2147483647 + 1 ends as 2147483647.
  return base::SaturatingCast<int>(static_cast<double>(a) + b);
}

int Sum(const CountsByMode& counts) {
  int sum = 0;
  for (const auto& [mode, count] : counts) sum = Add(sum, count);
  return sum;
}

}  // namespace

// Members are initialized in the order of their declaration, so `_wrapper` and `_data` must stay
// declared ahead of the totals that are computed from them.
GameProfileManager::GameProfileManager(const std::shared_ptr<storage::LocalStorage>& localStorage)
    : _wrapper(GameProfileDataWrapper::CreateWrapper(*localStorage)),
      _data(_wrapper->Data()),
      _totalCompletedLevels(Sum(_data->LevelsCompleted)),
      _totalLevelsFinished(Sum(_data->LevelsFinished)),
      _totalLevelAttempts(Sum(_data->LevelsAttempts)) {
  // A win, or a level past number 0, proves that the tutorial is behind the player even when the
  // flag was not stored. If it is already set, nothing is written.
  if (_totalCompletedLevels > 0 || !IsTutorialLevel()) SetIsDefaultTutorialCompleted(true);
}

int GameProfileManager::GetLevelsCompleted(GameMode mode) const {
  return CountOf(_data->LevelsCompleted, mode);
}

int GameProfileManager::GetLevelsAttempts(GameMode mode) const {
  return CountOf(_data->LevelsAttempts, mode);
}

int GameProfileManager::GetLevelsFinished(GameMode mode) const {
  return CountOf(_data->LevelsFinished, mode);
}

void GameProfileManager::AddLevelsCompleted(GameMode mode, int value) {
  if (value == 0) return;
  // `AddCount` runs before the event is raised, so listeners already see the new count and total.
  CompletedLevelsCountChanged.Raise(mode, AddCount(_data->LevelsCompleted, _totalCompletedLevels, mode, value));
}

void GameProfileManager::AddLevelsFinished(GameMode mode, int value) {
  if (value == 0) return;
  FinishedLevelsCountChanged.Raise(mode, AddCount(_data->LevelsFinished, _totalLevelsFinished, mode, value));
}

void GameProfileManager::AddLevelsAttempts(GameMode mode, int value) {
  AddCount(_data->LevelsAttempts, _totalLevelAttempts, mode, value);
  LevelsAttemptsCountChanged.Raise(_totalLevelAttempts);
}

void GameProfileManager::SetLevelsCompleted(GameMode mode, int value) {
  if (SetCount(_data->LevelsCompleted, _totalCompletedLevels, mode, value))
    CompletedLevelsCountChanged.Raise(mode, value);
}

void GameProfileManager::SetLevelsFinished(GameMode mode, int value) {
  if (SetCount(_data->LevelsFinished, _totalLevelsFinished, mode, value)) FinishedLevelsCountChanged.Raise(mode, value);
}

void GameProfileManager::SetLevelsAttempts(GameMode mode, int value) {
  if (SetCount(_data->LevelsAttempts, _totalLevelAttempts, mode, value))
    LevelsAttemptsCountChanged.Raise(_totalLevelAttempts);
}

// The total moves by `value` and is not summed again, so one set by hand stays in effect: after
// `SetTotalCompletedLevels(50)`, adding 1 gives 51.
int GameProfileManager::AddCount(CountsByMode& counts, int& total, GameMode mode, int value) {
  const int count = Add(CountOf(counts, mode), value);
  counts[mode] = count;
  total = Add(total, value);
  SaveData();
  return count;
}

// An absent mode compares as 0, so setting it to 0 adds no entry. A real change sums the total
// afresh, which drops any total set by hand.
bool GameProfileManager::SetCount(CountsByMode& counts, int& total, GameMode mode, int value) {
  if (CountOf(counts, mode) == value) return false;
  counts[mode] = value;
  total = Sum(counts);
  SaveData();
  return true;
}

void GameProfileManager::IncrementDefaultModeLevelId() {
  // From 0 this also ends `IsTutorialLevel`.
  ++_data->DefaultModeLevelCatalogId;
  SaveData();
}

void GameProfileManager::ResetDefaultModeLevelId() {
  _data->DefaultModeLevelCatalogId = GameConstants::LoopLevelId;
  SaveData();
}

void GameProfileManager::SetHintsCount(int count) {
  if (count == HintsCount()) return;
  // The clamp must come before the cast, which alone would turn 256 into 0.
  _data->HintsCount = static_cast<std::uint8_t>(std::clamp(count, 0, 255));
  HintsCountChanged.Raise(HintsCount());
  SaveData();
}

void GameProfileManager::SetIsDefaultTutorialCompleted(bool value) {
  if (Store(_data->IsTutorialCompleted, value)) TutorialCompletionStateChanged.Raise();
}

void GameProfileManager::SetIsDefaultConstantCapturedTutorialCompleted(bool value) {
  if (Store(_data->IsDefaultConstantCapturedTutorialCompleted, value)) TutorialCompletionStateChanged.Raise();
}

void GameProfileManager::SaveData() {
  // Within `SaveTogether` the change stays in `_data` until the joint write.
  if (!_isSavingTogether) _wrapper->WriteAsync();
}

void GameProfileManager::WhenStored(base::Action action) {
  _wrapper->WhenStored(std::move(action));
}

bool GameProfileManager::SaveTogether(const std::function<void()>& change) {
  _isSavingTogether = true;
  // A listener that throws must not keep the rest from being stored.
  engine::RunLogged(change);
  _isSavingTogether = false;
  // A write that throws an `IoError` and one that reports failure both give false. The changes
  // stay in memory either way.
  try {
    return _wrapper->Write().IsSuccess;
  } catch (const base::IoError& error) {
    engine::Log::Warning(error.what());
    return false;
  }
}

}  // namespace tessaly::game
