/*
 * Takes a snapshot of what the player has earned and compares two of them across a relaunch. The
 * counts come from the profile, and the match from memory or from its file, depending on the mode
 * asked for. While the services are not there yet, reading gives nothing, which callers use as the
 * sign to wait.
 */
#include "support/monkey/progress.h"

#include "base/enum_names.h"
#include "base/format.h"
#include "core/di/project_context.h"
#include "game/rules/game_constants.h"
#include "game/saving/data_wrappers.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "storage/local_storage/local_storage.h"

namespace tessaly::test {
namespace {

using core::ProjectContext;

/// The match of `mode` as its file holds it, read beside the application's own copy so that nothing of its state
/// changes.
std::shared_ptr<game::MatchProfileData> StoredMatch(game::GameMode mode) {
  const auto storage = ProjectContext::TryGetInstance<storage::LocalStorage>();
  if (!storage) return nullptr;
  return game::MatchProfileDataWrapper::CreateWrapper(*storage, game::GameModeExtensions::ToSaveFolderString(mode),
                                                      game::MatchProfileManager::GetWrapperId(mode, {}))
      ->Data();
}

}  // namespace

std::optional<Progress> Progress::Read() {
  const auto match = ProjectContext::TryGetInstance<game::MatchProfileManager>();
  return match ? Read(match->ActiveGameMode()) : std::nullopt;
}

std::optional<Progress> Progress::Read(game::GameMode mode) {
  const auto profile = ProjectContext::TryGetInstance<game::GameProfileManager>();
  const auto match = ProjectContext::TryGetInstance<game::MatchProfileManager>();
  if (!profile || !match) return std::nullopt;

  Progress progress{mode, profile->TotalCompletedLevels(), profile->HintsCount(), profile->Submits()};
  // The active mode's match is taken from memory; any other is read from its file.
  const auto data = match->ActiveGameMode() == mode ? match->MatchProfileData() : StoredMatch(mode);
  // Without a match to continue, round and scores stay 0, so leftovers of a finished one do not
  // count.
  if (data && data->IsContinue()) {
    progress.round = data->Round;
    progress.playerScore = data->ScoreOf(game::GameConstants::Player1Id);
    progress.opponentScore = data->ScoreOf(game::GameConstants::Player2Id);
  }
  return progress;
}

bool Progress::Keeps(const Progress& before) const {
  // Equality, not "at least": an extra hint after a relaunch fails just as a lost one does. Across
  // modes, round and scores belong to different matches and are left out.
  if (mode == before.mode) return *this == before;
  return levelsWon == before.levelsWon && hints == before.hints && words == before.words;
}

std::string Progress::Describe() const {
  return base::Format("({0} levels won, {1} hints, {2} words, round {3} at {4}:{5} in {6})", levelsWon, hints, words,
                      round, playerScore, opponentScore, base::EnumName(mode));
}

}  // namespace tessaly::test
