#include <optional>

#include "base/format.h"
#include "engine/scene/node.h"
#include "gallery/gallery.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/postcard/postcard_level_view.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "liveops/postcard/postcard_stage_view.h"
#include "liveops/postcard/postcards_viewer.h"
#include "liveops/ui/banner/live_ops_banner.h"
#include "liveops/ui/finish/event_finished_pop_up_vc.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"
#include "support/app/live_ops_journey.h"
#include "support/awards/awards_services.h"
#include "support/engine/pointer.h"
#include "support/liveops/live_ops_test.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;

/// The loopback map event, started and downloaded.
class LiveOpsScene : public LiveOpsTest {
 protected:
  void Start() {
    Launch();
    Settle();
  }
  void SkipTutorials() {
    Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
    Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::postcard);
  }
};

// The map event's banner in a carousel-sized slot, counting down.
GALLERY_SCENE(LiveOpsScene, liveops_banner) {
  Start();
  engine::Node& slot = ShowOnBlankWindow("ui/card");
  slot.SetSizeDelta({343, 140});
  LiveOpsBanner& banner = slot.AddComponent<LiveOpsBanner>();
  banner.Initialize(Controller().Services(), nullptr);
  banner.Show();
  banner.Subscribe();
  RunSeconds(2);
}

// A fresh map: level 1 pulses at the bottom of the trail.
GALLERY_SCENE(LiveOpsScene, liveops_map) {
  Start();
  SkipTutorials();
  Controller().OpenLiveOpsFromBanner();
  RunSeconds(2);
}

// The first stage won: the bridge to stage 2 has opened and its clouds part.
GALLERY_SCENE(LiveOpsScene, liveops_map_stage_two) {
  Start();
  SkipTutorials();
  for (const char* level : {"m01", "m02", "m03", "m04", "m05"}) Current()->SetLevelComplete(level);
  Current()->VisitReward();
  Controller().OpenLiveOpsFromBanner();
  RunSeconds(2);
}

/// The map with its first stage won, whose reward popup shows a hint and the stage's medal; the medal's picture comes
/// from the awards' catalog.
class MapRewardScene : public LiveOpsScene {
 protected:
  void OpenWithReward() {
    Start();
    _awards.emplace().Start();
    RunSeconds(2);
    SkipTutorials();
    for (const char* level : {"m01", "m02", "m03", "m04", "m05"}) Current()->SetLevelComplete(level);
    Controller().OpenLiveOpsFromBanner();
    RunSeconds(2);
  }

 private:
  std::optional<AwardsServices> _awards;
};

GALLERY_SCENE(MapRewardScene, liveops_reward_popup) {
  OpenWithReward();
}

// The same popup dragged on to its second page, the medal.
GALLERY_SCENE(MapRewardScene, liveops_reward_popup_medal) {
  OpenWithReward();
  const auto popup = Controller().WindowsManager()->GetTop().As<EventRewardPopUpVc>();
  // Next lies to the left, and to the right in a mirrored window.
  DragBy(*popup->GetNode().Find("panel/pager/viewport"), {LiveOpsLocalization::IsArabic() ? 120.0f : -120.0f, 0});
  RunSeconds(1);
}

// A later stage's reward of three hints, whose text speaks of hints, not of one.
GALLERY_SCENE(LiveOpsScene, liveops_reward_popup_hints) {
  Start();
  SkipTutorials();
  Controller().WindowsManager()->Open<EventRewardPopUpVc>(
      EventRewardPopupSettings{.Rewards = {{0, LiveOpsRewardType::Hint, 3}}, .EventId = Current()->Id()}, true);
  RunSeconds(1);
}

// The event over: "end next time" with the time-over element.
GALLERY_SCENE(LiveOpsScene, liveops_finish_popup) {
  Start();
  Skip(7 * 86400 + 3600);
  RunSeconds(1);
  Controller().WindowsManager()->Open<EventFinishedPopUpVc>(
      EventFinishedPopUpSettings{EventFinishStatus::Partially, LiveOpsEventType::map, nullptr}, true);
  RunSeconds(1);
}

/// The postcard event, current once the map is retired, opened with `levels` of it won.
class PostcardScene : public LiveOpsScene {
 protected:
  void OpenWith(int levels, bool rewardsSeen = true) {
    StartPostcards();
    SkipTutorials();
    for (int i = 1; i <= levels; ++i) Current()->SetLevelComplete(base::Format("p{0:00}", i));
    if (rewardsSeen) Current()->VisitReward();
    Controller().OpenLiveOpsFromBanner();
  }
  /// Its first visit, which opens its tutorial.
  void OpenFirstTime() {
    StartPostcards();
    Controller().OpenLiveOpsFromBanner();
  }

 private:
  void StartPostcards() {
    Start();
    Controller().SetEventFinished(Current()->Id());
    Controller().UpdateState(true);
    Settle();
  }
};

// The postcard event's first visit: its tutorial, whose hand taps a piece.
GALLERY_SCENE(PostcardScene, liveops_postcard_tutorial_popup) {
  OpenFirstTime();
  RunSeconds(2.6);
}

// The same tutorial's hand through one loop, a frame every 0.4 s: it stays inside the picture.
GALLERY_SCENE(PostcardScene, liveops_postcard_tutorial_hand) {
  OpenFirstTime();
  RunSeconds(1);
  gallery::SnapStrip(*this, 8, 0.4);
}

// A fresh postcard event: the first card's nine pieces, the first one selected under its bubble, which stays below
// the navigation bar.
GALLERY_SCENE(PostcardScene, liveops_postcards_empty) {
  OpenWith(0);
  RunSeconds(2);
}

