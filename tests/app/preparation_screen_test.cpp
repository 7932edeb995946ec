#include <gtest/gtest.h>

#include <algorithm>

#include "base/enum_names.h"
#include "base/files.h"
#include "base/format.h"

#include "core/screen/screen_utils.h"
#include "engine/canvas/bounds.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/draw_list.h"
#include "engine/device/device.h"
#include "engine/drawing/image.h"
#include "engine/drawing/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/text_graphic.h"
#include "events/ui/common_finish_popup_content.h"
#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/common_paged_popup_vc.h"
#include "events/ui/common_ui_timer.h"
#include "game/saving/game_profile_manager.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/events_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"
#include "preparation_event/ui/popups/vip_benefits.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "preparation_event/ui/scene/gift_box_animation.h"
#include "preparation_event/ui/screen/animations/event_preparation_new_items_animations.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_tutorial_hand.h"
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"
#include "preparation_event/ui/widgets/event_preparation_widget.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "support/app/preparation_journey.h"
#include "support/engine/json_template.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_player.h"
#include "support/game_screen/tutorial_test.h"
#include "support/net/renamed_in_package.h"

namespace tessaly::test {
namespace {

using namespace preparation_event;
using Reason = events::PackageCallbackReason;

using PreparationScreen = PreparationJourney;

EventPreparationScreenAnimationNewItems* Presentation() {
  return dynamic_cast<EventPreparationScreenAnimationNewItems*>(PreparationJourney::Screen()->Strategy()->Animation());
}

TEST_F(PreparationScreen, TheFirstOpeningShowsOnlyTheTutorialAndThenTheHandPointsAtPlay) {
  BootWithBalance();
  Controller().Ui().TryOpenEventScreenFromBanner(Reason::Success, Event()->EventId());
  ASSERT_TRUE(Windows().IsOpened<EventPreparationScreenController>()) << "the screen opens at once";
  RunUntil([] { return IsTutorialLive(); });
  EXPECT_TRUE(Controller().Processor().Data().IsTutorialPopUpShown());

  CloseTutorial();
  RunFrames(2);
  EventPreparationTutorialHand& hand = Screen()->View().TutorialHand();
  const auto& picture = *hand.GetNode().GetComponentInChildren<engine::Image>();
  EXPECT_TRUE(hand.IsRunning());
  EXPECT_EQ(hand.GetNode().Parent(), &Screen()->View().ActionButton().GetNode());
  RunSeconds(1.9);
  EXPECT_EQ(picture.GetColor().a, 0) << "not before 2 s";
  RunSeconds(0.3);
  EXPECT_GT(picture.GetColor().a, 0);

  // Closed, the screen gives back what it registered; the texts stay for the menu's banner.
  LeaveScreen();
  RunFrames(2);
  EXPECT_FALSE(Windows().IsOpened<EventPreparationScreenController>());
  const auto resources = events::EventPackageType::Resources;
  EXPECT_FALSE(Event()->HasSettings(PreparationEvent::SettingsType::Theme, resources));
  EXPECT_FALSE(Event()->HasSettings(PreparationEvent::SettingsType::Sound, resources));
  EXPECT_TRUE(Event()->HasSettings(PreparationEvent::SettingsType::Localization, resources));

  // Later openings go straight to the screen.
  Controller().Ui().TryOpenEventScreenFromBanner(Reason::Success, Event()->EventId());
  RunUntil([] { return IsScreenLive(); });
  RunSeconds(1);
  EXPECT_FALSE(Windows().GetTop().As<events::CommonTutorialPopupVc>());
  // Its sounds are found again, under the marker of the event and the Resources package.
  for (const char* sound : {"um_ev_preparation_box_opening", "um_ev_preparation_item_placement"}) {
    EXPECT_TRUE(Controller().Sounds().HasSound(Event()->EventId(), static_cast<std::uint32_t>(resources), sound))
        << sound;
  }
}

TEST_F(PreparationScreen, ATapAfterAFailedFetchLeavesThePlayerOnTheMenu) {
  BootWithBalance();
  const std::uint32_t id = Event()->EventId();
  Controller().Ui().TryOpenEventScreenFromBanner(Reason::BadFile, id);
  RunSeconds(1);
  EXPECT_EQ(ActiveScreen(), "main_screen") << "a bad file shows no alert";
  // The event may leave the list while its packages are fetched: the menu, and no alert about a missing event.
  Controller().Ui().TryOpenEventScreenFromBanner(Reason::NoInternet, id + 1000);
  RunSeconds(1);
  EXPECT_EQ(ActiveScreen(), "main_screen");
}

TEST_F(PreparationScreen, MenuPopupsWaitWhileTheEventScreenIsOnTop) {
  BootWithBalance();
  OpenScreen();
  WinLevels(Event()->SegmentBalance()->LevelsCount());
  EXPECT_FALSE(Controller().Ui().TryShowPopup({}));
  EXPECT_FALSE(Windows().IsOpened<events::CommonFinishPopupVc>());
  EXPECT_EQ(Event()->State(), PreparationEventState::Completed) << "and no event was hidden";
}

// Opened again while its tutorial lies over it, the screen takes the new settings without being shown anew; once the
// popup has gone it must still take input.
TEST_F(PreparationScreen, OpenedAgainUnderItsTutorialTheScreenTakesInputOnceThePopupHasGone) {
  BootWithBalance();
  OpenScreen();
  Controller().Ui().OpenTutorialPopup(*Event(), {}, 0, {});
  RunUntil([] { return IsTutorialLive(); });
  Controller().Ui().OpenEventScreen(Event()->EventId(), "banner");
  RunFrames(2);
  CloseTutorial();
  RunFrames(2);
  EXPECT_TRUE(IsScreenLive());
  ASSERT_TRUE(Screen()->Strategy()->Animation());
}

TEST_F(PreparationScreen, TheClosedScreenFreesThePackagesPicturesAndOpensAgainAsItWas) {
  BootWithBalance();
  RunSeconds(1);
  const int texturesBefore = engine::CountLiveAssets<engine::Texture>();
  OpenScreen();
  const std::vector<std::string> pictures = ShownPictures(Screen()->View().GetNode());
  const std::vector<std::string> items = ShownItems(Screen()->View());
  ASSERT_FALSE(pictures.empty());
  EXPECT_GT(engine::CountLiveAssets<engine::Texture>(), texturesBefore)
      << "the screen's pictures come from its package";

  // The banner package, or another feature, may read an asset named as one of the package's while the screen is open.
  const base::Ref<engine::DataAsset> other = engine::CreateAsset<engine::DataAsset>();
  other->SetName("EventPreparation_ThemesProvider");

  LeaveScreen();
  RunSeconds(2);
  EXPECT_EQ(engine::CountLiveAssets<engine::Texture>(), texturesBefore);
  EXPECT_FALSE(Windows().IsOpened<EventPreparationScreenController>());
  EXPECT_TRUE(other) << "only what the package made is the screen's";
  engine::Destroy(other);

  OpenScreenAgain();
  EXPECT_EQ(ShownPictures(Screen()->View().GetNode()), pictures);
  EXPECT_EQ(ShownItems(Screen()->View()), items);
}

TEST_F(PreparationScreen, AnEarnedRewardIsPresentedOnceWithTheControlsLocked) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  const int first = RewardLevel(0);
  WinLevels(first + 1);

