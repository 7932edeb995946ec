/*
 * Makes the component types of the level tools known to the engine's type registry in one call,
 * grouped by tool: the shared word source and error line, the first generator, the V2 editor and
 * the pattern generator.
 */
#include "level_tools/register_components.h"

#include "engine/scene/type_registry.h"
#include "level_tools/analysis/word_source.h"
#include "level_tools/editor/cell.h"
#include "level_tools/editor/editor_controller.h"
#include "level_tools/editor/editor_view.h"
#include "level_tools/editor/log_console.h"
#include "level_tools/editor/popups.h"
#include "level_tools/error_line.h"
#include "level_tools/generator/generator_controller.h"
#include "level_tools/generator/generator_view.h"
#include "level_tools/generator/letter_reveal_view.h"
#include "level_tools/patterns/pattern_generator.h"

namespace tessaly::level_tools {

// Nothing here finds types by itself, so a new component of these tools has to be added to a list
// below.
void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<RankedWordSource, ErrorLine>();
  types.Add<LevelGeneratorController, LevelGeneratorView, LevelGeneratorLetterRevealView,
            LevelGeneratorLetterRevealEdgeView>();
  types.Add<LevelGeneratorControllerV2, LevelGeneratorViewV2, LevelGeneratorCell, LevelGeneratorPool,
            LevelGeneratorTilePopup, LevelGeneratorExportLevelPopup, LevelGeneratorLoadLevelPopup,
            LevelGeneratorLogConsole>();
  types.Add<LevelGeneratorPatterns, LevelGeneratorPatternsUi>();
}

}  // namespace tessaly::level_tools
