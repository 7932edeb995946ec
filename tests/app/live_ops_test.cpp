#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>

#include "awards/core/awards_manager.h"
#include "awards/data/awards_data_manager.h"
#include "core/di/project_context.h"
#include "engine/canvas/bounds.h"
#include "engine/device/device.h"
#include "engine/device/device_profile.h"
#include "engine/drawing/image.h"
#include "engine/text/label.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/map/map_controller.h"
#include "liveops/map/map_level.h"
#include "liveops/postcard/postcard_level_view.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "liveops/postcard/postcard_stage_view.h"
#include "liveops/postcard/postcards_viewer.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"
#include "liveops/ui/popups/live_ops_reward_pages.h"
#include "liveops/ui/screen/live_ops_event_screen_base.h"
#include "liveops/ui/screen/live_ops_level_preview.h"
#include "net/packages/package_opens.h"
#include "presentation/localization/localization_controller.h"
#include "shell/features/live_ops/live_ops_facade.h"
#include "support/app/live_ops_journey.h"
#include "support/base/temp_folder.h"
#include "support/engine/kept_window.h"
#include "support/engine/pointer.h"
#include "support/faults/bad_server.h"
#include "ui/slides/page_snap.h"

namespace tessaly::shell {
namespace {

using namespace test;

class LiveOpsInTheGame : public LiveOpsJourney {
 protected:
  /// Wins every level of the current event, and starts again, where its finish popup waits over the menu.
  void WinEveryLevelAndRelaunchToTheFinishPopup() {
    for (const liveops::LiveOpsLevel& level : *Controller().CurrentEvent()->GetAllLevels()) {
      Controller().CurrentEvent()->SetLevelComplete(level.LevelId);
    }
    RunSeconds(2);
    Restart();
    Launch();
    RunUntil([] { return TopScreen() == "all_finished_event_popup"; }, 30);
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

TEST_F(LiveOpsInTheGame, AFinishedPostcardCelebratesGrantsTheCollectorsBronzeAndMovesOn) {
  BootToPostcardWith(9);

  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  RunFrames(2);
  const auto screen = Controller().WindowsManager()->GetTop().As<liveops::PostcardScreenVc>();
  ASSERT_TRUE(screen);
  const auto& cards = screen->CardsViewer()->StageViews();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_TRUE(cards[0]->IsWinAnimationPlaying());
  EXPECT_TRUE(screen->GetNode().Find("content/body/particles/picture")->IsActiveInHierarchy());

  // The popup waits for the animation and 2 s more.
  RunUntil([&] { return !cards[0]->IsWinAnimationPlaying(); });
  RunSeconds(1.9);
  EXPECT_FALSE(Controller().WindowsManager()->GetTop().As<liveops::EventRewardPopUpVc>());
  RunUntil([&] {
    const auto popup = Controller().WindowsManager()->GetTop().As<liveops::EventRewardPopUpVc>();
    return popup && popup->IsSubscribed();
  });
  Controller().WindowsManager()->GetTop().As<liveops::EventRewardPopUpVc>()->Claim();
  RunSeconds(1);

  const auto& owned = Service<awards::AwardsManager>().DataManager().Data().EventModels;
  EXPECT_TRUE(std::ranges::any_of(owned, [](const auto& award) { return award->AwardId == 2101; }));
  EXPECT_EQ(screen->ShownCard(), 1);
  EXPECT_EQ(cards[0]->State(), liveops::PostcardStageView::StageState::Complete);
  const auto picture = cards[0]->GetNode().Find("win/unlocked/picture")->GetComponent<engine::Image>();
  EXPECT_EQ(picture->GetSprite(), Controller().GetCustomAward(1)) << "card 1 shows its postcard";
  EXPECT_TRUE(picture->IsActiveAndEnabled());

  // The event's windows lie over the menu's, so a finger reaches the next card's pieces.
  const auto& pieces = cards[1]->LevelViews();
  ASSERT_EQ(pieces.size(), 9u);
  Tap(pieces[3]->GetNode());
  ASSERT_TRUE(screen->SelectedLevelView());
  EXPECT_EQ(screen->SelectedLevelView()->Level().LevelId, "p13");
}

TEST_F(LiveOpsInTheGame, EachFrameOfAPostcardsWinAnimationShowsWhatDrawingTheWholeScreenWouldShow) {
  BootToPostcardWith(9);
  KeptWindow window;
  RunFrames();
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  const auto top = [&] { return Controller().WindowsManager()->GetTop().As<liveops::PostcardScreenVc>(); };
  RunUntil([&] { return top() && top()->IsRewardAnimationRunning(); });
  const base::Ref<liveops::PostcardScreenVc> screen = top();
  const base::Ref<engine::Node> confetti = screen->GetNode().Find("content/body/particles/picture");
  int frame = 0;
  int confettiFrames = 0;
  // Every fourth frame: the card's scale, the confetti over it, and the still layers beneath copied in between.
  while (screen->IsRewardAnimationRunning()) {
    RunFrames();
    confettiFrames += confetti->IsActiveInHierarchy();
    if (++frame % 4 != 0) continue;
    ASSERT_LE(KeptWindow::LargestDifference(window.Shown(), window.DrawnWhole()), 2) << "frame " << frame;
  }
  EXPECT_GT(confettiFrames, 60);
}

TEST_F(LiveOpsInTheGame, APostcardPiecesBubbleShowsItsBoardAndATapOnItPlaysThatBoard) {
  BootToPostcard();
  Controller().CommonProgress()->CompleteTutorial(liveops::LiveOpsEventType::postcard);
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  const auto screen = AwaitTop<liveops::PostcardScreenVc>();
  ASSERT_TRUE(screen);
  RunSeconds(1);

  Tap(screen->CardsViewer()->StageViews()[0]->LevelViews()[3]->GetNode());
  RunSeconds(1);
  liveops::LiveOpsLevelPreviewController* bubble = screen->PreviewController();
  ASSERT_TRUE(bubble && bubble->IsShown());
  ASSERT_EQ(bubble->Level()->LevelId, "p04");
  const auto picture = bubble->GetNode().Find("body/picture")->GetComponent<engine::Image>();
  EXPECT_TRUE(picture->GetSprite());
  EXPECT_EQ(picture->GetSprite(), Controller().GetSpriteFromLevelsPack("preview/p04"));

  Tap(picture->GetNode());
  RunUntil([&] { return ActiveScreen() == "game_screen"; });
  const auto board = core::ProjectContext::GetInstance<ILiveOpsFacade>()->LevelBoard("p04");
  ASSERT_TRUE(board);
  std::string letters;
  for (const game::CellData& cell : Service<game::MatchProfileManager>().MatchProfileData()->Board) {
    letters += static_cast<char>(std::tolower(static_cast<int>(cell.Character)));
  }
  EXPECT_EQ(letters, board->Level) << "the level plays the board of its picture";

  // Left unfinished, that match is continued by the same level only: another level starts on its own board.
  const auto boardOfTheStoredMatch = [] {
    std::string stored;
    for (const game::CellData& cell : Service<game::MatchProfileManager>().MatchProfileData()->Board) {
      stored += static_cast<char>(std::tolower(static_cast<int>(cell.Character)));
    }
    return stored;
  };
  const auto request = [&](std::string levelId) {
    auto data = std::make_shared<liveops::PlayRequestData>();
    data->LevelId = std::move(levelId);
    Controller().AppStateSender()->RequestLevelStart(data);
    RunSeconds(2);
    RunUntil([&] { return ActiveScreen() == "game_screen"; });
  };
  Service<game::MatchProfileManager>().MatchProfileData()->Round = 3;
  request("p04");
  EXPECT_EQ(Service<game::MatchProfileManager>().MatchProfileData()->Round, 3) << "continued";
  request("p05");
  EXPECT_EQ(boardOfTheStoredMatch(), core::ProjectContext::GetInstance<ILiveOpsFacade>()->LevelBoard("p05")->Level);
}

TEST_F(LiveOpsInTheGame, TheBackKeyPagesTheTutorialBackwardsAndLeavesTheMapForTheMenu) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  const auto tutorial = AwaitTop<liveops::LiveOpsEventTutorialPopUpVc>();
  ASSERT_TRUE(tutorial);
  ASSERT_GE(tutorial->PageCount(), 2);
  const auto pages = tutorial->GetNode().GetComponentInChildren<ui::PageSnap>();
  tutorial->OnButton();
  RunSeconds(1);
  ASSERT_EQ(pages->CurrentIndex(), 1);

  // Backwards a page, then nothing on the first: the key never closes the popup.
  for (const int expected : {0, 0}) {
    PressBack();
    RunSeconds(1);
    EXPECT_EQ(pages->CurrentIndex(), expected);
    EXPECT_EQ(Controller().WindowsManager()->GetTop().As<liveops::LiveOpsEventTutorialPopUpVc>(), tutorial);
  }
  for (int page = 0; page < tutorial->PageCount(); ++page) {
    tutorial->OnButton();
    RunSeconds(1);
  }
  ASSERT_TRUE(AwaitTop<liveops::LiveOpsEventScreenBase>());
  PressBack();
  AwaitScreen("main_screen");
  EXPECT_FALSE(Controller().WindowsManager()->GetTop());

  // A second visit, without the tutorial, leaves the same way.
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  ASSERT_TRUE(AwaitTop<liveops::LiveOpsEventScreenBase>());
  PressBack();
  AwaitScreen("main_screen");
}

TEST_F(LiveOpsInTheGame, AScreenOpenedAgainWhileALevelLoadsIsClosedUnderTheMatch) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  Controller().CommonProgress()->CompleteTutorial(liveops::LiveOpsEventType::map);
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  ASSERT_TRUE(AwaitTop<liveops::LiveOpsEventScreenBase>());

