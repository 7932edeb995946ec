/*
 * Drives the game mode controller through level starts, results and returns to the menu, and
 * checks what each mode's strategy tells its feature and which screen opens. For the daily and
 * event modes a fake facade stands behind the real strategy and records calls as short strings,
 * which the tests compare in order. The live-ops tests run the shipped feature and listen to its
 * signals or read its win screen. Progress and time come from the stored match, which the tests
 * set by hand, so whether a value is set before or after a result is reported matters.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/json.h"
#include "engine/text/label.h"
#include "events/processing/public_api/event_play_records.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "shell/features/dummy_facades.h"
#include "shell/features/live_ops/live_ops_facade.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/modes/strategies/daily_challenge_game_mode_strategy.h"
#include "shell/modes/strategies/events_core_game_mode_strategy.h"
#include "shell/modes/strategies/live_ops_game_mode_strategy.h"
#include "shell/scenes/scene_helper.h"
#include "support/app/app_test.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"

namespace tessaly::shell {
namespace {

using namespace test;
using base::DateTime;
using daily_challenge::ShowCalendarPlacement;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what its mode's strategy tells it.
class Recorder {
 public:
  // Empties the record as it hands it over, so each check sees just the calls made since the one
  // before. The first check of a test therefore also holds the start of the level, unless the
  // record was emptied earlier.
  std::vector<std::string> Take() { return std::exchange(_calls, {}); }

 protected:
  void Note(std::string call) { _calls.push_back(std::move(call)); }

 private:
  std::vector<std::string> _calls;
};

// One object plays the facade, the level sender and the screens, so their calls land in a single
// record and the order between them can be checked.
struct FakeDaily final : DummyDailyChallengeFacade, IDailyLevelSender, IDailyChallengeScreens, Recorder {
  Source source = Source::calendar;
  ShowCalendarPlacement placement = ShowCalendarPlacement::start_screen;
  bool usesImages = false;
  DailyResultScreen shown;
  // Held back until the test calls it, which makes the wait for the day's picture visible.
  std::function<void(base::Ref<engine::Sprite>)> deliverPreview;
  // Set by `Play`, since the facade has to hand out shared pointers to itself. It is weak because
  // an owning pointer would keep the object alive for ever; before it is set, the sender and the
  // screens are null.
  std::weak_ptr<FakeDaily> self;

  std::shared_ptr<IDailyLevelSender> DailyChallengeAppStateSender() const override { return self.lock(); }
  std::shared_ptr<IDailyChallengeScreens> Screens() const override { return self.lock(); }
  using DummyDailyChallengeFacade::OpenCalendar;
  // The two overloads leave different notes, so a test can tell a plain opening ("calendar ...")
  // from one given the star corners ("star ...").
  void OpenCalendar(ShowCalendarPlacement at) override { Note("calendar " + base::EnumName(at)); }
  void OpenCalendar(const StarCorners&, ShowCalendarPlacement at) override { Note("star " + base::EnumName(at)); }

  DateTime CurrentDate() const override { return {2026, 3, 7}; }
  Source PlayClickSource() const override { return source; }
  void RequestLevelStart(DateTime, float, Source from, bool) override { Note("request " + base::EnumName(from)); }
  void OnLevelStarted(DateTime, float, Source from) override { Note("started " + base::EnumName(from)); }
  void OnLevelProgressChanged(DateTime, float) override { Note("progress"); }
  void OnLevelCompleted(DateTime, float) override { Note("completed"); }
  void OnLevelFailed(DateTime, float) override { Note("failed"); }

  ShowCalendarPlacement ActualPlacement() const override { return placement; }
  bool UseCustomImageForDays() const override { return usesImages; }
  // Opens nothing by itself: the strategy is expected to open the image screen from the callback.
  void GetWinScreenLevelPreview(DateTime, std::function<void(base::Ref<engine::Sprite>)> done) override {
    deliverPreview = done;
  }
  void OpenWinScreen(ui::IWindowsManager&, DailyResultScreen screen) override { Show("win", screen); }
  void OpenImageWinScreen(ui::IWindowsManager&, DailyResultScreen screen) override { Show("image", screen); }
  void OpenLoseScreen(ui::IWindowsManager&, DailyResultScreen screen) override { Show("lose", screen); }

  // Keeps the screen's data as well as its name, so that a test can press the buttons through the
  // stored callbacks and read the progress that was passed.
  void Show(std::string name, DailyResultScreen screen) {
    Note(std::move(name));
    shown = std::move(screen);
  }
};

struct FakeEvents final : DummyEventsCoreFacade, IEventsLevelSender, Recorder {
  using Request = const EventPlayRequestPtr&;
  // False stands for an event that has ended: the request for its screen is still noted, but
  // refused.
  bool hasScreen = true;
  std::weak_ptr<FakeEvents> self;

  std::shared_ptr<IEventsLevelSender> AppStateSender() const override { return self.lock(); }
  bool OpenEventScreen(Request, std::string_view placement) override {
    Note("screen " + std::string(placement));
    return hasScreen;
  }
  // These three stay silent, so the record holds only what concerns the event's own level.
  void AnyLevelStarted(GameMode) override {}
  void AnyLevelCompleted(GameMode) override {}
  void AnyLevelLose(GameMode) override {}
  void EventLevelStarted(Request) override { Note("started"); }
  void EventLevelCompleted(Request, int seconds) override { Note(base::Format("completed {0}", seconds)); }
  void EventLevelLose(Request, int) override { Note("lost"); }
  void EventsLevelProgressChanged(Request, float) override { Note("progress"); }
};

template <class Strategy, class Facade>
struct ProviderOver final : GameModeProviderBase {
  // Every strategy made here shares this one facade, so the calls of a later strategy join the
  // same record as those of an earlier one.
  std::shared_ptr<Facade> facade = std::make_shared<Facade>();
  std::shared_ptr<BaseGameModeStrategy> ProvideMode() const override { return std::make_shared<Strategy>(facade); }
};

class FeatureModes : public AppTest {
 public:
  static GameModeController& Modes() { return Service<GameModeController>(); }
  static game::MatchProfileManager& Stored() { return Service<game::MatchProfileManager>(); }

  /// Plugs the feature in and starts a level of it.
  template <class Strategy, class Facade>
  Facade& Play(GameDataPtr request) {
    // The returned reference owns nothing. The callback below captures the provider by value, and
    // with it the facade, so that they outlast this method.
    const auto provider = std::make_shared<ProviderOver<Strategy, Facade>>();
    provider->facade->self = provider->facade;
    // As soon as the modes exist, before any real feature registers its own, since the first one stays.
    Launch();
    core::ProjectContext::AddDelegateCallback<GameModeController>(
        [mode = request->GameMode, provider](const std::shared_ptr<GameModeController>& modes) {
          modes->RegisterGameModeProvider(mode, provider);
        },
        /*onlyBind=*/true);
    AwaitMenuAt(2);
    // The request is kept in `level` because later reports and screens must be given the same game
    // data that started the match.
    Modes().RequestGameStart(level = std::move(request), /*clearData=*/false);
    AwaitScreen("game_screen");
    return *provider->facade;
  }

  FakeDaily& PlayDaily() {
    return Play<DailyChallengeGameModeStrategy, FakeDaily>(
        std::make_shared<DailyChallengeGameData>("7 March", GameMode::DailyChallenge));
  }

  // The controller hears of the click before the scene changes; the half second lets the menu load
  // and the mode choose what to open there: its own screen or the main menu.
  void LeaveToMenu() {
    Modes().OnGameScreenBackClick(level);
    SceneHelper::LoadScene(ProjectScenes::Menu);
    RunSeconds(0.5);
  }

  // The game data of the level last started through `Play` or by a test itself.
  GameDataPtr level;
};

