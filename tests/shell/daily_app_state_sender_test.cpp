/*
 * Checks how the daily challenge's sender turns a date into a request to start a level, and how it
 * tells its subscribers to close the daily screens. A recording controller takes the place of the
 * real game, so the tests call the sender and then read the list of starts or a count of
 * CloseDailyUI events.
 */
#include <gmock/gmock.h>

#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "game_screen/popups/popup_host.h"
#include "shell/features/daily_challenge/daily_challenge_app_state_sender.h"
#include "shell/modes/game_data.h"
#include "support/platform/platform_test.h"

namespace tessaly::shell {
namespace {

using base::DateTime;
using daily_challenge::PlayClickSource;
using testing::ElementsAre;

struct Starts final : game_screen::IGameModeController {
  std::vector<std::string> calls;
  void RequestGameStart(std::shared_ptr<game_screen::IGameData> gameData, bool clearData) override {
    const auto* daily = dynamic_cast<DailyChallengeGameData*>(gameData.get());
    // An entry reads as title and flag, as in "Dc level 30.5.2024 new"; game data of another type
    // is written as "?".
    calls.push_back((daily ? daily->LevelTitle : "?") + (clearData ? " new" : " kept"));
  }
};

class DailyAppStateSender : public test::PlatformTest {
 public:
  void SetUp() override {
    StartServices();
    DailyAppStateServices services;
    // The sender and the fixture share this controller, so the calls can be read from starts
    // afterwards.
    services.GameModeController = starts;
    services.DataProvider =
        std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
    sender = std::make_shared<DailyChallengeAppStateSender>(services);
  }

  std::shared_ptr<Starts> starts = std::make_shared<Starts>();
  std::shared_ptr<DailyChallengeAppStateSender> sender;
};

TEST_F(DailyAppStateSender, ADayWithoutATitleFallsBackToItsOwn) {
  EXPECT_EQ(DailyChallengeAppStateSender::LevelTitle(DateTime(2024, 3, 7), "Harbour Fog"), "Harbour Fog");
  EXPECT_EQ(DailyChallengeAppStateSender::LevelTitle(DateTime(2024, 3, 7), std::nullopt), "Dc level 7.3.2024");
  // An empty title counts as none, and the date is written day first with no leading zeros.
  EXPECT_EQ(DailyChallengeAppStateSender::LevelTitle(DateTime(2024, 3, 7), ""), "Dc level 7.3.2024");
}

TEST_F(DailyAppStateSender, AnotherDayStartsANewMatchAndTheSameDayContinues) {
  int closes = 0;
  sender->CloseDailyUI.Subscribe([&] { ++closes; });
  sender->RequestLevelStart(DateTime(2024, 5, 30), 0.3f, PlayClickSource::calendar, false);
  // Asking for the date already current passes clearData as false, so the match is kept although
  // the click source differs; the first request and a changed date pass true.
  sender->RequestLevelStart(DateTime(2024, 5, 30), 0.3f, PlayClickSource::lose_screen, false);
  sender->RequestLevelStart(DateTime(2024, 5, 31), 0, PlayClickSource::banner, false);
  EXPECT_THAT(starts->calls,
              ElementsAre("Dc level 30.5.2024 new", "Dc level 30.5.2024 kept", "Dc level 31.5.2024 new"));
  EXPECT_EQ(sender->CurrentDate(), DateTime(2024, 5, 31));
  EXPECT_EQ(sender->PlayClickSource(), PlayClickSource::banner);
  // The repeated day raises the event too.
  EXPECT_EQ(closes, 3);
}

TEST_F(DailyAppStateSender, OnlyTheMainAndStatisticTabsCloseTheModule) {
  int closes = 0;
  sender->CloseDailyUI.Subscribe([&] { ++closes; });
  sender->OnTabBarClick(ui::TabBarButtonType::DailyChallenge);
  sender->OnTabBarClick(ui::TabBarButtonType::Empty);
  EXPECT_EQ(closes, 0);
  EXPECT_THAT(sender->GetTabBarButtons(),
              ElementsAre(ui::TabBarButtonType::Main, ui::TabBarButtonType::DailyChallenge));
}

}  // namespace
}  // namespace tessaly::shell
