#pragma once

#include <cstdint>
#include <string>

#include "game/board/tile_state.h"
#include "game/rules/game_start_source.h"

namespace tessaly::game {
class Match;
struct MatchProfileData;
}  // namespace tessaly::game

namespace tessaly::game_screen {

/// One submitted word, and the tiles as they were before it.
struct AnswerAnalyticsData {
  std::string Word;
  int DeltaScoreUser = 0;
  int DeltaScoreBot = 0;
  int LightRed = 0;
  int Red = 0;
  int LightBlue = 0;
  int Blue = 0;
  int LettersDrag = 0;
  int LettersTap = 0;

  AnswerAnalyticsData() = default;
  /// For the side to move, before `Match::Play`. `draggedCount` of the tiles were last dragged, the rest tapped.
  AnswerAnalyticsData(const game::Match& match, const game::Tiles& tiles, int draggedCount);
};

/// A stored match in the terms of the game's events.
struct GameAnalyticsData {
  /// Only of a start.
  std::string Placement;
  int LevelNumber = 0;
  int LockedCells = 0;
  std::string Letters;
  int ScoreToWin = 0;
  /// Who began the present pair of rounds.
  game::PlayerId FirstMove = game::kNobody;
  std::string FirstMoveString;
  int LockedCellsFinal = 0;
  int UserScore = 0;
  int BotScore = 0;
  /// The moves before the present round.
  int UserMoves = 0;
  int BotMoves = 0;
  int Hints = 0;
  int Shuffle = 0;
  int Recall = 0;
  int Time1S = 0;
  /// Only of a move.
  AnswerAnalyticsData Answer;
  std::string WhoseMove;
  std::string Mode;
  std::string Size;
  int PointsEnabled = 0;
  std::uint8_t RoundsToWin = 0;
  int RoundNumber = 0;

  GameAnalyticsData(int levelNumber, const game::MatchProfileData& match);
  GameAnalyticsData(game::GameStartSource source, int levelNumber, const game::MatchProfileData& match);
  GameAnalyticsData(AnswerAnalyticsData answer, int levelNumber, const game::MatchProfileData& match);

 private:
  void CalculateMoveAnalytics(int round, game::PlayerId activePlayer);
  void CalculateBoardAnalytics(const game::MatchProfileData& match);
};

}  // namespace tessaly::game_screen