  OpenScreenAgain();
  EventPreparationScreenView& view = Screen()->View();
  ASSERT_NE(Presentation(), nullptr);
  EXPECT_TRUE(Presentation()->Animation().IsActive());
  EXPECT_FALSE(view.ActionButton().Interactable()) << "locked while the gift flies";
  EXPECT_FALSE(view.LevelsPanel().ItemsInteractable());
  EXPECT_EQ(Event()->LastAwardedLevelIndex(), first) << "counted as shown from the start";

  FinishPresentation();
  EXPECT_FALSE(Presentation()->Animation().IsActive());
  EXPECT_TRUE(view.ActionButton().Interactable());
  EXPECT_TRUE(view.LevelsPanel().ItemsInteractable());
  EXPECT_EQ(ShownItems(view), OpenedItems());
  // The strip keeps alive the items between its edges and none beyond them, as when the first has just left.
  EventPreparationLevelsPanel& panel = view.LevelsPanel();
  const float viewport = panel.ScrollView().GetNode().Size().x;
  const float width = panel.GetItem(Presentation()->LevelsPanelIndex())->GetNode().Size().x;
  panel.ScrollView().SetScrollPosition((viewport - width) / 2 + width + 8);
  RunFrames(1);
  const float b = panel.ScrollView().Content()->AnchoredPosition().x + (viewport - width) / 2;
  const int count = static_cast<int>(Presentation()->LevelsPanelData().size());
  const int left = std::max(0, static_cast<int>(-b / width));
  const int right = std::min(count - 1, static_cast<int>((viewport - b) / width));
  for (int index = 0; index < count; ++index) {
    EXPECT_EQ(panel.GetItem(index) != nullptr, index >= left && index <= right) << index;
  }

