#pragma once

#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::ui {
class ZorButton;
}

namespace tessaly::game_screen {

/// The main menu's ways into a level: a new game, or continue and restart while a match is stored.
class MainMenuButtons final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<ui::ZorButton>& NewGameButton() const { return _newGameButton; }
  const base::Ref<ui::ZorButton>& ContinueButton() const { return _continueGameButton; }
  const base::Ref<ui::ZorButton>& RestartButton() const { return _restartButton; }

  void UpdateButtons(int currentLevel, bool isRestart);
  void Subscribe(base::Action onNewGame, base::Action onContinue, base::Action onRestart);
  void Unsubscribe();

 private:
  base::Ref<ui::ZorButton> _newGameButton;
  base::Ref<ui::ZorButton> _continueGameButton;
  base::Ref<engine::Label> _newGameLevelText;
  base::Ref<engine::Label> _continueLevelText;
  base::Ref<ui::ZorButton> _restartButton;
};

}  // namespace tessaly::game_screen
