#pragma once

#include <optional>
#include <vector>

#include "game_screen/win_screen/win_screen_game_info.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::game_screen {
class GameManager;
class GameWindowComponentsProvider;
class HintButton;
class ShuffleButton;
}  // namespace tessaly::game_screen

namespace tessaly::test {

/// Stands in for the shell's game window on the template `game_screen/field/window`: it wires the buttons, the locks
/// and the saving, and shows the field. It has no advertisements, timer or result screen.
class MatchHost final : public ui::AbstractWindowViewController, public ui::IOpen<bool>, public ui::IShowAnimation {
 public:
  std::optional<game_screen::WinScreenGameInfo> result;
  /// "completed" and "win", as they were raised.
  std::vector<std::string> endings;

  std::string ScreenId() const override { return "game_screen"; }
  void Open(bool isTutorialLevel) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  bool IsStarted() const { return _isStarted; }

 private:
  engine::Routine ShowField(base::Action onComplete);
  void ConnectButtons();
  void ConnectMatch();
  void ShowSubmit(bool isEnabled, bool isGreyOut, bool isGlow);
  void ShowSecondaryButtons(bool isHintEnabled, bool isShuffleEnabled);
  void OnHint();
  void OnShuffle();
  void OnDefinition();

  base::Ref<game_screen::GameManager> _match;
  base::Ref<game_screen::GameWindowComponentsProvider> _field;
  base::Ref<game_screen::HintButton> _hint;
  base::Ref<game_screen::ShuffleButton> _shuffle;
  bool _isStarted = false;
};

}  // namespace tessaly::test