  // The level's start closes the screen; the menu still answers until the match's scene is loaded.
  Controller().AppStateSender()->RequestLevelStart(
      std::make_shared<liveops::PlayRequestData>(liveops::PlayRequestData{.LevelId = "m01"}));
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  AwaitScreen("game_screen");
  EXPECT_FALSE(Controller().WindowsManager()->GetTop());
}

// The first visit's tutorial waits a frame for the screen. Taps of that frame may take the screen away again, as a
// match started from the menu does, and the tutorial must not then open over whatever follows.
TEST_F(LiveOpsInTheGame, AScreenClosedAsItOpensLeavesNoTutorialBehind) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  Controller().OpenStartScreen();
  RunSeconds(1);
  EXPECT_FALSE(Controller().WindowsManager()->GetTop());
  EXPECT_EQ(ActiveScreen(), "main_screen");
}

// The end's popup lies over the menu, which waits for it. Closed by other than its button, as every live-ops window is
// two days after the end, it must still give the menu back.
TEST_F(LiveOpsInTheGame, TheFinishPopupClosedUnderThePlayerGivesTheMenuBack) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  WinEveryLevelAndRelaunchToTheFinishPopup();

  Controller().OpenStartScreen();
  AwaitScreen("main_screen");
  EXPECT_FALSE(Controller().WindowsManager()->GetTop());
}

