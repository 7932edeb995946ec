#include "support/app/preparation_journey.h"

#include "engine/device/device.h"
#include "events/toolkit/banners/client_events_banners_controller.h"
#include "game/saving/match_profile_manager.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/processor/sub_controller_processor.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "support/engine/pointer.h"

namespace tessaly::test {

using preparation_event::EventPreparationController;

EventPreparationController& PreparationJourney::Controller() {
  EventPreparationController* controller = EventPreparationController::Instance();
  if (!controller) throw base::InvalidOperationError("The preparation event is not plugged in");
  return *controller;
}

std::shared_ptr<preparation_event::PreparationEvent> PreparationJourney::Event() {
  const auto& events = Controller().Processor().Events();
  return events.empty() ? nullptr : events.front();
}

base::Ref<preparation_event::EventPreparationBanner> PreparationJourney::Banner() {
  const auto viewport = TryFindNode("body/banners/viewport");
  return viewport ? viewport->GetComponentInChildren<preparation_event::EventPreparationBanner>() : nullptr;
}

void PreparationJourney::AwaitBanner() {
  RunUntil([] { return Banner() && Banner()->GetNode().IsActiveInHierarchy(); }, 30);
  RunSeconds(1);
}

void PreparationJourney::BringBannerIntoView() {
  const auto inView = [] {
    const float x = ScreenCenter(Banner()->GetNode()).x;
    return x > 0 && x < float(engine::Device::ScreenWidth());
  };
  // Short swipes, each a page, towards the banner: the carousel may stand on either side of it.
  for (int swipe = 0; swipe < 6 && !inView(); ++swipe) {
    const float towards = ScreenCenter(Banner()->GetNode()).x > 0 ? -1.0f : 1.0f;
    DragBy(FindNode("banners/viewport"), {towards * 0.25f * float(engine::Device::ScreenWidth()), 0});
    RunSeconds(1);
  }
}

void PreparationJourney::StartEventLevel() {
  // Each game mode keeps a match of its own.
  Service<game::MatchProfileManager>().UpdateGameMode(game::GameMode::EventsCoreBase);
  StageLastMove(game_screen::WinStatus::Win);
  // The event screen's play button asks the same.
  Event()->LevelsStrategy().RequestLevel(std::nullopt);
  AwaitScreen("game_screen");
  WaitForPlayerTurn();
}

void PreparationJourney::WinEventLevel() {
  StartEventLevel();
  PlayWord(kLastWord);
  RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; });
}

}  // namespace tessaly::test
