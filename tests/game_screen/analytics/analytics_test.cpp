/*
 * Compares the analytics events of a match with the exact JSON expected, including the order of
 * the fields. Events are sent through the managers under test and read back from the recorded log,
 * the newest being the last one. The data comes partly from played turns and partly from records
 * filled by hand, which makes it possible to tell which stored value ends up in which field.
 */
#include "game/match/match.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/analytics/game_handled_exception.h"
#include "support/game/game_test.h"
#include "support/game/match_driver.h"
#include "support/platform/analytics_events.h"

namespace tessaly::game_screen {
namespace {

class GameEvents : public test::GameTest {
 public:
  static game::MatchProfileData& Record() { return *Service<game::MatchProfileManager>().MatchProfileData(); }
  static std::string LastJson() { return test::AnalyticsEvents().back().json; }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& event : test::AnalyticsEvents()) names.push_back(event.name);
    return names;
  }

  AnalyticsManager analytics;
};

TEST_F(GameEvents, AMoveCarriesTheStandingBeforeItAndWhatItChanges) {
  // The old rules, under which the other side loses points.
  Launch("1.1.9");
  test::StoreNewMatch("thompandlescurbgewayfiksl,,,20,0,0", game::GameConstants::Player2Id);
  const auto match = test::OpenMatch();
  const auto play = [&](std::initializer_list<int> places) {
    const game::Tiles tiles = test::TilesAt(*match, places);
    // Sent before the turn is played, because the event describes the board and scores as they
    // stood before the move, together with the changes it will cause.
    analytics.GameAnalytics().SendGameMove({AnswerAnalyticsData(*match, tiles, /*draggedCount=*/1), 7, Record()});
    test::PlayTurn(*match, tiles);
  };
  play({1, 5, 6, 7});
  play({13, 2, 8, 24});
  play({0, 1, 9});
  const test::AnalyticsEvent byBot = test::AnalyticsEvents().back();
  // A bot neither drags nor taps, so both counts are 0 although the helper passes one dragged
  // letter.
  EXPECT_EQ(byBot["whose_move"] + byBot["letters_drag"] + byBot["letters_tap"], "bot00");

  // After "hand", "roll" and "the" the bot has 7 points, as its h is protected twice, and the user
  // has 4. "thorn" takes one level each from the bot's t, h and n, which is -3, and adds one each
  // to the user's o and r, which is +2. Light counts are tiles at level 1 before the move: t and n
  // for red, o and r for blue; h is the one full red. One letter was dragged, so four were tapped.
  play({0, 1, 2, 13, 6});
  EXPECT_EQ(LastJson(),
            R"({"level_num":7,"locked_cells":0,"letters":")" + Record().AnalyticsData->Letters +
                R"(","score_to_win":20,"first_move":"bot","mode":"regular","size":"5x5","points_letter":0,)"
                R"("whose_move":"user","locked_cells_final":0,"score":4,"bot_score":7,"word":"thorn",)"
                R"("delta_score_user":2,"delta_score_bot":-3,"light_red_count":2,"red_count":1,"light_blue_count":2,)"
                R"("blue_count":0,"letters_drag":1,"letters_tap":4})");
}

TEST_F(GameEvents, AFinishFollowsTheVerdictRatherThanTheScores) {
  Launch();
  // The scores of 5 and 9 speak for the bot, while the verdict passed below is a win, so the
  // result in the event can only follow the verdict. Round 6 is reported as round 3, with three
  // moves by the user and two by the bot, and 61.9 seconds are cut to 61.
  game::MatchProfileData record{.ActivePlayer = 2, .Time1S = 61.9f, .Round = 6, .ScoreToWin = 3};
  record.WinCondition = game::WinCondition::Turns;
  record.Board.resize(16);
  record.Board[3].Type = game::CellType::LetterReveal;
  // The distinct numbers 1 to 4 show up in the event as hints, shuffles, recalls and locked cells,
  // so two swapped fields would be noticed.
  record.AnalyticsData = std::make_shared<game::MatchProfileAnalyticsData>(1, 2, 3, 4, "ab-c");
  record.SetScore(1, 5);
  record.SetScore(2, 9);

  // The finish is sent with level 8 and reports 7, the level just played; the starts below report
  // the 8 they are given.
  analytics.GameAnalytics().SendGameFinish({8, record}, WinStatus::Win);
  EXPECT_EQ(LastJson(), R"({"level_num":7,"locked_cells":4,"letters":"ab-c","first_move":"user","mode":"n_rounds",)"
                        R"("size":"","points_letter":0,"rounds_to_win":3,"round_number":3,"result":"win",)"
                        R"("locked_cells_final":1,"score":5,"bot_score":9,"moves":3,"bot_moves":2,"hints":1,)"
                        R"("shuffle":2,"recall":3,"time_1s":61})");

  using enum game::GameStartSource;
  for (const auto& [source, placement] :
       {std::pair{LooseNewGame, "lose_screen"}, {WinNewGame, "win_screen"}, {TieNewGame, "main_screen"}}) {
    analytics.GameAnalytics().SendGameStart({source, 8, record});
    EXPECT_TRUE(LastJson().starts_with(std::string(R"({"placement":")") + placement + R"(","level_num":8,)"));
  }
}

TEST_F(GameEvents, OnlyMilestonesAndListedScreensAreSent) {
  Launch();
  // Names() lists the whole log, so whatever was recorded so far has to go first.
  test::ClearAnalyticsEvents();
  for (const int count : {4, 10}) analytics.MarketingAnalytics().SentSolved(count);
  for (const int count : {75, 76}) analytics.MarketingAnalytics().SentWord(count);
  // 150 is divisible by 5, 10, 30, 50 and 75, so this one call sends an event for each of them.
  analytics.MarketingAnalytics().SentEvery(150);
  for (const char* screen : {"", "game_screen", "Main_screen", "main_screen"})
    analytics.ScreenAnalytics().SentScreen(screen);
  for (const char* screen : {"", "game_screen"}) analytics.ScreenAnalytics().SentScreenAction(screen, "ok");
  analytics.SettingsAnalytics().SendSettingsDisplay("");
  analytics.SettingsAnalytics().SendSettingsAction("main_screen", "");

  EXPECT_EQ(Names(), (std::vector<std::string>{"solved10", "word75", "every5game", "every10game", "every30game",
                                               "every50game", "every75game", "g_screen", "g_screen_action"}));
}

TEST_F(GameEvents, AReportLeavesOutItsEmptyParts) {
  Launch();
  // The report names its module "game" whatever the caller puts there, and fields left unset do
  // not appear as empty strings.
  GameHandledException::Send({.Module = "other", .Source = "words", .Reason = "no_file", .Message = "gone"});
  EXPECT_EQ(LastJson(), R"({"module":"game","source":"words","reason":"no_file","message":"gone"})");
}

}  // namespace
}  // namespace tessaly::game_screen
