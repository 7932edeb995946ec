#pragma once

#include "game_screen/tutorial/steps/i_tutorial_step.h"

namespace tessaly::game_screen {

/// Dims the screen around the counters, and says what they count.
class TooltipStep : public ITutorialStep {
 public:
  using ITutorialStep::ITutorialStep;

  void Init() final;
};

class RoundsTutorialStep final : public TooltipStep {
 public:
  using TooltipStep::TooltipStep;

  std::string GetTextForStep() const override;
};

class NeutralTilesTutorialStep final : public TooltipStep {
 public:
  using TooltipStep::TooltipStep;

  std::string GetTextForStep() const override;
};

}  // namespace tessaly::game_screen