// The first card half revealed.
GALLERY_SCENE(PostcardScene, liveops_postcards) {
  OpenWith(4);
  RunSeconds(2);
}

// The first piece won: the second, in the middle of the top row, is current, and its bubble keeps clear of the
// countdown.
GALLERY_SCENE(PostcardScene, liveops_postcards_second_piece) {
  OpenWith(1);
  RunSeconds(2);
}

// A piece at the card's edge selected: its bubble with the level's board stays on the card, its tail at the piece.
GALLERY_SCENE(PostcardScene, liveops_postcards_preview) {
  OpenWith(4);
  RunSeconds(1);
  const auto screen = Controller().WindowsManager()->GetTop().As<PostcardScreenVc>();
  Tap(screen->CardsViewer()->StageViews()[0]->LevelViews()[5]->GetNode());
  RunSeconds(1);
}

// The postcard event over: its own pack's "end next time" with the time-over element.
GALLERY_SCENE(PostcardScene, liveops_postcard_finish_popup) {
  OpenWith(4);
  RunSeconds(1);
  Skip(7 * 86400 + 3600);
  RunSeconds(1);
  Controller().WindowsManager()->Open<EventFinishedPopUpVc>(
      EventFinishedPopUpSettings{EventFinishStatus::Partially, LiveOpsEventType::postcard, nullptr}, true);
  RunSeconds(1);
}

// Every postcard collected and the event over: "completed" with the three medals of the cards.
GALLERY_SCENE(PostcardScene, liveops_postcard_completed_popup) {
  OpenWith(27);
  AwardsServices awards;
  awards.Start();
  RunSeconds(2);
  Controller().WindowsManager()->Open<EventFinishedPopUpVc>(
      EventFinishedPopUpSettings{EventFinishStatus::All, LiveOpsEventType::postcard, nullptr}, true);
  RunSeconds(2);
}

// Every postcard collected.
GALLERY_SCENE(PostcardScene, liveops_postcards_complete) {
  OpenWith(27);
  RunSeconds(2);
}

// The first card just finished: it springs back under its confetti.
GALLERY_SCENE(PostcardScene, liveops_postcards_win) {
  OpenWith(9, false);
  RunSeconds(0.95);
}

// The map's tutorial on the first visit.
GALLERY_SCENE(LiveOpsScene, liveops_tutorial_popup) {
  Start();
  Controller().OpenLiveOpsFromBanner();
  RunSeconds(2);
}

/// The map's tutorial on the first visit, turned by its button to a later page.
class MapTutorialScene : public LiveOpsScene {
 protected:
  void OpenOnPage(int page) {
    Start();
    Controller().OpenLiveOpsFromBanner();
    RunSeconds(2);
    const auto popup = Controller().WindowsManager()->GetTop().As<LiveOpsEventTutorialPopUpVc>();
    for (int i = 0; popup && i < page; ++i) {
      popup->OnMainButton();
      RunSeconds(1);
    }
  }
};

// Its second page: a finished stage opens the bridge to the next.
GALLERY_SCENE(MapTutorialScene, liveops_tutorial_popup_bridge) {
  OpenOnPage(1);
}

// Its last page: the medal at the end of each stage.
GALLERY_SCENE(MapTutorialScene, liveops_tutorial_popup_medal) {
  OpenOnPage(2);
}

}  // namespace
}  // namespace tessaly::test

namespace tessaly::test {
namespace {

/// The whole game, whose awards service draws the medal of the reward.
class PostcardInTheGame : public LiveOpsJourney {
 protected:
  void AwaitMap() {
    RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  }
  /// From the menu, once the map is the current event: wins its level `id` by the last move of a match, and waits
  /// on the result screen.
  void WinMapLevel(std::string id) {
    Controller().CommonProgress()->CompleteTutorial(liveops::LiveOpsEventType::map);
    auto data = std::make_shared<liveops::PlayRequestData>();
    data->LevelId = std::move(id);
    Controller().AppStateSender()->RequestLevelStart(data);
    RunUntil([&] { return ActiveScreen() == "game_screen"; });
    // The match stored for the level goes on when the level is asked for again.
    StageLastMove(game_screen::WinStatus::Win);
    Controller().AppStateSender()->RequestLevelStart(data);
    RunSeconds(2);
    RunUntil([&] { return ActiveScreen() == "game_screen"; });
    WaitForPlayerTurn();
    PlayWord(kLastWord);
    RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; });
    RunSeconds(3);
  }
};

// The reward of the first card: the Collector's bronze, over the menu.
GALLERY_SCENE(PostcardInTheGame, liveops_postcards_reward) {
  BootToPostcardWith(9);
  Controller().OpenLiveOpsFromBanner();
  RunSeconds(6);
}

// A map level won: the result screen of an event level, which names the next level.
GALLERY_SCENE(PostcardInTheGame, liveops_result_won) {
  BootToMenu();
  AwaitMap();
  WinMapLevel("m01");
}

// The trail's last level won: the result screen names no level after it.
GALLERY_SCENE(PostcardInTheGame, liveops_win_last_level) {
  BootToMenu();
  AwaitMap();
  const std::vector<liveops::LiveOpsLevel> levels = *Controller().GetAllLevels();
  for (std::size_t n = 0; n + 1 < levels.size(); ++n) Controller().CurrentEvent()->SetLevelComplete(levels[n].LevelId);
  WinMapLevel(levels.back().LevelId);
}

}  // namespace
}  // namespace tessaly::test