  // Halfway through the next one, back and reopen: no replay, and the items are there.
  LeaveScreen();
  WinLevels(RewardLevel(1) - first);
  OpenScreenAgain();
  RunSeconds(1);
  LeaveScreen();
  OpenScreenAgain();
  EXPECT_EQ(Presentation(), nullptr);
  EXPECT_EQ(ShownItems(Screen()->View()), OpenedItems());
}

TEST_F(PreparationScreen, TheGiftFliesOutOfTheStripAndIsDrawnAllTheWayIntoTheSquare) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(RewardLevel(0) + 1);
  OpenScreenAgain();
  ASSERT_NE(Presentation(), nullptr);
  RunSeconds(EventPreparationScreenAnimationNewItems::kRewardPause + 1.0 / 60);
  const base::Ref<EventPreparationGiftBoxAnimation> gift = Presentation()->GiftBoxAnimation();
  ASSERT_TRUE(gift);
  const engine::Node& field = Screen()->View().Field().Rect();
  const engine::Vec2 target = field.WorldPosition();
  const engine::Node& card = FindNode("panel/back");

  // Frame by frame, as the screen draws it: every part of the box that shows is in the draw list, over the card, and
  // no clip cuts it away, until the box opens in the square.
  int framesDrawn = 0;
  float highest = gift->GetNode().WorldPosition().y;
  for (double t = 0; t < EventPreparationGiftBoxAnimation::Duration89 + 0.05; t += 1.0 / 60) {
    engine::DrawList list;
    list.CollectScene();
    const auto cardAt =
        std::ranges::find_if(list.items, [&](const auto& item) { return &item.graphic->GetNode() == &card; });
    ASSERT_NE(cardAt, list.items.end());
    for (auto item = list.items.begin(); item != list.items.end(); ++item) {
      if (!item->graphic->GetNode().IsInside(gift->GetNode()) || item->alpha * item->graphic->GetColor().a <= 0)
        continue;
      const engine::Rect bounds = engine::WorldBoundsOf(item->graphic->GetNode());
      EXPECT_TRUE(!item->clip || item->clip->Encloses(bounds))
          << item->graphic->GetNode().Name() << " at " << t << " s";
      EXPECT_GT(item - list.items.begin(), cardAt - list.items.begin()) << "over the card, at " << t << " s";
      ++framesDrawn;
    }
    highest = std::max(highest, gift->GetNode().WorldPosition().y);
    RunFrames(1);
  }
  EXPECT_GT(framesDrawn, 80) << "both parts, through the whole flight";
  EXPECT_NEAR(gift->GetNode().WorldPosition().x, target.x, 1);
  EXPECT_GT(highest, target.y) << "the box rose into the square";
}

