/*
 * Picks who begins a match from the stored profile and records the pick there in two streak
 * counters. Each pick raises one side's counter and clears the other's, so the answer to the next
 * request depends on this one.
 */
#include "game/rules/first_play_rules.h"

#include "engine/device/shared_random.h"
#include "game/rules/game_constants.h"
#include "game/saving/game_profile_manager.h"

namespace tessaly::game {

FirstPlayRules::FirstPlayRules(std::shared_ptr<GameProfileManager> gameProfileManager)
    : _gameProfileManager(std::move(gameProfileManager)) {}

PlayerId FirstPlayRules::GetFirstPlayer() {
  const GameProfileManager& profile = *_gameProfileManager;
  // Tested first, since the rule for early levels below would otherwise give the tutorial to
  // player 1.
  if (!profile.MainTutorialCompleted() && profile.IsTutorialLevel()) return Player2Plays();
  if (profile.TotalCompletedLevels() < kMaxLevelsForPlayer1StartFirst) return Player1Plays();
  // Early levels also count, so a streak can already exceed the limit here, hence `>=`. With
  // streaks of 2 and 0, player 2 begins and they become 0 and 1.
  if (profile.Player1PlayFirstStreak() >= kMaxStreak) return Player2Plays();
  if (profile.Player2PlayFirstStreak() >= kMaxStreak) return Player1Plays();
  return engine::SharedRandom().Next(2) == 0 ? Player1Plays() : Player2Plays();
}

PlayerId FirstPlayRules::Player1Plays() {
  _gameProfileManager->SetPlayer1PlayFirstStreak(_gameProfileManager->Player1PlayFirstStreak() + 1);
  _gameProfileManager->SetPlayer2PlayFirstStreak(0);
  return GameConstants::Player1Id;
}

PlayerId FirstPlayRules::Player2Plays() {
  _gameProfileManager->SetPlayer2PlayFirstStreak(_gameProfileManager->Player2PlayFirstStreak() + 1);
  _gameProfileManager->SetPlayer1PlayFirstStreak(0);
  return GameConstants::Player2Id;
}

}  // namespace tessaly::game
