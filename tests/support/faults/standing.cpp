/*
 * Takes a snapshot of a player's progress and judges whether a later one may follow from it. Read
 * gathers the fields from the running services and leaves at -1 what a feature does not know yet;
 * the stream operators carry a snapshot through one line of text. The Find functions compare a
 * snapshot from before a restart with one from after it and return the first complaint, or an
 * empty string. FindLoss judges hints, awards and levels and hands an unfinished match to
 * FindMatchLoss, while the others judge the features and skip what is unknown.
 */
#include "support/faults/standing.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <set>
#include <tuple>

#include "awards/core/awards_manager.h"
#include "awards/data/awards_data_manager.h"
#include "backend/protocols/tournaments/tournament_players.h"
#include "backend/protocols/tournaments/tournament_schedule.h"
#include "base/files.h"
#include "base/format.h"
#include "core/di/project_context.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "game/rules/game_constants.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/live_ops_level_progress.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "support/app/app_test.h"
#include "support/app/feature_controllers.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/records/saved_games_provider.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::test {
namespace {

// Puts the scores, the player to move and each cell's letter, owner, protection and reveal rounds
// into one string, so that positions can be compared as text. Scores of 12 and 7 with ActivePlayer
// 1 start it as "12:7,turn1,".
std::string DescribePosition(const game::MatchProfileData& match) {
  std::string text = base::Format("{0}:{1},turn{2},", match.ScoreOf(game::GameConstants::Player1Id),
                                  match.ScoreOf(game::GameConstants::Player2Id), int{match.ActivePlayer});
  for (const game::CellData& cell : match.Board) {
    text += static_cast<char>(cell.Character);
    for (const int digit : {cell.OwnerPlayerId, cell.ProtectionLevel, cell.RevealRounds}) text += std::to_string(digit);
  }
  return text;
}

// Called when no level has ended between the two. It accepts the same match, unchanged or one move
// further, and a match just begun where none was saved.
std::string FindMatchLoss(const Standing& saved, const Standing& found) {
  if (saved.round == 0) return found.round <= 1 ? "" : "a finished match came back";
  if (found.round == 0) return "the match is gone, and its result was not counted";
  if (found.round < saved.round) return "a saved move was lost";
  // Read ends each word with a comma, so the commas count the words. From "-cat," in round 2 to
  // "-cat,dog," in round 3, one word is added and the round rises by one, which passes; two words
  // at once do not.
  const auto added = std::ranges::count(found.words, ',') - std::ranges::count(saved.words, ',');
  const bool follows = found.words.starts_with(saved.words) && added == found.round - saved.round && added <= 1;
  // Without a new word the position must be the same, and with one it must differ; otherwise the
  // words and the board do not belong together.
  if (!follows || (added == 0) != (found.position == saved.position)) return "the match is not the one that was played";
  return {};
}

/// The levels won of the preparation event that runs, or was won: the index of its current level, and its last once
/// won.
void ReadPreparation(Standing& standing) {
  using preparation_event::PreparationEventState;
  const auto* controller = preparation_event::EventPreparationController::Instance();
  if (!controller) return;
  // The first event that is active or completed and not removed is taken. If there is none, both
  // fields stay at -1.
  for (const auto& event : controller->Processor().Events()) {
    const PreparationEventState state = event->State();
    if (event->IsRemoved() || (state != PreparationEventState::Active && state != PreparationEventState::Completed)) {
      continue;
    }
    const bool isWon = event->EventData().Flag(preparation_event::PreparationEventFlags::IsWin);
    // At index 2, two levels are won. Once the event is won the index stays on its last level, so
    // five levels give 4 + 1 = 5. A negative index counts as 0.
    standing.preparationLevels = std::max(event->CurrentLevelIndex(), 0) + (isWon ? 1 : 0);
    standing.preparationEvent = static_cast<int>(event->EventId());
    return;
  }
}

/// A game counts once wherever it is: the server keeps each game once, by its time and score, and a saved game is sent
/// unchanged once its time is the server's.
int CountTournamentGames(const TestBackend& server) {
  const auto* controller = tournaments::TournamentsController::Instance();
  if (!controller) return -1;
  std::set<std::pair<std::int64_t, std::int32_t>> games;
  int unsendable = 0;
  for (const auto& saved : controller->BackendController().SavedGames().Stored()) {
    const auto* info = saved && saved->Result ? saved->Result.get() : nullptr;
    if (!info || !info->GameInfo) continue;
    if (!info->HasServerTimeStamp) {
      // Without the server's time there is no key to match it by, so such a game is counted by
      // itself. Two saved games with a time, one of them also on the server, and one without make
      // 2 + 1 = 3.
      ++unsendable;
      continue;
    }
    games.emplace(info->GameInfo->Time, info->GameInfo->Score);
  }
  const base::Path players = server.DataFolder() / "tournaments" / "players";
  // Without this folder the server counts as holding no games.
  if (base::FolderExists(players)) {
    for (const base::Path& file : base::ListFiles(players)) {
      // A replacement that a kill cut short leaves its temporary file.
      if (file.extension() == ".tmp") continue;
      for (const auto& game : backend::tournaments_players::Read(file).Games) games.emplace(game.Time, game.Score);
    }
  }
  return static_cast<int>(games.size()) + unsendable;
}

/// A month's cup is listed, locked, as soon as its month is shown; only a won award counts. A tournament's medals come
/// with the reply that tells a finished tournament, at whichever start it arrives; its games are compared instead.
template <class List>
int CountAccepted(const List& list) {
  const auto isMedal = [](std::uint32_t id) {
    return std::ranges::count(backend::tournaments_schedule::kMedals, id,
                              &backend::tournaments_schedule::Medal::awardId);
  };
  return static_cast<int>(std::count_if(
      list.begin(), list.end(), [&](const auto& award) { return award->IsAccepted() && !isMedal(award->AwardId); }));
}

}  // namespace