TEST_F(PreparationScreen, TheLastRewardEndsInTheFinishPopupAndTheCompletedSquare) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(Event()->SegmentBalance()->LevelsCount());
  ASSERT_EQ(Event()->State(), PreparationEventState::Completed);

  OpenScreenAgain();
  // While the last gift waits in the strip, the square keeps its own name; the presentation then names it finished.
  const base::Ref<engine::Node> completedTitle = &Screen()->View().TitleCompleted();
  EXPECT_FALSE(completedTitle->IsActive());
  FinishPresentation();
  EXPECT_TRUE(completedTitle->IsActive());
  EXPECT_TRUE(Windows().IsOpened<events::CommonFinishPopupVc>()) << "the finish popup opens over the screen";
  EXPECT_TRUE(Event()->EventData().NeedSkipFinishPopup());
  Windows().Back();
  RunUntil([] { return IsScreenLive(); });
  RunFrames(2);

  // The completed square: its title, Main in place of Play, the panel faded out, exactly the last level's items.
  EventPreparationScreenView& view = Screen()->View();
  EXPECT_TRUE(Screen()->Strategy()->IsCompletedState());
  EXPECT_TRUE(view.TitleCompleted().IsActive());
  EXPECT_EQ(view.ActionButton().GetNode().GetComponentInChildren<engine::Label>()->Text(), "Main menu");
  EXPECT_EQ(view.LevelsPanel().GetNode().GetComponent<engine::CanvasGroup>()->Alpha(), 0);
  EXPECT_EQ(ShownItems(view), OpenedItems());
  // The evening light tints the square and what stands below it; the lamps and the stalls in front keep their colours.
  const EventPreparationItemsContainer& items = view.ItemsContainer();
  const auto light = items.GetCurrentLighting();
  ASSERT_TRUE(light) << "the finished square is lit";
  std::vector<std::string> tinted;
  std::vector<std::string> untinted;
  for (const auto& item : items.Items()) {
    if (!item->GetNode().IsActive()) continue;
    const bool isTinted = item->Material() && item->Material() == items.CurrentLightingMaterial();
    (isTinted ? tinted : untinted).push_back(item->Settings().Id());
    EXPECT_EQ(isTinted, item->Settings().SortingIndex() < light->SortingIndex()) << item->Settings().Id();
  }
  EXPECT_FALSE(tinted.empty());
  EXPECT_FALSE(untinted.empty());
  EXPECT_FALSE(Windows().IsOpened<events::CommonFinishPopupVc>()) << "once";

  // Back on the menu the event has ended: the popup is not offered again.
  LeaveScreen();
  RunSeconds(2);
  EXPECT_FALSE(Windows().IsOpened<events::CommonFinishPopupVc>());
}

// The last level won, the square is opened from its win screen, by the win screen's Continue or by its widget; it
// presents the last gift and its finish popup, which the player closes by its button. Then the first tap on "Main
// menu" brings the main menu, whether it comes as soon as the square takes input or at a player's pace.
class TheFinishedSquaresMainMenu : public PreparationJourney,
                                   public testing::WithParamInterface<std::tuple<const char*, double>> {};

TEST_P(TheFinishedSquaresMainMenu, TakesTheFirstTap) {
  const auto& [entry, pause] = GetParam();
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinTheLastLevel();
  ASSERT_EQ(ActiveScreen(), "win_screen");
  RunSeconds(2);
  Tap(FindNode(entry));
  RunUntil([] { return TopScreen() == "events_finish_common"; }, 30);
  RunSeconds(1);
  Tap(FindNode("events_finish_popup/panel/button"));
  RunUntil([] { return IsScreenLive(); });
  RunSeconds(pause);

  ASSERT_EQ(TextOf("event_screen/content/body/action/text"), "Main menu");
  Tap(Screen()->View().ActionButton().GetNode());
  RunSeconds(2);
  EXPECT_EQ(TopScreen(), "main_screen");
}

INSTANTIATE_TEST_SUITE_P(, TheFinishedSquaresMainMenu,
                         testing::Combine(testing::Values("buttons/next", "widgets/button"), testing::Values(0.0, 0.6)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == std::string("widgets/button")
                                                  ? "FromTheWidget"
                                                  : "FromContinue") +
                                  (std::get<1>(info.param) > 0 ? "AtAPlayersPace" : "AtOnce");
                         });

TEST_F(PreparationScreen, PastItsFinishTheMenuOffersTheTimeIsUpPopupOnceAndTwoDaysLaterTheEventIsGone) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  const std::uint32_t id = Event()->EventId();
  const auto& services = Event()->Services();
  Skip(static_cast<double>(Event()->EventData().FinishTime() - services.now()) + 60);
  RunUntil([] { return Windows().IsOpened<events::CommonFinishPopupVc>(); }, 30);
  EXPECT_EQ(Event()->State(), PreparationEventState::Finished);
  // The popup opened as the screen's assets went; its picture stays while it is open.
  RunSeconds(3);
  const auto images = FindNode("events_finish_popup").GetComponentsInChildren<engine::Image>();
  const auto art = std::ranges::find_if(images, [](const auto& image) { return image->GetNode().Name() == "art"; });
  ASSERT_NE(art, images.end());
  EXPECT_TRUE((*art)->GetSprite()) << "the clock shows";
  Windows().Back();
  RunSeconds(3);
  EXPECT_FALSE(Windows().IsOpened<events::CommonFinishPopupVc>()) << "once";

  Skip(49 * 3600);
  RunSeconds(3);
  const auto ended = Controller().Processor().GetEvent(id);
  EXPECT_TRUE(!ended || ended->State() == PreparationEventState::Disappeared) << base::EnumName(ended->State());
}

