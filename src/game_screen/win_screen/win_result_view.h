#pragma once

#include "engine/scene/component.h"
#include "game_screen/win_screen/win_screen_game_info.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::game_screen {

/// One side's plate on the win screen.
class WinPlayerResult final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void SetWinRibbonEnabled(bool isEnabled);
  void SetPoints(int points);

 private:
  base::Ref<engine::Node> _winRibbon;
  base::Ref<engine::Label> _scoreText;
};

/// Both final scores, with a ribbon on the winner's.
class WinResultView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void UpdateScores(int player1Score, int player2Score, WinStatus winStatus);

 private:
  base::Ref<WinPlayerResult> _winPlayerResult1;
  base::Ref<WinPlayerResult> _winPlayerResult2;
};

}  // namespace tessaly::game_screen