TEST_F(LiveOpsInTheGame, TheRewardPopupPagesAHintAndAMedalAndClaimsFromTheLast) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  Controller().CommonProgress()->CompleteTutorial(liveops::LiveOpsEventType::map);
  for (const std::string_view level : {"m01", "m02", "m03", "m04"})
    Controller().CurrentEvent()->SetLevelComplete(level);
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  const auto popup = AwaitTop<liveops::EventRewardPopUpVc>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->PageCount(), 2);
  const auto pages = popup->GetNode().GetComponentInChildren<ui::PageSnap>();
  const auto button = popup->GetNode().Find("panel/claim/text")->GetComponent<engine::Label>();
  EXPECT_EQ(button->Text(), "Next");
  const auto counter = popup->PagesViewer()->Pages()[0]->Find("icon/badge/text");
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->GetComponent<engine::Label>()->Text(), "+1");

  PressBack();
  RunSeconds(1);
  EXPECT_EQ(pages->CurrentIndex(), 0) << "the back key never closes the popup";
  popup->OnMainButton();
  RunSeconds(1);
  EXPECT_EQ(pages->CurrentIndex(), 1);
  EXPECT_EQ(button->Text(), "Claim");
  PressBack();
  RunSeconds(1);
  EXPECT_EQ(pages->CurrentIndex(), 0);
  EXPECT_EQ(Controller().WindowsManager()->GetTop().As<liveops::EventRewardPopUpVc>(), popup);

  popup->OnMainButton();
  RunSeconds(1);
  popup->OnMainButton();
  ASSERT_TRUE(AwaitTop<liveops::LiveOpsEventScreenBase>());
  EXPECT_FALSE(Controller().CurrentEvent()->Progress().NotVisitedRewards);
  // The claim brought the event's screen back in the popup's place: the back key leaves both.
  RunSeconds(4);
  PressBack();
  AwaitScreen("main_screen");
  EXPECT_FALSE(Controller().WindowsManager()->GetTop());
}