TEST_F(PreparationScreen, AnEventThatEndedWhileTheGameWasClosedSaysItsTimeIsUpAtTheNextLaunch) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  const std::uint32_t id = Event()->EventId();
  const double left = static_cast<double>(Event()->EventData().FinishTime() - Event()->Services().now());
  Kill();
  Skip(left + 3600);
  Boot();
  RunUntil([] { return Windows().IsOpened<events::CommonFinishPopupVc>(); }, 30);
  EXPECT_EQ(Controller().Processor().GetEvent(id)->State(), PreparationEventState::Finished);
  Windows().Back();
  RunSeconds(3);
  EXPECT_FALSE(Windows().IsOpened<events::CommonFinishPopupVc>()) << "once";
  EXPECT_EQ(Controller().Processor().GetEvent(id), nullptr) << "and then it is gone";
  EXPECT_NE(Event(), nullptr) << "the next edition runs";
}

TEST_F(PreparationScreen, PlayStartsAnEventMatchWhoseWinMovesTheSavedLevelOnForGood) {
  BootWithBalance();
  OpenScreen();
  ASSERT_EQ(Event()->CurrentLevelIndex(), 0);
  // The strip comes to the current reward first; the buttons take taps after it.
  RunUntil([this] { return Screen()->View().ActionButton().Interactable(); });
  Tap(Screen()->View().ActionButton().GetNode());
  RunFrames(2);
  EXPECT_TRUE(Controller().Processor().Data().IsPlayButtonPressed());
  AwaitScreen("game_screen", 20);
  WaitForPlayerTurn();
  PlayToEnd();
  RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; }, 60);
  EXPECT_EQ(Event()->CurrentLevelIndex(), 1);

  KillAndRelaunch();
  RunUntil([] { return Event() && Event()->Packages().Data().IsBalanceReady(); }, 60);
  EXPECT_EQ(Event()->CurrentLevelIndex(), 1);
}

TEST_F(PreparationScreen, TheEventsDeepLinkOpensItsScreen) {
  BootWithBalance();
  EXPECT_TRUE(Service<shell::DeeplinkHandler>().ProcessDeeplink("tessaly://preparation"));
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); });
  EXPECT_TRUE(Windows().IsOpened<EventPreparationScreenController>());
}

TEST_F(PreparationScreen, OnATabletTheSidesWidenTheSquareAndARotationLaysItOutAgain) {
  engine::Device::SetProfile(engine::DeviceProfile::Tablet());
  BootWithBalance();
  OpenScreen();
  EventPreparationField& field = Screen()->View().Field();
  EXPECT_TRUE(field.GetNode().Find("left")->IsActive());
  EXPECT_TRUE(field.GetNode().Find("right")->IsActive());
  // The square covers the screen, the sides included: no band of the window shows beside them.
  const float wide = field.CenterRect().Size().x + 2 * field.GetNode().Find("left")->Size().x;
  EXPECT_GE(wide, field.Rect().Size().x);

  const engine::Vec2 portrait = field.CenterRect().Size();
  engine::Device::SetProfile(engine::DeviceProfile::TabletLandscape());
  RunSeconds(1);
  EXPECT_NE(field.CenterRect().Size(), portrait);
  EXPECT_TRUE(IsScreenLive());
}

