/*
 * Puts up the backdrop, then explains the counters above it with the text that the subclass
 * returns.
 */
#include "game_screen/tutorial/steps/tooltip_steps.h"

#include "base/format.h"
#include "game_screen/texts/tessaly_localization_keys.h"
#include "game_screen/tutorial/view/tutorial_ui_manager.h"

namespace tessaly::game_screen {

void TooltipStep::Init() {
  _ui->SetBackEnabled(true, {});
  ExplainCounters(GetTextForStep());
}

std::string RoundsTutorialStep::GetTextForStep() const {
  const int turns = _ui->GetTargetScore();
  // The number is used twice: it selects the counted form of the text, and then fills the
  // placeholder in it.
  return base::Format(CountedText(TessalyLocalizationKeys::GameScreenCounterTooltip, turns), turns);
}

std::string NeutralTilesTutorialStep::GetTextForStep() const {
  return Text(TessalyLocalizationKeys::GameScreenCounterUncapturedTilesTooltip);
}

}  // namespace tessaly::game_screen
