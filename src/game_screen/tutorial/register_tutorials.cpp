/*
 * Adds the tutorials, their UI managers, and the hand, toast and tooltip components to the
 * engine's type registry. GuidedTutorial and SingleTooltipTutorial are not listed, being abstract;
 * a new concrete tutorial goes into the first list.
 */
#include "game_screen/tutorial/register_tutorials.h"

#include "engine/scene/type_registry.h"
#include "game_screen/tutorial/guided_tutorials.h"
#include "game_screen/tutorial/single_tooltip_tutorials.h"
#include "game_screen/tutorial/view/single_tooltip_ui_managers.h"
#include "game_screen/tutorial/view/tutorial_hand.h"
#include "game_screen/tutorial/view/tutorial_toast.h"
#include "game_screen/tutorial/view/tutorial_tooltip.h"

namespace tessaly::game_screen {

void RegisterTutorials(engine::TypeRegistry& types) {
  types.Add<DefaultTutorial, DefaultConstantCapturedTutorial, RoundsTutorial, NeutralTilesTutorial>();
  types.Add<DefaultTutorialUiManager, RoundsTutorialUiManager, NeutralTilesTutorialUiManager>();
  types.Add<TutorialHand, TutorialToast, TutorialTooltip, FlexibleTutorialTooltip>();
}

}  // namespace tessaly::game_screen