// On a tablet, after two sound starts, a new version of the resources comes with the tablet's field renamed on its
// first transfer. The check, which asks what the square reads on this device, refuses it, and it is fetched again: at
// the first sound start after it, the event's link opens the square.
TEST_F(PreparationScreen, OnATabletResourcesSpoiledOnOneTransferAreFetchedAgainAndTheLinkOpensTheSquare) {
  // A new start is on a phone unless it is told otherwise.
  const auto relaunchOnATablet = [this] {
    Restart();
    engine::Device::SetProfile(engine::DeviceProfile::Tablet());
    Boot();
  };
  engine::Device::SetProfile(engine::DeviceProfile::Tablet());
  BootWithBalance();
  relaunchOnATablet();
  RunUntil([] { return Event() && Event()->Packages().Data().IsBalanceReady(); }, 60);
  const char* const name = "packages/preparation_resources.bundle";
  const std::optional<base::Bytes> built = Backend().Server().GetSite().ReadServedFile("events", name);
  ASSERT_TRUE(built);
  const base::Bytes copy = Rezipped(*built);
  const base::Path switches = Backend().DataFolder() / "events";
  base::CreateFolders(switches / "packages");
  base::ReplaceFile(switches / "spoiled", RenamedEntry(copy, "EventPreparationFieldTabletSettings.data"));
  base::ReplaceFile(switches / "failures.txt",
                    "/events/cdn/a/" + std::string(name) + " status 200 body-file spoiled times 1\n");
  base::ReplaceFile(switches / name, copy);

  relaunchOnATablet();
  RunUntil([&] { return base::ReadTextFile(switches / "failures.txt").find("spoiled") == std::string::npos; }, 60);
  RunSeconds(60);
  relaunchOnATablet();
  ASSERT_TRUE(core::ScreenUtils::IsTablet());
  RunUntil([] { return Event() && Event()->Packages().AreResourcesAndLevelsLoaded(); }, 60);
  EXPECT_TRUE(Service<shell::DeeplinkHandler>().ProcessDeeplink("tessaly://preparation"));
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); });
  EXPECT_TRUE(Windows().IsOpened<EventPreparationScreenController>());
}

/// The finished square on each device: its pictures fill the screen, and every decoration stands clear of the title,
/// the countdown and the button, whose pills would otherwise cross the fireworks and hide the stalls.
class PreparationFinishedSquare : public PreparationJourney,
                                  public testing::WithParamInterface<engine::DeviceProfile> {};

TEST_P(PreparationFinishedSquare, FillsTheScreenAndStandsClearOfThePillsAndTheButton) {
  engine::Device::SetProfile(GetParam());
  OpenFinishedSquare();
  RunFrames(2);

  EventPreparationScreenView& view = Screen()->View();
  // In the window's own units, points of the screen.
  const auto box = [&view](const engine::Node& node) { return engine::BoundsIn(view.GetNode(), node); };
  ASSERT_TRUE(view.Timer());
  EXPECT_TRUE(view.Timer()->GetNode().IsActiveInHierarchy()) << "the finished square still counts down";
  const std::pair<std::string, engine::Rect> controls[] = {{"title", box(view.TitleCompleted())},
                                                           {"countdown", box(view.Timer()->GetNode())},
                                                           {"button", box(view.ActionButton().GetNode())}};
  int decorations = 0;
  for (const auto& item : view.ItemsContainer().Items()) {
    if (!item->GetNode().IsActiveInHierarchy()) continue;
    ++decorations;
    for (const auto& [control, rect] : controls) {
      EXPECT_FALSE(box(item->GetNode()).Overlaps(rect)) << item->Settings().Id() << " reaches under the " << control;
    }
  }
  EXPECT_EQ(decorations, static_cast<int>(OpenedItems().size()));

  // The centre picture and the sides beside it cover the screen: no band of the window shows at any edge.
  const engine::Rect screen = box(view.GetNode());
  engine::Rect drawn = box(view.Field().CenterRect());
  for (const char* side : {"left", "right"}) {
    const engine::Node& node = *view.Field().GetNode().Find(side);
    if (!node.IsActiveInHierarchy()) continue;
    const engine::Rect rect = box(node);
    drawn = engine::Rect::FromCorners({std::min(drawn.x, rect.x), std::min(drawn.y, rect.y)},
                                      {std::max(drawn.Max().x, rect.Max().x), std::max(drawn.Max().y, rect.Max().y)});
  }
  constexpr float kPixel = 0.5f;
  EXPECT_LE(drawn.x, screen.x + kPixel);
  EXPECT_GE(drawn.Max().x, screen.Max().x - kPixel);
  EXPECT_LE(drawn.y, screen.y + kPixel);
  EXPECT_GE(drawn.Max().y, screen.Max().y - kPixel);
}

