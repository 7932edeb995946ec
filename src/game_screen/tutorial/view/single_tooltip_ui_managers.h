#pragma once

#include "game_screen/tutorial/view/tutorial_ui_manager.h"

namespace tessaly::engine {
class Button;
}

namespace tessaly::game_screen {

class FlexibleTutorialTooltip;

/// Adds a full-screen button that ends the tutorial. It comes only once the backdrop has faded in, so that a stray tap
/// cannot close what nobody has seen, and it goes with the tip, so that a tap once the tip has gone does what it is
/// aimed at.
class SingleTooltipUiManager : public TutorialUiManager {
 public:
  void Describe(base::Fields& fields) override;

  void Init(GameWindowComponentsProvider& componentsProvider, const game::WinConditionProvider& winConditionProvider,
            Tutorial& tutorial) final;
  /// Ignores `onComplete`.
  void SetBackEnabled(bool isEnabled, base::Action onComplete) final;
  void Hide() final;

 private:
  TutorialTooltip& InstantiateTooltip(engine::Node& parent) const final;
  void OnBackButtonClick();
  void OnTutorialDone();

  base::Ref<engine::Button> _backButton;
  base::Ref<FlexibleTutorialTooltip> _flexibleTutorialTooltipTemplate;
};

class RoundsTutorialUiManager final : public SingleTooltipUiManager {
 public:
  int GetTargetScore() const override { return _target; }
};

class NeutralTilesTutorialUiManager final : public SingleTooltipUiManager {};

}  // namespace tessaly::game_screen
