/*
 * Builds the word game's services in a context of their own and takes them down again with the
 * object. The constructor registers the context, binds the providers made from shipped assets,
 * then the storage and the managers that work on it, and ends with the migration and the
 * dictionary. The order matters, because later steps use what earlier ones have bound.
 */
#include "support/game/game_services.h"

#include "core/di/project_context.h"
#include "engine/assets/resources.h"
#include "game/board/cell_config.h"
#include "game/bots/bot_config_provider.h"
#include "game/config/config_validator.h"
#include "game/dictionary/words_list_context.h"
#include "game/levels/levels_catalog.h"
#include "game/levels/levels_catalog_provider.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game/saving/migration_120.h"
#include "game/saving/user_profile_manager.h"
#include "game/vocabulary/bot_repeated_words_provider.h"
#include "game/vocabulary/bot_vocabulary_catalog.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "platform/app/app_controller.h"
#include "storage/local_storage/local_storage.h"

namespace tessaly::test {
namespace {

using namespace game;

// Takes a name below "game/", so "levels_catalog" loads "game/levels_catalog".
template <class T>
base::Ref<T> Shipped(const std::string& name) {
  return &engine::Resources::Require<T>("game/" + name);
}

std::shared_ptr<BotConfigProvider> LoadBotConfigs() {
  std::vector<base::Ref<BotConfig>> bots;
  // Names already gives names that Require takes as they are, so Shipped, which puts "game/" in
  // front, is not used here.
  for (const std::string& name : engine::Resources::Names("game/bots/tight"))
    bots.push_back(&engine::Resources::Require<BotConfig>(name));
  return std::make_shared<BotConfigProvider>(
      Shipped<HintConfig>("hints/plain"), Shipped<HintConfig>("hints/multiplied"),
      Shipped<HintConfig>("hints/constant_captured"), Shipped<TutorialBotConfig>("bots/tutorial"), bots);
}

}  // namespace

GameServices::GameServices(std::shared_ptr<storage::LocalStorage> localStorage) {
  core::ProjectContext::RegisterContext(_context);
  _context.Initialize();
  _context.Bind(std::make_shared<LevelsCatalogProvider>(Shipped<LevelsCatalog>("levels_catalog")));
  _context.Bind(std::make_shared<BotVocabularyProvider>(Shipped<BotVocabularyCatalog>("bot_vocabulary")));
  _context.Bind(LoadBotConfigs());
  _context.Bind(std::make_shared<BotRepeatedWordsProvider>());

  // The managers below name LocalStorage among their types, so it is bound ahead of them.
  _context.Bind(std::move(localStorage));
  _context.Bind<UserProfileManager, storage::LocalStorage, platform::IZorAppController>();
  _context.Bind<GameProfileManager, storage::LocalStorage>();
  _context.Bind<MatchProfileManager, storage::LocalStorage>();
  _context.Bind<ConfigValidator>();
  _context.Bind<NewFeaturesProvider, UserProfileManager>();
  // Runs only once the managers of the stored data are bound.
  Migration120(Shipped<CellConfig>("cell_config")).Migrate();

  const auto dictionary = Shipped<WordsListContext>("dictionary/context");
  // The dictionary may already be initialized when services are built again in the same process,
  // and is then left as it is.
  if (!dictionary->IsInitialized()) dictionary->Initialize();
}

// Unloads while the context is still registered, and only then takes it out of the project
// context.
GameServices::~GameServices() {
  _context.Unload();
  core::ProjectContext::UnregisterContext(_context);
}

}  // namespace tessaly::test