INSTANTIATE_TEST_SUITE_P(Devices, PreparationFinishedSquare, testing::ValuesIn(engine::DeviceProfile::All()),
                         [](const testing::TestParamInfo<engine::DeviceProfile>& info) {
                           std::string name = info.param.name;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

TEST_F(PreparationScreen, TheVipBenefitsShowOnlyForARunningEventWithoutVip) {
  BootWithBalance();
  const auto make = [] {
    engine::Node& node = test::InstantiateJson(R"({"components": [{"EventPreparationVipBenefitsContent":
        {"benefits": ["row"]}}], "children": [{"name": "row", "components": [{"EventPreparationVipBenefit":
          {"type": 1, "description": "text"}}], "children": [{"name": "text", "components": ["Label"]}]}]})",
                                               FindNode("main_menu"));
    return node.GetComponent<EventPreparationVipBenefitsContent>();
  };
  const auto data = [](std::vector<EventPreparationVipBenefitData> benefits) {
    return std::any(EventPreparationVipBenefitsContentData{&Controller(), Event()->EventId(), std::move(benefits),
                                                           "g_startscreen"});
  };
  const auto shown = make();
  shown->OnInit(data({{1, nullptr, "Three more days"}, {2, nullptr, "Not listed"}}));
  ASSERT_TRUE(shown->IsInitialized());
  shown->ShowLogic();
  EXPECT_EQ(shown->GetNode().Find("row/text")->GetComponent<engine::Label>()->Text(), "Three more days");

  const auto empty = make();
  empty->OnInit(data({}));
  EXPECT_FALSE(empty->IsInitialized());
  Event()->EventData().SetFlag(PreparationEventFlags::IsVip, true);
  const auto vip = make();
  vip->OnInit(data({{1, nullptr, "Three more days"}}));
  EXPECT_FALSE(vip->IsInitialized()) << "an event in VIP mode has them already";
}

TEST_F(PreparationScreen, EachWinCountsOnceAndTheFirstGiftIsPresentedAsTheOthersAre) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  const int firstGift = RewardLevel(0);
  for (int win = 1; win <= firstGift + 1; ++win) {
    WinEventLevel();
    // What else a third win brings: the rating prompt, the tournament's calibration.
    for (int popup = 0; popup < 4 && ActiveScreen() != "win_screen"; ++popup) {
      Windows().Back();
      RunSeconds(1);
    }
    ASSERT_EQ(ActiveScreen(), "win_screen");
    ASSERT_EQ(Event()->CurrentLevelIndex(), win) << "one level a win";
    const auto widget = FindNode("widgets").GetComponentInChildren<EventPreparationWidget>();
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->Progress().isNewAwards, win == firstGift + 1) << win;
    EXPECT_EQ(TextOf("content/body/page/scroll/content/summary/block/level"), base::Format("Level {0}", win));
  }
  // The widget's button opens the square, which presents the gift: its flight, then its decorations.
  RunSeconds(2);
  Tap(FindNode("widgets/button"));
  RunUntil([] { return IsScreenLive(); }, 20);
  ASSERT_NE(Presentation(), nullptr);
  EXPECT_TRUE(Presentation()->Animation().IsActive());
  EXPECT_TRUE(Presentation()->GiftBoxAnimation());
  FinishPresentation();
  EXPECT_EQ(Event()->LastAwardedLevelIndex(), firstGift);
  EXPECT_EQ(ShownItems(Screen()->View()), OpenedItems());
}

/// A player's run on the square: from the menu's banner to its Play, through whole matches and the win screen, and on
/// by the win screen's button, which starts the next level, or back to the square by its widget's or a new launch,
/// until the first gift and one level past it are won. Every win moves the strip and the mode's count of won levels by
/// one.
class PreparationRun : public PreparationJourney {
 protected:
  enum class Back { ByButton, ByWidget, ByRelaunch };