// The profile and the awards are read without a check, so their services must be running. The
// live-ops, daily and preparation controllers may be missing, and their fields then keep the
// default of -1.
Standing Standing::Read() {
  const auto& profile = AppTest::Service<game::GameProfileManager>();
  const auto& awards = AppTest::Service<awards::AwardsManager>().DataManager().Data();
  Standing standing{.levelId = profile.DefaultModeLevelId(),
                    .won = profile.TotalCompletedLevels(),
                    .finished = profile.TotalLevelsFinished(),
                    .hints = profile.HintsCount(),
                    .awards = CountAccepted(awards.EventModels) + CountAccepted(awards.ChallengeModels)};
  const liveops::LiveOpsController* liveOps = TryLiveOps();
  const liveops::LiveOpsEvent* event = liveOps ? liveOps->CurrentEvent() : nullptr;
  if (const auto* levels = event ? event->GetAllLevels() : nullptr) {
    standing.liveOpsLevels = static_cast<int>(
        std::ranges::count(*levels, liveops::LiveOpsLevelState::Complete, &liveops::LiveOpsLevel::State));
    // Levels, flags and id are set together, so an event without a level list leaves all three
    // unknown.
    standing.liveOpsFlags = static_cast<int>(event->Progress().CustomValues.size());
    standing.liveOpsEvent = event->Id();
  }
  const auto daily = core::ProjectContext::TryGetInstance<shell::IDailyChallengeFacade>();
  const auto module = daily ? daily->DailyChallengeController() : nullptr;
  if (const auto& data = module ? module->DataController() : nullptr) {
    // Adding to the default of -1 would show three solved days as 2. Starting at 0 also tells a
    // record without days from one that is not yet read.
    standing.dailyDays = 0;
    for (const auto& [month, days] : data->GetAllMonthProgress()) standing.dailyDays += days;
  }
  if (const auto match = AppTest::Service<game::MatchProfileManager>().MatchProfileData(); match->IsContinue()) {
    standing.round = match->Round;
    // Appended to the default "-", so two answers read as "-cat,dog,". The dash keeps the text
    // from being empty, which would leave its place in the streamed line blank.
    for (const std::string& word : *match->Answers) standing.words += word + ',';
    standing.position = DescribePosition(*match);
  }
  ReadPreparation(standing);
  return standing;
}

// Only this overload fills tournamentGames; the plain Read leaves it at -1, which the comparisons
// pass over.
Standing Standing::Read(const TestBackend& server) {
  Standing standing = Read();
  standing.tournamentGames = CountTournamentGames(server);
  return standing;
}

// Stays false while there is no current live-ops event with a level list, as liveOpsLevels is then
// -1.
bool FeaturesHaveRead() {
  const Standing standing = Standing::Read();
  return standing.liveOpsLevels >= 0 && standing.dailyDays >= 0;
}

// The game's own fields must match exactly, the features' only where both sides know them.
// Equality is therefore not transitive: 3 daily days equal -1, and -1 equals 5, yet 3 and 5
// differ.
bool Standing::operator==(const Standing& other) const {
  const auto game = [](const Standing& standing) {
    return std::tie(standing.levelId, standing.won, standing.finished, standing.hints, standing.awards, standing.round,
                    standing.words, standing.position);
  };
  // Level counts are compared only under equal event ids. Two known ids that differ have already
  // failed the test before, so where the ids still differ, one of them is -1.
  const auto bothKnow = [](int one, int two) { return one < 0 || two < 0 || one == two; };
  // The flags are left out: showing the banner again after a restart may add one.
  return game(*this) == game(other) && bothKnow(liveOpsEvent, other.liveOpsEvent) &&
         (liveOpsEvent != other.liveOpsEvent || bothKnow(liveOpsLevels, other.liveOpsLevels)) &&
         bothKnow(dailyDays, other.dailyDays) && bothKnow(preparationEvent, other.preparationEvent) &&
         (preparationEvent != other.preparationEvent || bothKnow(preparationLevels, other.preparationLevels)) &&
         bothKnow(tournamentGames, other.tournamentGames);
}

