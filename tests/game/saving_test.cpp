/*
 * Checks what the game keeps on disk: the byte layout of its records, the managers that change
 * them, and how a damaged copy gives way to the one before it. The typical case changes a record
 * through a manager, ends the run with Relaunch or waits with FinishWrites, and then opens the
 * same storage anew, so that it judges what was stored and not what is still in memory. Damaged
 * records go through one helper that writes a good copy first and a bad one after it, and the list
 * of reported problems is compared along with the values.
 */
#include <cmath>
#include <functional>

#include "base/format.h"
#include "base/strings.h"
#include "core/utils/application_utils.h"
#include "engine/device/device.h"
#include "game/rules/first_play_rules.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/data_wrappers.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game/saving/tessaly_data_facade.h"
#include "game/saving/user_profile_manager.h"
#include "platform/app/app_controller.h"
#include "support/game/game_test.h"

namespace tessaly::game {
namespace {

using namespace test;
using Saves = GameTest;

// Pins exact bytes, so that a changed order, number or width of fields fails here before it can
// make existing saves unreadable. A deliberate change of layout has to come with a way to read the
// old one.
TEST(SaveRecords, KeepTheirStoredLayout) {
  base::Bytes bytes;
  ASSERT_TRUE(TessalyDataFacade::TrySerialize(MigrationData{true}, bytes));
  EXPECT_EQ(base::ToHex(bytes), "010800010013000000040017000000010000000b0101c80b01");

  using Bytes = base::Bytes;
  // Each record class also describes its own layout in bytes. These lists change when a field is
  // added, removed or given another type, even if no sample record happens to use that field.
  EXPECT_EQ(UserProfileDataGeneratedClass::SerializeDescriptionClasses(),
            (Bytes{1, 5, 1, 200, 2, 200, 4, 208, 5, 208, 6, 200}));
  EXPECT_EQ(GameProfileDataGeneratedClass::SerializeDescriptionClasses(),
            (Bytes{2,   13, 1,   211, 204, 204, 2,   211, 204, 204, 3,   200, 4,   201, 5,   203, 6,
                   201, 7,  201, 8,   211, 204, 204, 9,   204, 10,  200, 11,  200, 12,  200, 13,  200}));
  EXPECT_EQ(MatchProfileDataGeneratedClass::SerializeDescriptionClasses(),
            (Bytes{3, 14,  1,  201, 2,  210, 4,  3,   210, 208, 4,   213, 5,  213, 6, 203, 7, 211, 201, 7,   8, 201,
                   9, 10,  10, 200, 11, 201, 12, 200, 13,  211, 201, 204, 14, 204, 4, 5,   1, 212, 2,   201, 3, 201,
                   4, 201, 5,  201, 7,  1,   1,  201, 10,  5,   1,   203, 2,  203, 3, 203, 4, 201, 5,   208}));
  EXPECT_EQ(GeneratedLevelsDataGeneratedClass::SerializeDescriptionClasses(),
            (Bytes{5, 1, 1, 210, 9, 9, 6, 1, 208, 2, 210, 201, 3, 201, 4, 201, 5, 200, 6, 210, 201}));
  EXPECT_EQ(BotVocabularyDataGeneratedClass::SerializeDescriptionClasses(), (Bytes{6, 1, 1, 209, 208}));
}

// CellData is stored inside other records and is no root of its own. The refusal is a false result
// together with a filled `error`; the exception is not thrown out of TryDeserialize, which is why
// the test rethrows it to read its message.
TEST(SaveRecords, TheFacadeRefusesWhatIsNoRoot) {
  std::shared_ptr<CellData> cell;
  std::exception_ptr error;
  EXPECT_FALSE(TessalyDataFacade::TryDeserialize({}, cell, &error));
  EXPECT_THAT([&] { std::rethrow_exception(error); },
              testing::ThrowsMessage<base::Error>("Type 'CellData' is not supported by 'TessalyDataFacade' facade"));
}

// Two matches that differ in the score to win, 20 and 30, show which record is being read.
// Clearing the daily one must leave the default one whole, and after the relaunch the manager is
// back in the default mode with 20 and its one used hint.
TEST_F(Saves, EachModeKeepsItsOwnMatch) {
  Launch();
  auto& matches = Service<MatchProfileManager>();
  EXPECT_FALSE(matches.HasDefaultProgress());
  StoreNewMatch("thompandlescurbgewayfiksl,,,20,3,0");
  matches.HintUsed();
  matches.UpdateGameMode(GameMode::DailyChallenge);
  EXPECT_FALSE(matches.IsContinue());
  StoreNewMatch("thompandlescurbgewayfiksl,,,30,3,0");
  matches.ClearData();
  EXPECT_TRUE(matches.HasDefaultProgress());

  Relaunch();
  auto& again = Service<MatchProfileManager>();
  EXPECT_EQ(again.ScoreToWin(), 20);
  EXPECT_EQ(again.MatchProfileData()->AnalyticsData->Hints, 1);
  // The list of answers is dereferenced here, so a match without any answers must still come back
  // with an empty list and not with a null pointer.
  EXPECT_THAT(*again.MatchProfileData()->Answers, testing::IsEmpty());
  // The cleared daily match must stay cleared on disk as well; otherwise the relaunch would offer
  // to continue it.
  again.UpdateGameMode(GameMode::DailyChallenge);
  EXPECT_FALSE(again.IsContinue());
}

TEST_F(Saves, AnOldInstallPlaysTheOldRulesAndHasItsScoresMigratedOnce) {
  // Player 1 holds the q and the a, and player 2 holds the b; the z tiles added below have no
  // owner. The record sets no scores, so the 17 and the 3 expected after the launch have to be
  // worked out from these three tiles.
  std::vector<CellData> board = {{u'q', 1, 2}, {u'a', 1, 1}, {u'b', 2, 1}};
  board.resize(20, {u'z'});
  // Saved through a temporary manager before Launch, so that the game finds the record already
  // there when it starts.
  MatchProfileManager(Storage()).SaveData({.ActivePlayer = 1, .Board = board, .PointsEnabled = true});
  Launch("1.1.9");
  EXPECT_FALSE(Service<NewFeaturesProvider>().Enabled());
  EXPECT_FALSE(Service<GameProfileManager>().ExtraPointsAnimationShown());
  EXPECT_EQ(Service<MatchProfileManager>().ScoreForPlayer(1), 17);
  EXPECT_EQ(Service<MatchProfileManager>().ScoreForPlayer(2), 3);

  // A score of 5 cannot be mistaken for the migrated 17. If the migration ran again at the next
  // start, it would count the board once more and overwrite the 5.
  Service<MatchProfileManager>().UpdateScoreForPlayer(1, 5);
  Relaunch();
  EXPECT_FALSE(Service<NewFeaturesProvider>().Enabled());
  EXPECT_EQ(Service<MatchProfileManager>().ScoreForPlayer(1), 5);
}

TEST_F(Saves, AnInstallVersionThatDoesNotParseIsReplaced) {
  Launch("one point two");
  EXPECT_TRUE(Service<NewFeaturesProvider>().Enabled());
  EXPECT_TRUE(Service<GameProfileManager>().ExtraPointsAnimationShown());
  // Writes are finished on a worker, so the record must not be opened before this call returns.
  FinishWrites();
  EXPECT_EQ(UserProfileDataWrapper::CreateWrapper(*Storage())->Data()->InstallVersion, engine::Device::Version());
}

TEST_F(Saves, RemovedUserDataIsNotWrittenBack) {
  Launch();
  auto& user = Service<UserProfileManager>();
  user.SetIsSound(false);
  bool isDone = false;
  // The handler has to call back before Raise returns, since `isDone` is checked on the next line
  // without running any frames.
  Service<platform::IZorAppController>().RemoveUserData.Raise([&] { isDone = true; });
  EXPECT_TRUE(isDone);
  // The manager still holds its record in memory, and a setter would normally store it. After the
  // removal it must not: the sound that was switched off above has to read as on again.
  user.SetIsAutolock(true);

  FinishWrites();
  const auto stored = UserProfileDataWrapper::CreateWrapper(*Storage())->Data();
  EXPECT_TRUE(stored->IsSound && stored->IsAutolock);
  EXPECT_EQ(stored->InstallData, "");
}

// Traces the announcements in order. Hints of -1 are clamped to 0 and 300 to 255, and the repeated
// 255 is silent. Attempts announce the total over the modes, so adding 0 for LiveOps still repeats
// the 4. Adding 0 completed levels says nothing, adding 2 announces 2, and 7 is announced on the
// first of its two calls. That makes 0, 255, 4, 4, 2, 7.
TEST_F(Saves, ProgressIsCountedAnnouncedAndKept) {
  GameProfileManager profile(Storage());
  EXPECT_EQ(profile.HintsCount(), 3);
  std::vector<int> announced;
  profile.HintsCountChanged.Subscribe([&](int count) { announced.push_back(count); });
  profile.LevelsAttemptsCountChanged.Subscribe([&](int total) { announced.push_back(total); });
  profile.CompletedLevelsCountChanged.Subscribe([&](GameMode, int count) { announced.push_back(count); });
  for (const int hints : {-1, 300, 255}) profile.SetHintsCount(hints);
  profile.AddLevelsAttempts(GameMode::Default, 4);
  profile.AddLevelsAttempts(GameMode::LiveOps, 0);
  profile.AddLevelsCompleted(GameMode::Default, 0);
  profile.AddLevelsCompleted(GameMode::Default, 2);
  profile.SetLevelsCompleted(GameMode::LiveOps, 7);
  profile.SetLevelsCompleted(GameMode::LiveOps, 7);
  EXPECT_THAT(announced, testing::ElementsAre(0, 255, 4, 4, 2, 7));
  // Winning levels does not complete the tutorial in the running manager. It counts as completed
  // when a later manager loads a record that has wins, as the last check shows.
  EXPECT_FALSE(profile.MainTutorialCompleted());

  FinishWrites();
  const GameProfileManager again(Storage());
  EXPECT_EQ(again.TotalCompletedLevels(), 9);
  // The displayed level is the one being played: two completed levels give 3.
  EXPECT_EQ(again.GetUserDisplayLevel(GameMode::Default), 3);
  EXPECT_TRUE(again.MainTutorialCompleted()) << "whoever has won a level needs no tutorial";
}

/// Writes `good` alone, then `good` changed by `damage`, and answers what the next run reads.
template <class Wrapper, class Record, class Damage>
Record WriteAndReadBack(const std::function<std::shared_ptr<Wrapper>()>& open, const Record& good, Damage damage) {
  // Starting from an empty folder keeps the copies of an earlier case from serving as the fallback
  // of this one.
  base::RemoveFolder(core::ApplicationUtils::SaveDirectory());
  const auto wrapper = open();
  *wrapper->Data() = good;
  // This first write gives the reader something to fall back on. The second write must come after
  // it, so that the damaged copy is the newest and is tried first.
  wrapper->Write();
  damage(*wrapper->Data());
  wrapper->Write();
  // A new wrapper is opened because the old one still holds the damaged record in memory. The
  // record is copied out before the wrapper goes away.
  const Record read = *open()->Data();
  // The copy read is written again as the newest, on a worker, before the next case clears the folder.
  test::GameTest::FinishWrites();
  return read;
}

// Every value that the game relies on, set out of its range, makes the copy as damaged as one that does not decode.
TEST_F(Saves, ACopyWithAnImpossibleValueGivesWayToTheOneBefore) {
  using Match = MatchProfileData;
  using Scores = base::OrderedMap<PlayerId, std::int32_t>;
  using Damage = std::function<void(Match&)>;
  // Turns a change of one tile into a change of a whole match. It captures by value, since `index`
  // and `change` are gone by the time the returned function is called.
  const auto cell = [](std::size_t index, auto change) { return [=](Match& match) { change(match.Board.at(index)); }; };
  // Each case breaks one rule and leaves the rest of `good` alone, so a fallback can be put down
  // to that rule. The indices depend on the board built below: tile 0 has an owner, tile 1 is
  // hidden, and tiles 4 and 5 are plain tiles without an owner.
  const std::pair<std::string_view, Damage> matchCases[] = {
      {"active player", [](Match& match) { match.ActivePlayer = 3; }},
      {"board size", [](Match& match) { match.Board.pop_back(); }},
      {"no board", [](Match& match) { match.Board.clear(); }},
      {"tile letter", cell(4, [](CellData& tile) { tile.Character = u'7'; })},
      {"tile owner", cell(0, [](CellData& tile) { tile.OwnerPlayerId = 3; })},
      {"tile protection", cell(0, [](CellData& tile) { tile.ProtectionLevel = 3; })},
      {"protection without owner", cell(5, [](CellData& tile) { tile.ProtectionLevel = 1; })},
      {"tile type", cell(1, [](CellData& tile) { tile.Type = static_cast<CellType>(3); })},
      {"locked without owner", cell(5, [](CellData& tile) { tile.Type = CellType::Captured; })},
      {"negative time", [](Match& match) { match.Time1S = -1; }},
      {"time not a number", [](Match& match) { match.Time1S = std::nanf(""); }},
      {"progress above 1", [](Match& match) { match.Progress = 1.5f; }},
      {"progress not a number", [](Match& match) { match.Progress = std::nanf(""); }},
      {"bot of player 3", [](Match& match) { match.BotProfilesData[3] = {}; }},
      {"bot type", [](Match& match) { match.BotProfilesData[2].BotType = static_cast<BotType>(6); }},
      // A copy of a match shares its scores.
      {"score of nobody",
       [](Match& match) {
         // Replaces the map instead of editing it. An entry added in place would land in `good`
         // too, and the cases after this one would start from a broken record.
         match.Scores = std::make_shared<Scores>(Scores{{kNobody, 1}});
       }},
      {"negative number", [](Match& match) { match.Number = -1; }},
  };
  std::vector<CellData> board(25, CellData{u'e'});
  board[0] = {u'q', 1, 2, 0, CellType::Captured};
  board[1] = {u'x', 0, 0, 3, CellType::LetterReveal};
  Match good{.ActivePlayer = 2, .Board = board, .Round = 3, .BotProfilesData = {{2, {BotType::Tight}}}};
  good.FillAbsentParts();
  good.SetScore(1, 4);
  good.SetScore(2, 0);
  const auto openMatch = [&] { return MatchProfileDataWrapper::CreateWrapper(*Storage(), "default", "default"); };

  using Game = GameProfileData;
  // In the first and fourth cases the key alone is at fault: 1 and 0 are possible counts, but 4
  // and -1 are no modes. The others pair a known mode or field with a negative count.
  const std::pair<std::string_view, std::function<void(Game&)>> gameCases[] = {
      {"mode of a count", [](Game& game) { game.LevelsCompleted[static_cast<GameMode>(4)] = 1; }},
      {"levels won", [](Game& game) { game.LevelsCompleted[GameMode::Default] = -1; }},
      {"levels started", [](Game& game) { game.LevelsAttempts[GameMode::LiveOps] = -2; }},
      {"levels finished", [](Game& game) { game.LevelsFinished[static_cast<GameMode>(-1)] = 0; }},
      {"submits", [](Game& game) { game.Submits = -1; }},
  };
  const Game progress{.LevelsCompleted = {{GameMode::Default, 2}}, .HintsCount = 5, .Submits = 9};
  const auto openGame = [&] { return GameProfileDataWrapper::CreateWrapper(*Storage()); };

  using User = UserProfileData;
  // The second value is a well-formed number that fits in 64 bits, so it takes a check of the
  // date's range, and not just of the digits, to refuse it.
  const std::pair<std::string_view, std::function<void(User&)>> userCases[] = {
      {"install date that is no number", [](User& user) { user.InstallData = "yesterday"; }},
      {"install date beyond the last day", [](User& user) { user.InstallData = "4611686018427387903"; }},
  };
  const User settings{.IsSound = false, .InstallData = std::to_string(base::DateTime(1).ToBinary())};
  const auto openUser = [&] { return UserProfileDataWrapper::CreateWrapper(*Storage()); };

  std::vector<std::string> expected;
  // A damaged copy is reported twice, first as unreadable and then as restored from the backup.
  // The 17 match, 5 game and 2 user cases therefore expect 48 lines, in the order in which the
  // loops run.
  const auto expectFallBack = [&](std::string_view file, std::string_view name) {
    SCOPED_TRACE(name);
    for (const char* reason : {"deserialization_failure", "restore_backup_success"})
      expected.push_back(base::Format("local_data_storage {0} {1} ", file, reason));
  };
  for (const auto& [name, damage] : matchCases) {
    const Match found = WriteAndReadBack<MatchProfileDataWrapper>(openMatch, good, damage);
    // Comparing the text of the whole record shows that the earlier copy came back complete, and
    // not the damaged one with a single field repaired.
    EXPECT_EQ(found.ToString(), good.ToString()) << name;
    expectFallBack("save/matchprofile/default/match_profile_data_default", name);
  }
  for (const auto& [name, damage] : gameCases) {
    const Game found = WriteAndReadBack<GameProfileDataWrapper>(openGame, progress, damage);
    EXPECT_EQ(found.Submits, 9) << name;
    EXPECT_EQ(found.LevelsCompleted, progress.LevelsCompleted) << name;
    expectFallBack("save/gameprofile/game_profile_data", name);
  }
  for (const auto& [name, damage] : userCases) {
    const User found = WriteAndReadBack<UserProfileDataWrapper>(openUser, settings, damage);
    EXPECT_EQ(found.InstallData, settings.InstallData) << name;
    expectFallBack("save/userprofile/user_profile_data", name);
  }
  // Joined into one string, the reports are checked for number, order and wording at once, and a
  // failure shows both lists.
  EXPECT_EQ(base::Join(Problems(), "\n"), base::Join(expected, "\n"));

  // A match that is over, or none at all, may keep what the rules never read again.
  Match finished = good;
  finished.Progress = 1;
  EXPECT_EQ(
      WriteAndReadBack<MatchProfileDataWrapper>(openMatch, good, [&](Match& match) { match = finished; }).Progress, 1);
  // A blank record stands for no match and has to be accepted as it is. A fallback would show up
  // as player 2, who is active in `good`.
  EXPECT_EQ(WriteAndReadBack<MatchProfileDataWrapper>(openMatch, good,
                                                      [](Match& match) {
                                                        match = {};
                                                        match.FillAbsentParts();
                                                      })
                .ActivePlayer,
            kNobody);
  // The expected list has not grown since the last comparison, so neither of the two records above
  // may have caused a report.
  EXPECT_EQ(base::Join(Problems(), "\n"), base::Join(expected, "\n"));
}

// A fresh profile lets player 2 begin. After the level id moves on, player 1 begins with 0, 1 and
// 2 levels won, and player 2 with 3, which gives "21112". The limit on runs is tested from there
// on, as the early "111" would break it.
TEST_F(Saves, NeitherSideBeginsThreeTimesRunningAfterTheFirstLevels) {
  const auto profile = std::make_shared<GameProfileManager>(Storage());
  FirstPlayRules rules(profile);
  std::string order;
  const auto begin = [&] { order += std::to_string(rules.GetFirstPlayer()); };
  begin();
  profile->IncrementDefaultModeLevelId();
  for (int won = 0; won <= 3; ++won) {
    profile->SetLevelsCompleted(GameMode::Default, won);
    begin();
  }
  // The new string starts with the last beginner, so a run that reaches over from the fixed part
  // into the free one is caught as well.
  EXPECT_EQ(std::exchange(order, "2"), "21112");
  for (int i = 0; i < 40; ++i) begin();
  EXPECT_FALSE(base::Contains(order, "111") || base::Contains(order, "222")) << order;
  // "22" rules out strict alternation and "121" rules out a fixed pattern of pairs.
  EXPECT_TRUE(base::Contains(order, "121") && base::Contains(order, "22")) << order;
}

}  // namespace

}  // namespace tessaly::game