  void OpenFromTheBanner() {
    AwaitBanner();
    BringBannerIntoView();
    Tap(*Banner()->PlayButton());
    RunUntil([] { return IsTutorialLive() || IsScreenLive(); }, 20);
    if (IsTutorialLive()) CloseTutorial();
  }

  void WinPastTheFirstGift(Back back = Back::ByButton) {
    OpenFromTheBanner();
    const int firstGift = RewardLevel(0);
    const int modeWinsBefore = Service<game::GameProfileManager>().GetLevelsCompleted(game::GameMode::EventsCoreBase);
    int wins = 0;
    bool startedFromTheWinScreen = false;
    for (int match = 0; match < 8 && wins <= firstGift + 1; ++match) {
      if (!std::exchange(startedFromTheWinScreen, false)) {
        RunUntil([] { return IsScreenLive() && Screen()->View().ActionButton().Interactable(); }, 30);
        Tap(Screen()->View().ActionButton().GetNode());
      }
      AwaitScreen("game_screen", 20);
      WaitForPlayerTurn();
      PlayToEnd();
      RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; }, 60);
      // What else a win may bring first: the rating prompt, the tournament's calibration.
      for (int popup = 0; popup < 4 && ActiveScreen() != "win_screen" && ActiveScreen() != "lose_screen" &&
                          ActiveScreen() != "tie_screen";
           ++popup) {
        Windows().Back();
        RunSeconds(1);
      }
      if (ActiveScreen() == "win_screen") {
        ++wins;
        SCOPED_TRACE(base::Format("win {0}", wins));
        EXPECT_EQ(Event()->CurrentLevelIndex(), wins) << "the strip moves one level a win";
        EXPECT_EQ(Service<game::GameProfileManager>().GetLevelsCompleted(game::GameMode::EventsCoreBase),
                  modeWinsBefore + wins);
        EXPECT_EQ(TextOf("content/body/page/scroll/content/summary/block/level"), base::Format("Level {0}", wins))
            << "numbered in the square's own chain";
        const auto widget = FindNode("widgets").GetComponentInChildren<EventPreparationWidget>();
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->Progress().isNewAwards, wins == firstGift + 1) << "a new gift at the gift's level alone";
      }
      RunSeconds(2);
      if (back == Back::ByWidget && ActiveScreen() == "win_screen") {
        Tap(FindNode("widgets/button"));
        RunUntil([] { return IsScreenLive(); }, 20);
      } else if (back == Back::ByRelaunch && wins <= firstGift) {
        Relaunch();
        AwaitScreen("main_screen");
        OpenFromTheBanner();
      } else {
        // The button names the next level and starts it; the square shows the gift when it is next opened.
        Tap(FindNode("buttons/next"));
        startedFromTheWinScreen = true;
        continue;
      }
      if (wins == firstGift + 1) {
        // The square presents the gift: its flight, then its decorations.
        RunUntil([] { return Screen() && Presentation(); }, 20);
        EXPECT_TRUE(Presentation()->GiftBoxAnimation());
        FinishPresentation();
        EXPECT_EQ(Event()->LastAwardedLevelIndex(), firstGift);
        EXPECT_EQ(ShownItems(Screen()->View()), OpenedItems());
      }
    }
    EXPECT_EQ(wins, firstGift + 2);
  }
};

TEST_F(PreparationRun, EachWinCountsOnceWhenTheSquareIsOpenedFromTheWinScreensWidget) {
  BootWithBalance();
  WinPastTheFirstGift(Back::ByWidget);
}

TEST_F(PreparationRun, EachWinCountsOnceWhenTheGameIsClosedOnTheWinScreen) {
  BootWithBalance();
  WinPastTheFirstGift(Back::ByRelaunch);
}

TEST_F(PreparationRun, AfterTheGuidedFirstMatchEachWinCountsOnce) {
  Boot();
  TutorialTest::WaitForHand();
  TutorialTest::FollowHand(2 * (4 + 1));  // Two words of four letters, each with its Submit.
  PlayToEnd();
  AwaitScreen("win_screen", 20);
  TapAndAwait("buttons/main", "main_screen");
  RunUntil([] { return Event() && Event()->Packages().Data().IsBalanceReady(); }, 60);
  WinPastTheFirstGift();
}

}  // namespace
}  // namespace tessaly::test