// An event may be retired while its screen covers the menu: by its selection on waking, or by the banner's finish
// check. Its windows go with it, and the menu that they covered comes back.
TEST_F(LiveOpsInTheGame, AnEventRetiredUnderItsScreenLeavesTheMenuOnScreen) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  Controller().CommonProgress()->CompleteTutorial(liveops::LiveOpsEventType::map);
  // As the banner does.
  Controller().UiAdapter()->CloseStartScreen();
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  ASSERT_TRUE(AwaitTop<liveops::LiveOpsEventScreenBase>());

  Controller().SetEventFinished(Controller().CurrentEvent()->Id());
  AwaitScreen("main_screen");
  EXPECT_FALSE(Controller().WindowsManager()->GetTop());
}

// The postcard's tutorial closes as its event's time runs out. The screen under it, subscribed again, finds the event
// ended and retires it, which unloads the screen and the event's pack with the bubble's template in that same call:
// the screen must close without building its bubble from the dead template.
TEST_F(LiveOpsInTheGame, APostcardWhoseEventEndsUnderItsTutorialClosesToTheMenu) {
  BootToPostcard();
  Options.plugins.link = "tessaly://liveops";
  Relaunch();
  const auto tutorial = AwaitTop<liveops::LiveOpsEventTutorialPopUpVc>();
  ASSERT_TRUE(tutorial);
  ASSERT_TRUE(Controller().CurrentEvent() && Controller().CurrentEvent()->IsLevelPreview());
  const base::DateTime finish = Controller().CurrentEvent()->FinishDate();
  for (int page = 1; page < tutorial->PageCount(); ++page) {
    tutorial->OnButton();
    RunSeconds(1);
  }

  tutorial->OnButton();
  Clock().SetWall(std::chrono::system_clock::from_time_t(finish.AddSeconds(3 * 24 * 3600).ToUnixSeconds()));
  AwaitScreen("main_screen");
  RunSeconds(1);
  EXPECT_FALSE(Controller().WindowsManager()->GetTop());
  EXPECT_NE(Controller().CurrentEvent() ? Controller().CurrentEvent()->EventType() : liveops::LiveOpsEventType::map,
            liveops::LiveOpsEventType::postcard);
}

// Postcards left with two pieces won: the next launch within two days of the event's end says that time is up, and
// closing that retires the event; a launch later than that says nothing and retires it all the same.
TEST_F(LiveOpsInTheGame, APostcardEventEndedUnfinishedSaysTimeIsUpAtALaunchWithinTwoDaysOfItsEnd) {
  BootToPostcardWith(2);
  const base::DateTime finish = Controller().CurrentEvent()->FinishDate();
  const int postcards = Controller().CurrentEvent()->Id();
  RunSeconds(2);
  const TempFolder ended;
  CopyDataTo(ended / "data");
  const auto relaunchAt = [&](base::DateTime moment) {
    Kill();
    UseDataFrom(ended / "data");
    Clock().SetWall(std::chrono::system_clock::from_time_t(moment.ToUnixSeconds()));
    Boot();
  };
  const auto retired = [&] { return !Controller().CurrentEvent() || Controller().CurrentEvent()->Id() != postcards; };

  relaunchAt(finish.AddSeconds(3600));
  RunUntil([] { return TopScreen() == "partially_finished_event_popup"; }, 30);
  const auto text = [](std::string_view path) { return FindNode(path).GetComponent<engine::Label>()->Text(); };
  EXPECT_EQ(text("panel/title"), "Time is up");
  // Its pill holds the clock and the words "Event ended" apart and whole, in each language.
  for (const char* language : {"de", "ar", "en"}) {
    SCOPED_TRACE(language);
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(3);
    const engine::Node& pill = FindNode("time_over");
    const auto& label = FindComponent<engine::Label>("time_over/text");
    const engine::Rect clock = engine::WorldBoundsOf(FindNode("time_over/icon"));
    const engine::Rect words = engine::WorldBoundsOf(label.GetNode());
    const engine::Rect around = engine::WorldBoundsOf(pill);
    const float unit = std::abs(pill.WorldScale().x);
    EXPECT_LE(label.PreferredWidth(), label.GetNode().LocalRect().width + 0.5f) << "the words fit their place";
    EXPECT_GE(std::max(words.x - clock.Max().x, clock.x - words.Max().x), 4 * unit) << "a gap beside the clock";
    EXPECT_GE(std::min(clock.x, words.x) - around.x, 6 * unit);
    EXPECT_GE(around.Max().x - std::max(clock.Max().x, words.Max().x), 6 * unit);
  }
  Tap(FindNode("panel/ok"));
  AwaitScreen("main_screen");
  RunUntil(retired);

  relaunchAt(finish.AddSeconds(2 * 24 * 3600 + 3600));
  RunUntil(retired, 30);
  RunSeconds(5);
  EXPECT_EQ(TopScreen(), "main_screen");
}

