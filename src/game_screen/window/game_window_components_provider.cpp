/*
 * Hands out the parts of the game field, and makes the counters and the tutorial that suit the
 * level's win condition. Init chooses a counters template, a tutorial template and the profile's
 * flag for that tutorial; MakeParts then places the copies under their parents. Init is meant to
 * run once, since a second call would add another set of copies beside the first.
 */
#include "game_screen/window/game_window_components_provider.h"

#include "core/di/project_context.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/template.h"
#include "game/saving/game_profile_manager.h"
#include "game_screen/controls/definition_view.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/counters/counters_view.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/deck/deck.h"
#include "game_screen/drag/drag_area.h"
#include "game_screen/match/board.h"
#include "game_screen/tutorial/tutorial.h"
#include "game_screen/window/game_ui_blocker.h"

namespace tessaly::game_screen {

// All four counters views and all four tutorials are required, although one Init uses one of each
// at most. The strings keep the spelling of the fields, submit and sumbit alike.
void GameWindowComponentsProvider::Describe(base::Fields& fields) {
  fields.Required("board", _board);
  fields.Required("answerView", _answerView);
  fields.Required("deck", _deck);
  fields.Required("definitionView", _definitionView);
  fields.Required("dragArea", _dragArea);
  fields.Required("tooltip", _tooltip);
  fields.Required("submitButton", _submitButton);
  fields.Required("gameUiBlocker", _gameUiBlocker);
  fields.Required("sumbitBtnTooltipTransform", _sumbitBtnTooltipTransform);
  fields.Required("animationArea", _animationArea);
  fields.Required("boardDeckAdaptiveSpace", _boardDeckAdaptiveSpace);
  fields.Required("gameFieldParent", _gameFieldParent);
  fields.Required("defaultCountersView", _defaultCountersView);
  fields.Required("turnsCountersView", _turnsCountersView);
  fields.Required("neutralTilesCountersView", _neutralTilesCountersView);
  fields.Required("defaultConstantCapturedCountersView", _defaultConstantCapturedCountersView);
  fields.Required("countersParent", _countersParent);
  fields.Required("defaultTutorial", _defaultTutorial);
  fields.Required("roundsTutorial", _roundsTutorial);
  fields.Required("neutralTilesTutorial", _neutralTilesTutorial);
  fields.Required("defaultConstantCapturedTutorial", _defaultConstantCapturedTutorial);
  fields.Required("tutorialParent", _tutorialParent);
}

void GameWindowComponentsProvider::Init(game::WinCondition winCondition) {
  const auto profile = core::ProjectContext::GetInstance<game::GameProfileManager>();
  // Each tutorial has its own flag, so a player who has finished one still gets another when a
  // level brings a different goal. Returning the void call ends the case, so none runs on into the
  // next.
  switch (winCondition) {
    case game::WinCondition::Turns:
      return MakeParts(*_turnsCountersView, _roundsTutorial, profile->IsRoundsTutorialCompleted());
    case game::WinCondition::NeutralTiles:
      return MakeParts(*_neutralTilesCountersView, _neutralTilesTutorial, profile->IsNeutralTilesTutorialCompleted());
    case game::WinCondition::DefaultConstantCaptured:
      return MakeParts(*_defaultConstantCapturedCountersView, _defaultConstantCapturedTutorial,
                       profile->IsDefaultConstantCapturedTutorialCompleted());
    // A win condition without a case of its own gets the default set.
    default:
      return MakeParts(*_defaultCountersView, _defaultTutorial, profile->IsDefaultTutorialCompleted());
  }
}

void GameWindowComponentsProvider::MakeParts(const game_screen::CountersView& counters,
                                             const base::Ref<game_screen::Tutorial>& tutorial, bool isTutorialDone) {
  // The copy hangs under the layout element's node, and is then given the element itself as well.
  _countersView = &engine::Instantiate(counters, &_countersParent->GetNode());
  _countersView->SetParentLayoutElement(_countersParent);
  // When the tutorial is done, the member stays empty, and that is how callers can tell.
  if (!isTutorialDone) _tutorial = &engine::Instantiate(*tutorial, _tutorialParent);
}

engine::Canvas& GameWindowComponentsProvider::RootCanvas() const {
  // The nearest canvas may be nested in another one, so the root is asked for from there. The node
  // must stand under a canvas, as the result of the search is used at once.
  return GetNode().GetComponentInParent<engine::Canvas>()->RootCanvas();
}

}  // namespace tessaly::game_screen