TEST_F(FeatureModes, ADailyWinIsCountedForItsModeAloneAndEndsOnTheFeaturesScreen) {
  FakeDaily& daily = PlayDaily();
  EXPECT_EQ(Modes().GetLevelTitle(), "7 March");
  EXPECT_FALSE(Stored().HasDefaultProgress());

  Stored().SetProgress(1);
  Modes().OnLevelCompleted(level);
  // The finished match is gone by the time the screen opens; the screen still gets the win's progress.
  Stored().SetProgress(0);
  Modes().OpenWinScreen(Windows(), level, {5, 3, 1});
  daily.shown.OnCalendar({});
  // The start comes from `PlayDaily`, the completion from the report, the progress and the win
  // from opening the screen, and the star from the calendar button pressed through the stored
  // screen.
  EXPECT_THAT(daily.Take(), ElementsAre("started calendar", "completed", "progress", "win", "star win_screen"));
  EXPECT_TRUE(daily.shown.NeedParticles && daily.shown.NeedHideAnimation);
  EXPECT_EQ(daily.shown.Progress, 1);
  EXPECT_EQ(Service<game::GameProfileManager>().GetLevelsCompleted(GameMode::DailyChallenge), 1);
  // The daily win raises the count of its own mode, while the ladder stays at its first level.
  EXPECT_EQ(Service<game::GameProfileManager>().DefaultModeLevelId(), 1);

  // With images in use, opening the win screen only reports progress; the screen waits for the
  // preview. A null picture still opens it, so a preview that could not be had does not leave the
  // player without a result.
  daily.usesImages = true;
  Modes().OpenWinScreen(Windows(), level, {5, 3, 1});
  EXPECT_THAT(daily.Take(), ElementsAre("progress"));
  daily.deliverPreview(nullptr);
  EXPECT_THAT(daily.Take(), ElementsAre("image"));
}

