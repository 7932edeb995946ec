/*
 * Enters the types of the playing field into the caller's type registry: configs, match, tiles,
 * pool, window layout and blockers. The registry is taken by reference and is the only state
 * touched, so nothing is kept here between calls.
 */
#include "game_screen/register_field.h"

#include "engine/scene/type_registry.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/deck/answer_config.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/deck/deck.h"
#include "game_screen/drag/drag_area.h"
#include "game_screen/intro/extra_points_animation_flare.h"
#include "game_screen/match/board.h"
#include "game_screen/match/board_config.h"
#include "game_screen/match/game_config.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/pool/game_pool.h"
#include "game_screen/tiles/cell_animations.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/tiles/cell_input_handler.h"
#include "game_screen/tiles/cell_points.h"
#include "game_screen/tiles/drag_threshold_setter.h"
#include "game_screen/tiles/letter_reveal_view.h"
#include "game_screen/window/footer_cover.h"
#include "game_screen/window/game_field_layout.h"
#include "game_screen/window/game_ui_blocker.h"
#include "game_screen/window/game_window_adaptive_scale.h"
#include "game_screen/window/game_window_components_provider.h"

namespace tessaly::game_screen {

void RegisterField(engine::TypeRegistry& types) {
  // `PlayerConfig`, and further down `Cell` and `UiBlocker`, have no include named after them.
  // They arrive through the headers above, so an include that looks spare may be the one that
  // declares them.
  types.Add<GameConfig, PlayerConfig, BoardConfig, AnswerConfig>();
  types.Add<GameManager, Board, AnswerView, Deck, DragArea, DragThresholdSetter, SumbitButton>();
  types.Add<Cell, CellAnimations, CellInputHandler, CellHolder, CellPoints, LetterRevealView>();
  types.Add<GamePool, ExtraPointsAnimationFlare>();
  types.Add<GameWindowComponentsProvider, GameFieldLayout, GameWindowAdaptiveScale>();
  types.Add<GameUiBlocker, UiBlocker, FooterCover>();
}

}  // namespace tessaly::game_screen
