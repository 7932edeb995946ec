#include <gmock/gmock.h>

#include "awards/core/awards_manager.h"
#include "awards/data/awards_data_manager.h"
#include "core/di/project_context.h"
#include "game/saving/game_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "shell/features/live_ops/live_ops_facade.h"
#include "support/app/app_test.h"

namespace tessaly::shell {
namespace {

using namespace test;

class LiveOpsInTheGame : public AppTest {
 public:
  liveops::LiveOpsController& Controller() {
    const auto facade = std::dynamic_pointer_cast<LiveOpsFacade>(core::ProjectContext::GetInstance<ILiveOpsFacade>());
    return *facade->Controller();
  }
};

TEST_F(LiveOpsInTheGame, TheShippedEventIsPlayedForHintsAndAnAwardOfTheCatalog) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  auto& profile = Service<game::GameProfileManager>();
  const int hints = profile.HintsCount();
  liveops::LiveOpsEvent& event = *Controller().CurrentEvent();
  for (const std::string_view level : {"m01", "m02", "m03", "m04"}) event.SetLevelComplete(level);

  // The end of the first stage, at four levels, grants a Hint and the first award together.
  EXPECT_EQ(profile.HintsCount(), hints + 1);
  const auto& owned = Service<awards::AwardsManager>().DataManager().Data().EventModels;
  EXPECT_TRUE(std::ranges::any_of(owned, [](const auto& award) { return award->AwardId == 2001; }));
}

}  // namespace
}  // namespace tessaly::shell