TEST_F(FeatureModes, ADailyLossOffersARestartAndATieUsesTheShellsScreen) {
  FakeDaily& daily = PlayDaily();
  Stored().SetProgress(0.4f);
  Modes().OnLevelFailed(level);
  // Cleared before the screen opens, so the 0.4 checked below can only be the progress kept from
  // the moment of the loss.
  Stored().SetProgress(0);
  Modes().OpenLooseScreen(Windows(), level, {3, 5, 1});
  daily.shown.OnRestart();
  EXPECT_THAT(daily.Take(), ElementsAre("started calendar", "failed", "progress", "lose", "request lose_screen"));
  EXPECT_FLOAT_EQ(daily.shown.Progress, 0.4f);

  Modes().OpenTieScreen(Windows(), level, {4, 4, 1});
  AwaitScreen("tie_screen");
}

TEST_F(FeatureModes, ADailyTieOffersTheDayAgainAndItsMainMenuOpensTheMainMenuNotTheCalendar) {
  FakeDaily& daily = PlayDaily();
  // A tie is reported as a failed level, and only the screen differs. That is also why the replay
  // below is requested with the lose screen as its source.
  Modes().OnLevelFailed(level);
  Modes().OpenTieScreen(Windows(), level, {4, 4, 1});
  AwaitScreen("tie_screen");
  // Drops the calls of the start and the failure, so the next check sees the button's effect
  // alone.
  daily.Take();
  Tap(FindNode("buttons/next"));
  EXPECT_THAT(daily.Take(), ElementsAre("request lose_screen"));
  RunSeconds(1);
  // The fake only notes the request and starts no level, so the tie screen is still there for its
  // other button.
  Tap(FindNode("buttons/main"));
  RunSeconds(2);
  EXPECT_EQ(TopScreen(), "main_screen");
  EXPECT_THAT(daily.Take(), IsEmpty()) << "the calendar stays shut";
}

TEST_F(FeatureModes, LeavingADailyLevelLeadsBackToWhereItWasStarted) {
  FakeDaily& daily = PlayDaily();
  daily.placement = ShowCalendarPlacement::win_screen;
  LeaveToMenu();
  EXPECT_THAT(daily.Take(), ElementsAre("started calendar", "progress", "calendar game_screen"));
  // The fake calendar has no window, so no active screen means that the main menu did not open in
  // its place.
  EXPECT_EQ(ActiveScreen(), "");

  daily.placement = ShowCalendarPlacement::start_screen;
  Modes().OpenMainScreen(Windows());
  EXPECT_THAT(daily.Take(), ElementsAre("calendar start_screen"));

  // Started from the banner, the level has no calendar to go back to, so leaving it reports
  // progress and ends on the main menu.
  daily.source = FakeDaily::Source::banner;
  LeaveToMenu();
  EXPECT_THAT(daily.Take(), ElementsAre("progress"));
  EXPECT_EQ(ActiveScreen(), "main_screen");
}

/// The shipped live-ops feature, as its module hears the game.
struct LiveOpsEar final : Recorder {
  explicit LiveOpsEar(liveops::ILiveOpsAppStateSender& sender) {
    // Notes the order of the signals with the level's id or its whole seconds, and leaves out the
    // other values.
    sender.LiveOpsLevelStarted.Subscribe([this](const std::string& id, int) { Note("started " + id); });
    sender.LiveOpsLevelComplete.Subscribe(
        [this](const std::string&, float, int time, const auto&, int) { Note(base::Format("completed {0}", time)); });
    sender.LiveOpsLevelProgressChanged.Subscribe([this](const std::string&, float) { Note("progress"); });
    sender.NotLiveOpsLevelComplete.Subscribe([this] { Note("other level"); });
  }
};

