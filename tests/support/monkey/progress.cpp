#include "support/monkey/progress.h"

#include "base/format.h"
#include "core/di/project_context.h"
#include "game/rules/game_constants.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"

namespace tessaly::test {

std::optional<Progress> Progress::Read() {
  const auto profile = core::ProjectContext::TryGetInstance<game::GameProfileManager>();
  const auto match = core::ProjectContext::TryGetInstance<game::MatchProfileManager>();
  if (!profile || !match) return std::nullopt;

  Progress progress{profile->TotalCompletedLevels(), profile->HintsCount(), profile->Submits(),
                    static_cast<int>(match->ActiveGameMode())};
  if (match->IsContinue()) {
    progress.round = match->Round();
    progress.playerScore = match->ScoreForPlayer(game::GameConstants::Player1Id);
    progress.opponentScore = match->ScoreForPlayer(game::GameConstants::Player2Id);
  }
  return progress;
}

bool Progress::Keeps(const Progress& before) const {
  if (mode == before.mode) return *this == before;
  return levelsWon == before.levelsWon && hints == before.hints && words == before.words;
}

std::string Progress::Describe() const {
  return base::Format("({0} levels won, {1} hints, {2} words, round {3} at {4}:{5})", levelsWon, hints, words, round,
                      playerScore, opponentScore);
}

}  // namespace tessaly::test
