/*
 * Runs the rewarded popup with the real manager and adapter, and checks that leaving it by the
 * cancel button or by the back key ends the request in the same way. The manager reports each
 * state through the callback given to GetReward, and the test looks at the latest one.
 */
#include "game_screen/adapters/rewarded_ui_adapter.h"

#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "platform/ads/ads_manager.h"
#include "platform/config/config_controller.h"
#include "prompts/register_components.h"
#include "prompts/rewarded/rewarded_manager.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/ui/ui_test.h"

namespace tessaly::game_screen {
namespace {

class RewardedUiAdapterTest : public test::UiTest {
 public:
  // The component types have to be known to the registry before the popup's scene, which uses
  // them, is loaded.
  RewardedUiAdapterTest() { prompts::RegisterComponents(engine::TypeRegistry::Instance()); }
};

TEST_F(RewardedUiAdapterTest, OpensThePopupAndClosesItByButtonOrBackKey) {
  using core::ProjectContext;
  AddCatalog("prompts/rewarded/catalog");
  const auto manager = std::make_shared<prompts::RewardedManager>();
  manager->Init({ProjectContext::GetInstance<platform::IAdsManager>(),
                 ProjectContext::GetInstance<platform::IConfigController>(), std::make_shared<RewardedUiAdapter>()},
                engine::Resources::Load<prompts::RewardedManagerSettings>("prompts/rewarded/settings"));

  for (const bool byKey : {false, true}) {
    // Declared inside the loop so that the second pass cannot succeed on a state left by the
    // first. The callback refers to it, so the request has to reach FinallyDone before the pass
    // ends.
    prompts::RewardedState last{};
    manager->GetReward("game_hint", [&](prompts::RewardedState state, auto...) { last = state; });
    Settle();
    EXPECT_EQ(last, prompts::RewardedState::PopupShown);
    byKey ? test::PressBack() : test::Tap(test::FindNode("cancel_button"));
    RunSeconds(1);
    EXPECT_EQ(last, prompts::RewardedState::FinallyDone);
  }
}

}  // namespace
}  // namespace tessaly::game_screen