TEST_F(FeatureModes, ALiveOpsLevelReportsToItsEventAndOtherLevelsCountForIt) {
  BootToMenu();
  // The cast fails for any other facade, such as a dummy one, and the assertion then stops the
  // test before the controller is used.
  const auto facade = std::dynamic_pointer_cast<LiveOpsFacade>(core::ProjectContext::GetInstance<ILiveOpsFacade>());
  ASSERT_TRUE(facade && facade->Controller());
  // Subscribed before the level is requested, or its start would go unheard.
  LiveOpsEar liveOps(*facade->Controller()->AppStateSender());
  // A level of the event's sequence: the screens read no other of its level pack.
  Modes().RequestGameStart(level = std::make_shared<LiveOpsGameData>("m04", GameMode::LiveOps), /*clearData=*/false);
  AwaitScreen("game_screen");
  EXPECT_EQ(Modes().GetLevelTitle(), "m04");
  EXPECT_EQ(Modes().GetWinScreenConfig({}, {}).ButtonsConfig.at(0).LocalizationKey, "win_screen_continue");
  Stored().SetTime1S(42);
  Modes().OnLevelCompleted(level);
  LeaveToMenu();
  EXPECT_THAT(liveOps.Take(), ElementsAre("started m04", "completed 42", "progress"));

  // Counted once the mode's counters hold the level.
  Modes().OnLevelCompleted(std::make_shared<DefaultGameData>(GameStartSource::None));
  EXPECT_THAT(liveOps.Take(), ElementsAre("other level"));
}

TEST_F(FeatureModes, AnEventThatHasEndedIsAskedForItsScreenOnlyOnce) {
  // The fake framework has no levels package, so the level plays the ladder's board.
  const EventPlayRequestPtr request = std::make_shared<events::EventPlayRequest>();
  // The shipped framework would register the mode first; switched off, it leaves the mode to the fake.
  Options.plugins.remoteConfig = base::ParseJson(R"({"events_core_enabled": 0})");
  auto& events = Play<EventsCoreGameModeStrategy, FakeEvents>(
      std::make_shared<EventsCoreGameData>(GameMode::EventsCoreBase, request));
  // The seconds are cut, not rounded: 9.9 is reported below as 9.
  Stored().SetTime1S(9.9f);
  Modes().OnLevelCompleted(level);
  // The event adds up its won levels: it hears of one once the result is on the disk.
  EXPECT_THAT(events.Take(), ElementsAre("progress", "started"));
  // Making the report tells the event nothing; only running it does. The caller can so hold it
  // until the result is stored.
  const base::Action report = Modes().WinStoredReport(level);
  EXPECT_THAT(events.Take(), IsEmpty());
  // Told later, as after a retry, it tells of the level as it ended.
  Stored().SetTime1S(30);
  // The stored time is 30 by now, yet the report says 9: the time was taken before the change, not
  // when the report runs.
  report();
  EXPECT_THAT(events.Take(), ElementsAre("progress", "completed 9"));

  // From here the event refuses its screen. Leaving the level asks for it once and falls back to
  // the main menu; opening the main screen again must not repeat the question.
  events.hasScreen = false;
  LeaveToMenu();
  EXPECT_THAT(events.Take(), ElementsAre("progress", "screen win_screen"));
  EXPECT_EQ(ActiveScreen(), "main_screen");
  Modes().OpenMainScreen(Windows());
  EXPECT_THAT(events.Take(), IsEmpty());
}

/// What the win screen's first button says after a won feature level: the next level while one is left, and no level
/// after the feature's last.
struct NextButtonCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores.
  const char* name;
  std::uint32_t levelNum;
  // Zero means that the number of levels is not known; there is then no last level, and a next one
  // is always named.
  std::uint32_t levelsCount;
  // When set, the level's number gives it no place in the event, so the button names no next
  // level.
  bool isAnyLevel;
  const char* text;
  // Null when the button must show no subtitle at all.
  const char* subtitle;
};

class FeatureWinScreens : public FeatureModes, public testing::WithParamInterface<NextButtonCase> {
 public:
  static std::string NextButtonText() { return FindComponent<engine::Label>("buttons/next/text").Text(); }
  static std::optional<std::string> NextButtonSubtitle() {
    // A hidden label may still hold text, so its visibility decides, and the result tells "no
    // subtitle" from an empty one.
    if (!IsShown("buttons/next/subtitle")) return std::nullopt;
    return FindComponent<engine::Label>("buttons/next/subtitle").Text();
  }
};

