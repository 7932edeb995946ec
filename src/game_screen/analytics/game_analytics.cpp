/*
 * Turns a GameAnalyticsData snapshot into the five events of a match. Each method creates an
 * event, lets the shared helpers append their groups of parameters, and sends it under its own
 * __func__. AddCommon1 describes the level and goes into all five, AddStanding gives the score,
 * and AddCommon2 adds the counters of the whole match to that standing. Nothing is kept between
 * calls, so the snapshot must be up to date when it is passed in.
 */
#include "game_screen/analytics/game_analytics.h"

#include "game_screen/analytics/analytic_constants.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::game_screen {
namespace {

using namespace AnalyticConstants;
using platform::ZorvaneAnalytics;

// Every value other than Win and Lose is reported as "tie".
const char* ResultName(WinStatus result) {
  if (result == WinStatus::Win) return "win";
  return result == WinStatus::Lose ? "lose" : "tie";
}

/// Which level it is.
ZorvaneAnalytics& AddCommon1(ZorvaneAnalytics& event, const GameAnalyticsData& data, int levelNumber) {
  // The target comes from one field of the stored match, ScoreToWin, and the mode decides its
  // name: score_to_win in a regular match, rounds_to_win in n_rounds. Other modes send neither.
  const bool countsRounds = data.Mode == Mode::NRounds;
  return event.AddParam(Params::LevelNum, levelNumber)
      .AddParam(Params::LockedCells, data.LockedCells)
      .AddParam(Params::Letters, data.Letters)
      .AddOptionalParam(Params::ScoreToWin, data.Mode == Mode::Regular, data.ScoreToWin)
      .AddParam(Params::FirstMove, data.FirstMoveString)
      .AddParam(Params::Mode, data.Mode)
      .AddParam(Params::Size, data.Size)
      .AddParam(Params::PointsLetter, data.PointsEnabled)
      .AddOptionalParam(Params::RoundsToWin, countsRounds, data.RoundsToWin)
      .AddOptionalParam(Params::RoundNumber, countsRounds, data.RoundNumber);
}

// Kept apart from AddCommon2 because a move reports the score without the totals for moves, hints
// and time.
ZorvaneAnalytics& AddStanding(ZorvaneAnalytics& event, const GameAnalyticsData& data) {
  return event.AddParam(Params::LockedCellsFinal, data.LockedCellsFinal)
      .AddParam(Params::Score, data.UserScore)
      .AddParam(Params::BotScore, data.BotScore);
}

/// How the match has gone.
ZorvaneAnalytics& AddCommon2(ZorvaneAnalytics& event, const GameAnalyticsData& data) {
  return AddStanding(event, data)
      .AddParam(Params::Moves, data.UserMoves)
      .AddParam(Params::BotMoves, data.BotMoves)
      .AddParam(Params::Hints, data.Hints)
      .AddParam(Params::Shuffle, data.Shuffle)
      .AddParam(Params::Recall, data.Recall)
      .AddParam(Params::Time1s, data.Time1S);
}

}  // namespace

void GameAnalytics::SendGameStart(const GameAnalyticsData& data) const {
  // Placement is filled only by the GameAnalyticsData constructor that takes a GameStartSource, so
  // the snapshot for a start has to be made with that one.
  auto& event = ZorvaneAnalytics::Create(Events::GameStart).AddParam(Params::Placement, data.Placement);
  AddCommon1(event, data, data.LevelNumber).Send(false, __func__);
}

void GameAnalytics::SendGameContinue(const GameAnalyticsData& data) const {
  AddCommon1(ZorvaneAnalytics::Create(Events::GameContinue), data, data.LevelNumber).Send(false, __func__);
}

void GameAnalytics::SendGameQuit(const GameAnalyticsData& data) const {
  auto& event = AddCommon1(ZorvaneAnalytics::Create(Events::GameQuit), data, data.LevelNumber);
  AddCommon2(event, data).Send(false, __func__);
}

void GameAnalytics::SendGameFinish(const GameAnalyticsData& data, WinStatus result) const {
  // The level number has already moved on when a match is reported as finished: a snapshot that
  // holds 8 is sent as level 7.
  auto& event = AddCommon1(ZorvaneAnalytics::Create(Events::GameFinish), data, data.LevelNumber - 1);
  AddCommon2(event.AddParam(Params::Result, ResultName(result)), data).Send(false, __func__);
}

void GameAnalytics::SendGameMove(const GameAnalyticsData& data) const {
  auto& event = AddCommon1(ZorvaneAnalytics::Create(Events::GameMove), data, data.LevelNumber);
  // Filled only by the constructor that takes an AnswerAnalyticsData. A snapshot made in another
  // way would send an empty word and zeros.
  const AnswerAnalyticsData& answer = data.Answer;
  AddStanding(event.AddParam(Params::WhoseMove, data.WhoseMove), data)
      .AddParam(Params::Word, answer.Word)
      .AddParam(Params::DeltaScoreUser, answer.DeltaScoreUser)
      .AddParam(Params::DeltaScoreBot, answer.DeltaScoreBot)
      .AddParam(Params::LightRedCount, answer.LightRed)
      .AddParam(Params::RedCount, answer.Red)
      .AddParam(Params::LightBlueCount, answer.LightBlue)
      .AddParam(Params::BlueCount, answer.Blue)
      .AddParam(Params::LettersDrag, answer.LettersDrag)
      .AddParam(Params::LettersTap, answer.LettersTap)
      .Send(false, __func__);
}

}  // namespace tessaly::game_screen
