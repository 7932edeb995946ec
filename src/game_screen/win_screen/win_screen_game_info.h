#pragma once

#include "base/enum_names.h"

namespace tessaly::game_screen {

/// How a match ended, as the human sees it.
enum class WinStatus { None, Win, Lose, Tie };
TESSALY_ENUM_NAMES(WinStatus, None, Win, Lose, Tie)

constexpr WinStatus WinStatusOf(int playerScore, int opponentScore) {
  if (playerScore == opponentScore) return WinStatus::Tie;
  return playerScore > opponentScore ? WinStatus::Win : WinStatus::Lose;
}

/// The result of a finished match.
struct WinScreenGameInfo {
  WinScreenGameInfo() = default;
  WinScreenGameInfo(int player1Score, int player2Score, int level, game_screen::WinStatus winStatus)
      : Player1Score(player1Score), Player2Score(player2Score), WinStatus(winStatus), Level(level) {}
  /// The higher score wins.
  WinScreenGameInfo(int player1Score, int player2Score, int level)
      : WinScreenGameInfo(player1Score, player2Score, level, WinStatusOf(player1Score, player2Score)) {}
  /// The side that moved last wins, whatever the scores.
  WinScreenGameInfo(int player1Score, int player2Score, int level, bool isPlayerLastMove)
      : WinScreenGameInfo(player1Score, player2Score, level, isPlayerLastMove ? WinStatus::Win : WinStatus::Lose) {}

  bool IsWin() const { return WinStatus == WinStatus::Win; }

  int Player1Score = 0;
  int Player2Score = 0;
  game_screen::WinStatus WinStatus = WinStatus::None;
  /// The number that the player sees.
  int Level = 0;
};

}  // namespace tessaly::game_screen