TEST_P(FeatureWinScreens, NameTheNextLevelOnlyWhileTheEventHasOne) {
  auto request = std::make_shared<events::EventPlayRequest>();
  request->LevelNum = GetParam().levelNum;
  request->LevelsCount = GetParam().levelsCount;
  request->SetUseAnyLevel(GetParam().isAnyLevel);
  // Has to come before `Play`, which launches the app.
  Options.plugins.remoteConfig = base::ParseJson(R"({"events_core_enabled": 0})");
  Play<EventsCoreGameModeStrategy, FakeEvents>(std::make_shared<EventsCoreGameData>(GameMode::EventsCoreBase, request));
  Modes().OnLevelCompleted(level);
  // Runs the report at once, as if the result had just been stored, so the event has heard of the
  // win before the screen opens.
  Modes().WinStoredReport(level)();
  Modes().OpenWinScreen(Windows(), level, {5, 3, static_cast<int>(GetParam().levelNum)});
  AwaitScreen("win_screen");
  EXPECT_EQ(NextButtonText(), GetParam().text);
  const std::optional<std::string> subtitle = NextButtonSubtitle();
  // A null pointer cannot be compared with a string, so the missing subtitle is checked on its
  // own.
  if (GetParam().subtitle) {
    EXPECT_EQ(subtitle, GetParam().subtitle);
  } else {
    EXPECT_EQ(subtitle, std::nullopt);
  }
}

// The subtitle is the won level plus one: level 1 of 12 gives "Level 2" and level 11 gives "Level
// 12". Level 12 of 12 has nothing after it and gets "Continue", while level 3 with a count of 0
// still gives "Level 4".
INSTANTIATE_TEST_SUITE_P(EventLevels, FeatureWinScreens,
                         testing::Values(NextButtonCase{"First", 1, 12, false, "Next level", "Level 2"},
                                         NextButtonCase{"OneBeforeTheLast", 11, 12, false, "Next level", "Level 12"},
                                         NextButtonCase{"Last", 12, 12, false, "Continue", nullptr},
                                         NextButtonCase{"Uncounted", 3, 0, false, "Next level", "Level 4"},
                                         NextButtonCase{"AnyLevelHasNoPlaceInTheEvent", 12, 12, true, "Continue",
                                                        nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeatureModes, TheWinOfTheMapsLastLevelNamesNoNextLevel) {
  BootToMenu();
  const auto facade = std::dynamic_pointer_cast<LiveOpsFacade>(core::ProjectContext::GetInstance<ILiveOpsFacade>());
  ASSERT_TRUE(facade && facade->Controller());
  // The event arrives some time after the menu does, and its levels are read only once it can show
  // its full screen.
  RunUntil(
      [&] { return facade->Controller()->CurrentEvent() && facade->Controller()->CurrentEvent()->CanShowFullUi(); });
  const auto* levels = facade->Controller()->GetAllLevels();
  // More than two, so that besides the two levels played here there is at least one to complete
  // beforehand.
  ASSERT_TRUE(levels && levels->size() > 2);
  const std::string last = levels->back().LevelId;
  const std::string oneBefore = (*levels)[levels->size() - 2].LevelId;
  // Walks a copy of the list, so that completing a level cannot disturb the loop. All but the last
  // two levels are completed, which leaves one more to play after the first win and none after the
  // second.
  for (const liveops::LiveOpsLevel& each : std::vector(*levels)) {
    if (each.LevelId != last && each.LevelId != oneBefore)
      facade->Controller()->CurrentEvent()->SetLevelComplete(each.LevelId);
  }
  // Plays one level to its win screen. `number` counts from 1, unlike an index into the list.
  const auto wins = [&](const std::string& id, int number) {
    Modes().RequestGameStart(level = std::make_shared<LiveOpsGameData>(id, GameMode::LiveOps), /*clearData=*/false);
    AwaitScreen("game_screen");
    Stored().SetProgress(1);
    Modes().OnLevelCompleted(level);
    Modes().OpenWinScreen(Windows(), level, {5, 3, number});
    AwaitScreen("win_screen");
  };
  // With N levels this one is number N - 1, so the button has to name level N.
  wins(oneBefore, static_cast<int>(levels->size()) - 1);
  EXPECT_EQ(FeatureWinScreens::NextButtonText(), "Next level");
  EXPECT_EQ(FeatureWinScreens::NextButtonSubtitle(), base::Format("Level {0}", levels->size()));
  // Started straight from the win screen before it. Its win leaves no level open, so both the
  // "next" text and the subtitle must go.
  wins(last, static_cast<int>(levels->size()));
  EXPECT_EQ(FeatureWinScreens::NextButtonText(), "Continue");
  EXPECT_EQ(FeatureWinScreens::NextButtonSubtitle(), std::nullopt);
}

}  // namespace

}  // namespace tessaly::shell