// The week's postcards come only after its trail is won. A trail that runs out unwon ends the week's live-ops: no
// postcards banner with its clock at zero, and no second "Time is up" for postcards that were never offered.
TEST_F(LiveOpsInTheGame, ATrailThatRunsOutUnwonEndsItsWeekWithoutItsPostcards) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  ASSERT_EQ(Controller().CurrentEvent()->EventType(), liveops::LiveOpsEventType::map);
  const base::DateTime finish = Controller().CurrentEvent()->FinishDate();
  // A player who has seen a week's event to its end before, so that no event is cut short for a newcomer.
  Controller().CommonProgress()->SetIsOldUser(true);
  Controller().CommonProgress()->SaveCommonProgress();
  RunSeconds(2);
  const TempFolder ended;
  CopyDataTo(ended / "data");
  Kill();
  UseDataFrom(ended / "data");
  Clock().SetWall(std::chrono::system_clock::from_time_t(finish.AddSeconds(1).ToUnixSeconds()));
  Boot();
  RunUntil([] { return TopScreen().ends_with("_finished_event_popup"); }, 30);
  Tap(FindNode("panel/ok"));
  AwaitScreen("main_screen");
  for (int second = 0; second < 90; ++second) {
    RunSeconds(1);
    const liveops::LiveOpsEvent* event = Controller().CurrentEvent();
    ASSERT_FALSE(event && event->EventType() == liveops::LiveOpsEventType::postcard)
        << "the postcards are current " << second << " s after the trail's end popup";
  }
  EXPECT_EQ(TopScreen(), "main_screen");
}

// On a fresh data folder, every live-ops pack's first transfer arrives at its size with bytes changed in its middle,
// bundles and level packs alike. None is kept: each is fetched again on the retry schedule, and the week's event
// begins; at the next start, on a sound server, it is there from the cache.
TEST_F(LiveOpsInTheGame, PacksWhoseFirstTransferIsDamagedAreFetchedAgainAndTheWeeksEventBegins) {
  Launch();
  std::optional<BadServer> proxy(std::in_place, Backend(), "/liveops/cdn/", ServerFault::ChangedOnce);
  AwaitMenuAt(2);
  const auto packsRead = [] {
    std::vector<std::string> damaged;
    for (const auto& [name, version] : Controller().ResourceManager()->Cache().Data().Versions) {
      const auto path = Controller().ResourceManager()->Cache().GetFilePath(name);
      const auto form = name.ends_with(".zvr") ? net::PackageForm::Zvr : net::PackageForm::Bundle;
      if (path && !net::PackageOpens(*path, form)) damaged.push_back(name);
    }
    return damaged;
  };
  const auto isReady = [] {
    const liveops::LiveOpsEvent* event = Controller().CurrentEvent();
    return event && event->EventType() == liveops::LiveOpsEventType::map && event->CanShowFullUi();
  };
  RunUntil(
      [&] {
        EXPECT_THAT(packsRead(), testing::IsEmpty());
        return isReady();
      },
      600);
  // The map's four packs and the postcards' three, each spoiled once and kept from its second transfer.
  RunUntil([] { return AnalyticsEvents("liveops_package_download_success").size() == 7; }, 600);
  EXPECT_EQ(proxy->SpoiledCalls(), 7);
  EXPECT_EQ(Backend().CountCalls("/liveops/cdn/"), 14);
  EXPECT_THAT(packsRead(), testing::IsEmpty());

  Restart();
  proxy.reset();
  Boot();
  RunUntil(isReady, 30);
  EXPECT_EQ(Backend().CountCalls("/liveops/cdn/"), 0) << "every pack came from the cache";
  EXPECT_TRUE(Controller().OpenLiveOpsFromBanner());
}

// How the map was reached when its reward popup came: through the launch's link, or by the banner of the menu.
class RewardPopupByTaps : public LiveOpsInTheGame, public testing::WithParamInterface<bool> {};

