#include "game_screen/tutorial/steps/i_tutorial_step.h"

#include "core/di/project_context.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "game_screen/tutorial/view/tutorial_ui_manager.h"

namespace tessaly::game_screen {

ITutorialStep::ITutorialStep(TutorialUiManager& ui) : _ui(&ui) {}

// As written: the bubble shapes an Arabic text itself, around the tags that mark the taught word.
std::string ITutorialStep::Text(std::string_view key) {
  return core::ProjectContext::GetInstance<TessalyLocalizationController>()->GetValueByKey(key);
}

std::string ITutorialStep::CountedText(std::string_view key, int count) {
  return core::ProjectContext::GetInstance<TessalyLocalizationController>()->GetCountedValueByKey(key, count);
}

void ITutorialStep::ExplainCounters(const std::string& text) {
  _ui->HideAnswerArea();
  _ui->CreateCounterBack();
  _ui->BringCounterToFront();
  _ui->CreateTooltip();
  _ui->SetTooltipContent(text);
}

}  // namespace tessaly::game_screen
