/*
 * Prepares the game screen's texts, analytics, sounds and popup catalog for tests without a match.
 * Component types and texts are set up in the constructor, the bindings in SetUp.
 */
#include "support/game_screen/hud_test.h"

#include "engine/scene/type_registry.h"
#include "engine/text/label.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/register_components.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "support/engine/scene_queries.h"

namespace tessaly::test {

HudTest::HudTest() {
  game_screen::RegisterComponents(engine::TypeRegistry::Instance());
  StartTexts(std::make_shared<game_screen::TessalyLocalizationController>(MakeGameTextsProvider()));
}

void HudTest::SetUp() {
  // The base must be set up first, as the bindings below go into its context.
  UiTest::SetUp();
  Context().Bind(std::make_shared<game_screen::AnalyticsManager>());
  // The test keeps this same counter, so Clicks sees each click that the screens report.
  Context().Bind<game_screen::ISoundManager>(_sounds);
  AddCatalog("game_screen/popups/catalog");
}

std::string TextAt(std::string_view path) {
  return FindComponent<engine::Label>(path).Text();
}

}  // namespace tessaly::test