// Each value follows a label, except the words and the position, which come straight after the
// round. The reading operator relies on this order, so a new field has to go into both at the same
// place.
std::ostream& operator<<(std::ostream& out, const Standing& standing) {
  return out << "level " << standing.levelId << " won " << standing.won << " finished " << standing.finished
             << " hints " << standing.hints << " awards " << standing.awards << " round " << standing.round << ' '
             << standing.words << ' ' << standing.position << " liveops " << standing.liveOpsLevels << " flags "
             << standing.liveOpsFlags << " event " << standing.liveOpsEvent << " daily " << standing.dailyDays
             << " preparation " << standing.preparationLevels << " of " << standing.preparationEvent << " tournaments "
             << standing.tournamentGames;
}

// `name` takes up each label without checking it, the "of" before the preparation event included.
// Extraction splits at white space, so an empty value, or one with a space in it, would shift all
// that follows.
std::istream& operator>>(std::istream& in, Standing& standing) {
  std::string name;
  return in >> name >> standing.levelId >> name >> standing.won >> name >> standing.finished >> name >>
         standing.hints >> name >> standing.awards >> name >> standing.round >> standing.words >> standing.position >>
         name >> standing.liveOpsLevels >> name >> standing.liveOpsFlags >> name >> standing.liveOpsEvent >> name >>
         standing.dailyDays >> name >> standing.preparationLevels >> name >> standing.preparationEvent >> name >>
         standing.tournamentGames;
}

std::string FindLoss(const Standing& saved, const Standing& found, Pending pending) {
  // With 5 hints saved and pending changes of 1 and -1, a count of 5, 6 or 4 passes and 3 fails.
  if (found.hints != saved.hints && std::ranges::count(pending.hints, found.hints - saved.hints) == 0) {
    return "hints were lost or doubled";
  }
  if (found.awards < saved.awards || found.awards > saved.awards + pending.awards)
    return "an award was lost or doubled";

  const int results = found.finished - saved.finished;
  const int wins = found.won - saved.won;
  if (results < 0 || wins < 0) return "a level was lost";
  // A win has to raise levelId, won and finished by one each; any other result raises finished
  // alone. Level 7 with 6 won must become level 8 with 7 won, so level 7 with 7 won is a win
  // stored by half.
  if (wins > results || found.levelId - saved.levelId != wins) return "only a part of a win was stored";
  if (results == 0) return FindMatchLoss(saved, found);
  // At most one result may be new, and only where a match was under way to give it.
  if (results > 1 || saved.round == 0) return "a level was doubled";
  // The counted match must be gone, since playing it to its end again would count it twice.
  return found.round == 0 ? "" : "a match that was counted can be finished again";
}

std::string FindPreparationLoss(const Standing& saved, const Standing& found, Pending pending) {
  // This also covers a saved event of -1, which cannot equal a known id.
  if (found.preparationEvent < 0 || found.preparationEvent != saved.preparationEvent) return {};
  const int more = found.preparationLevels - saved.preparationLevels;
  if (more < 0) return "a level of the preparation event was lost";
  // One more level won and one pending allow two more here. The difference in wins is held at 0 or
  // above, so a win that went missing does not lower the allowance; FindLoss reports that itself.
  if (more > std::max(found.won - saved.won, 0) + pending.preparationLevels) {
    return "a level of the preparation event was doubled";
  }
  return {};
}

std::string FindTournamentLoss(const Standing& saved, const Standing& found) {
  // An unknown count on either side leaves nothing to judge.
  if (found.tournamentGames < 0 || saved.tournamentGames < 0) return {};
  const int more = found.tournamentGames - saved.tournamentGames;
  if (more < 0) return "a tournament's game was lost";
  if (more > std::max(found.won - saved.won, 0)) return "a tournament's game was doubled";
  return {};
}

// `settled` gives the lower bound and `latest` the upper one. With 3 daily days settled, 4 in the
// latest and 1 pending, 3 to 5 pass, 2 is a loss and 6 a doubling.
std::string FindFeatureLoss(const Standing& settled, const Standing& latest, const Standing& found,
                            FeaturePending pending) {
  // The fields are passed as member pointers, so that one rule serves them all. A null `event`
  // marks a field that belongs to no event and is compared whenever both sides know it.
  const auto lost = [&](int Standing::*field, int Standing::*event) {
    const int was = settled.*field, is = found.*field;
    return was >= 0 && is >= 0 && (!event || settled.*event == found.*event) && is < was;
  };
  const auto doubled = [&](int Standing::*field, int Standing::*event, int more) {
    const int was = latest.*field, is = found.*field;
    return was >= 0 && is >= 0 && (!event || latest.*event == found.*event) && is > was + more;
  };
  using S = Standing;
  if (found.liveOpsEvent >= 0) {
    if (lost(&S::liveOpsLevels, &S::liveOpsEvent)) return "a live-ops level was lost";
    if (doubled(&S::liveOpsLevels, &S::liveOpsEvent, pending.liveOpsLevels)) return "a live-ops level was doubled";
    if (lost(&S::liveOpsFlags, &S::liveOpsEvent)) return "a flag of the live-ops event was lost";
  }
  if (lost(&S::dailyDays, nullptr)) return "a daily day was lost";
  if (doubled(&S::dailyDays, nullptr, pending.dailyDays)) return "a daily day was doubled";
  return {};
}

}  // namespace tessaly::test
