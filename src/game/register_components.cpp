/*
 * Adds the game's configuration, catalog and word list types to the registry that the caller
 * passes in. One variadic call names them all, so the headers above must supply each type.
 */
#include "game/register_components.h"

#include "engine/scene/type_registry.h"
#include "game/board/cell_config.h"
#include "game/bots/bot_configs.h"
#include "game/dictionary/words_list_collection.h"
#include "game/dictionary/words_list_context.h"
#include "game/levels/levels_catalog.h"
#include "game/vocabulary/bot_vocabulary_catalog.h"

namespace tessaly::game {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<BotConfig, BotVocabularyCatalog, CellConfig, HintConfig, LevelsCatalog, TutorialBotConfig,
            WordsListCollection, WordsListContext>();
}

}  // namespace tessaly::game