TEST_P(RewardPopupByTaps, ItsDotsAndButtonTurnThePagesAndClaimOnAMapThatThenTakesTaps) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  Controller().CommonProgress()->CompleteTutorial(liveops::LiveOpsEventType::map);
  for (const std::string_view level : {"m01", "m02", "m03", "m04"})
    Controller().CurrentEvent()->SetLevelComplete(level);
  if (GetParam()) {
    Options.plugins.link = "tessaly://liveops";
    Relaunch();
  } else {
    TapCarouselBanner("liveops/banner/play");
  }

  const auto popup = AwaitTop<liveops::EventRewardPopUpVc>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->PageCount(), 2);
  Tap(*popup->GetNode().Find("panel/claim"));
  RunSeconds(1);
  EXPECT_EQ(popup->CurrentSlideIndex(), 1) << "Next";
  // The dots step back from the last page and forward again.
  for (const int expected : {0, 1}) {
    Tap(*popup->GetNode().Find("panel/pager/dots"));
    RunSeconds(1);
    EXPECT_EQ(popup->CurrentSlideIndex(), expected);
  }
  Tap(*popup->GetNode().Find("panel/claim"));
  RunUntil([&] { return bool(Controller().WindowsManager()->GetTop().As<liveops::LiveOpsMapScreenVc>()); });
  const auto map = Controller().WindowsManager()->GetTop().As<liveops::LiveOpsMapScreenVc>();
  ASSERT_TRUE(map);
  EXPECT_FALSE(Controller().CurrentEvent()->Progress().NotVisitedRewards);

  // The first level of the second stage turns current once the bridge has opened, and a tap on it starts it. Until
  // then the map takes no taps, though the popup has gone.
  const liveops::MapLevel& next = *map->Map().Levels()[4];
  bool unlockSeen = false;
  RunUntil([&] {
    unlockSeen = unlockSeen || map->Map().IsAnimationPlaying();
    if (next.State() != liveops::MapLevelStateType::Current) {
      EXPECT_FALSE(map->IsSubscribed());
    }
    return next.State() == liveops::MapLevelStateType::Current && map->IsSubscribed();
  });
  EXPECT_TRUE(unlockSeen) << "the bridge opened under the eye of the test";
  Tap(next.GetNode());
  AwaitScreen("game_screen");
}

INSTANTIATE_TEST_SUITE_P(, RewardPopupByTaps, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterTheLink" : "AfterTheBanner"; });

// Each screen of both live-ops events, on every device, reads their packs only by the names that each pack's
// statement gives, which its check asks: the banner, the tutorial, the map or the postcards, and the finish popup at
// the next start. A read by any other name is an error, which fails this journey.
class LiveOpsScreensOnEveryDevice
    : public LiveOpsInTheGame,
      public testing::WithParamInterface<std::tuple<engine::DeviceProfile, liveops::LiveOpsEventType>> {};

TEST_P(LiveOpsScreensOnEveryDevice, ReadOnlyWhatThePacksStatementsGive) {
  const auto& [device, type] = GetParam();
  engine::Device::SetProfile(device);
  if (type == liveops::LiveOpsEventType::postcard) {
    BootToPostcard();
  } else {
    BootToMenu();
    RunUntil([&] { return ShowsEvent(type); });
  }
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  const auto tutorial = AwaitTop<liveops::LiveOpsEventTutorialPopUpVc>();
  ASSERT_TRUE(tutorial);
  for (int page = 0; page < tutorial->PageCount(); ++page) {
    tutorial->OnButton();
    RunSeconds(1);
  }
  ASSERT_TRUE(AwaitTop<liveops::LiveOpsEventScreenBase>());
  RunSeconds(2);
  PressBack();
  AwaitScreen("main_screen");

  WinEveryLevelAndRelaunchToTheFinishPopup();
  RunSeconds(1);
}

INSTANTIATE_TEST_SUITE_P(Devices, LiveOpsScreensOnEveryDevice,
                         testing::Combine(testing::ValuesIn(engine::DeviceProfile::All()),
                                          testing::Values(liveops::LiveOpsEventType::map,
                                                          liveops::LiveOpsEventType::postcard)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           std::ranges::replace(name, '-', '_');
                           return name + "_" + std::string(base::EnumName(std::get<1>(info.param)));
                         });
}  // namespace
}  // namespace tessaly::shell
