/*
 * Holds one wrapper for each match file opened in this run and sends reads and changes to the
 * active one. `UpdateGameMode` chooses it, and must have run before anything else touches the
 * match, so the constructor calls it.
 */
#include "game/saving/match_profile_manager.h"

#include "game/saving/data_wrappers.h"

namespace tessaly::game {

MatchProfileManager::MatchProfileManager(std::shared_ptr<storage::LocalStorage> localStorage)
    : _localStorage(std::move(localStorage)) {
  // This also puts the default mode's entry into `_wrappers`, without which the `at` in
  // `HasDefaultProgress` would throw.
  UpdateGameMode(GameMode::Default);
}

void MatchProfileManager::UpdateGameMode(GameMode gameMode, std::string_view id) {
  const std::string wrapperId = GetWrapperId(gameMode, id);
  // A new id gets a null entry here and its wrapper just below. Going back to an earlier mode
  // finds the same wrapper again.
  std::shared_ptr<MatchProfileDataWrapper>& wrapper = _wrappers[wrapperId];
  if (!wrapper) {
    wrapper = MatchProfileDataWrapper::CreateWrapper(*_localStorage, GameModeExtensions::ToSaveFolderString(gameMode),
                                                     wrapperId);
  }
  _activeGameMode = gameMode;
  _activeWrapper = wrapper;
}

std::string MatchProfileManager::GetWrapperId(GameMode gameMode, std::string_view additionalId) {
  // The folder name "x" with the id "7" gives "x_7", and without an id just "x".
  std::string id = GameModeExtensions::ToSaveFolderString(gameMode);
  if (!additionalId.empty()) id.append("_").append(additionalId);
  return id;
}

std::shared_ptr<MatchProfileData> MatchProfileManager::MatchProfileData() const {
  return _activeWrapper->Data();
}

bool MatchProfileManager::HasDefaultProgress() const {
  return _wrappers.at(GetWrapperId(GameMode::Default, {}))->Data()->IsContinue();
}

void MatchProfileManager::UpdateScoreForPlayer(PlayerId player, int score) {
  MatchProfileData()->SetScore(player, score);
  SaveData();
}

void MatchProfileManager::HintUsed() {
  ++MatchProfileData()->AnalyticsData->Hints;
  MatchProfileData()->HintUsedForRound = true;
  SaveData();
}

void MatchProfileManager::RecallUsed() {
  ++MatchProfileData()->AnalyticsData->Recall;
  SaveData();
}

void MatchProfileManager::ShuffleUsed(bool save) {
  ++MatchProfileData()->AnalyticsData->Shuffle;
  // Without `save` the new count stays in memory until some later write of this match.
  if (save) SaveData();
}

void MatchProfileManager::SaveData() {
  _activeWrapper->WriteAsync();
}

void MatchProfileManager::SaveData(const game::MatchProfileData& snapshot) {
  *MatchProfileData() = snapshot;
  // The copy takes over the snapshot's pointers, null ones included, and the counters must not be
  // null for `HintUsed`.
  MatchProfileData()->FillAbsentParts();
  SaveData();
}

void MatchProfileManager::SaveDataNow() {
  _activeWrapper->Write();
}

void MatchProfileManager::ClearData() {
  // The deletion goes first because the match is another object afterwards, and that is the one to
  // be closed.
  _activeWrapper->Delete();
  // A copy that the disk refused to delete would otherwise be read back as a match to continue.
  CloseWithoutClearing();
}

void MatchProfileManager::ClearIfCounted(int levelsFinished) {
  const int number = MatchProfileData()->Number;
  // A match numbered 5 is cleared when 5 levels are finished and kept when only 4 are. Number 0 is
  // unknown, so that match is kept.
  if (number > 0 && number <= levelsFinished) ClearData();
}

}  // namespace tessaly::game
