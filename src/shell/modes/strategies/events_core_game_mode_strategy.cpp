/*
 * Runs a level that belongs to an event: the request inside the game data names the event and the
 * level, and the ladder's match is played when no board is found for it. A start or a loss is
 * reported to the event's sender at once, while a win is packed into an action to be run once the
 * result is stored. These steps also keep the request, which the main screen later uses to lead
 * the player back to the event. For game data of another kind the handlers report nothing of their
 * own.
 */
#include "shell/modes/strategies/events_core_game_mode_strategy.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "shell/constants.h"
#include "shell/modes/level_boards.h"
#include "shell/scenes/scene_helper.h"

namespace tessaly::shell {

EventsCoreGameModeStrategy::EventsCoreGameModeStrategy(std::shared_ptr<IEventsCoreFacade> facade)
    : _facade(std::move(facade)), _appStateSender(_facade->AppStateSender()) {}

namespace {

/// The event's level that a request names, whichever event holds it.
std::string LevelKey(const events::EventPlayRequest& request) {
  // Event 7 and level 12 give `7_12`. The text is stored beside the match and compared later, so
  // after a change of format an older match would be taken for another level's.
  return base::Format("{0}_{1}", request.EventId, request.LevelId);
}

}  // namespace

// A chain of lookups where each step yields nothing if the one before it did: the kind of data, a
// request with a level id, the public API, the level's record, the board in it. A board in the
// result therefore proves that the data is an `EventsCoreGameData` with a request, and callers
// cast and dereference on the strength of that.
std::optional<game::GeneratedLevelData> EventsCoreGameModeStrategy::LevelBoard(const IGameData& gameData) const {
  const auto* own = dynamic_cast<const EventsCoreGameData*>(&gameData);
  const events::EventPlayRequest* request = own ? own->EventPlayRequest.get() : nullptr;
  const auto api = request && !request->LevelId.empty() ? _facade->PublicApi() : nullptr;
  const std::optional<std::string> record =
      api ? api->Levels.GetStringFromLevelPack(*request, request->LevelId) : std::nullopt;
  return record ? BoardOfLevelRecord(*record, "events", LevelKey(*request)) : std::nullopt;
}

bool EventsCoreGameModeStrategy::LoadNewGame(const IGameData& gameData) {
  if (const auto board = LevelBoard(gameData)) {
    StartMatch(*board, gameData, LevelKey(*dynamic_cast<const EventsCoreGameData&>(gameData).EventPlayRequest));
    return true;
  }
  return BaseGameModeStrategy::LoadNewGame(gameData);
}

bool EventsCoreGameModeStrategy::ContinuesStoredMatch(const IGameData& gameData) const {
  // Such a level plays the ladder's match, so there is no board of its own for the stored match to
  // differ from.
  if (!LevelBoard(gameData)) return true;
  // With `7_12` noted, a request for level 13 of event 7 makes the key `7_13`, and the stored
  // match is not continued.
  const auto level = StoredMatchLevel(gameData.GameMode);
  // A match stored before levels were noted beside it goes on, as it always did.
  return !level || *level == LevelKey(*dynamic_cast<const EventsCoreGameData&>(gameData).EventPlayRequest);
}

// Sends the progress before the caller reports the start or the loss. On false the earlier request
// stays in `_playRequest`, so a caller may use that member for this level only after true.
bool EventsCoreGameModeStrategy::KeepAndReportProgress(const GameDataPtr& gameData) {
  const auto own = std::dynamic_pointer_cast<EventsCoreGameData>(gameData);
  if (!own) return false;
  _playRequest = own->EventPlayRequest;
  _appStateSender->EventsLevelProgressChanged(_playRequest, Progress());
  return true;
}

namespace {

/// The request of an event level that has a place of its own in its event's chain; null for any other.
const events::EventPlayRequest* CountedLevel(const IGameData& gameData) {
  // The result points at the request that the game data holds, so it must not be kept beyond that
  // data.
  const auto* own = dynamic_cast<const EventsCoreGameData*>(&gameData);
  const events::EventPlayRequest* request = own ? own->EventPlayRequest.get() : nullptr;
  return request && !request->UseAnyLevel() && request->LevelNum > 0 ? request : nullptr;
}

}  // namespace

int EventsCoreGameModeStrategy::LevelNumber(const IGameData& gameData, const Result& result) const {
  const events::EventPlayRequest* request = CountedLevel(gameData);
  return request ? base::SaturatingCast<int>(request->LevelNum) : result.Level;
}

std::optional<BaseGameModeStrategy::LevelOffer> EventsCoreGameModeStrategy::OfferedLevel(const GameDataPtr& gameData,
                                                                                         const Result& result) const {
  const events::EventPlayRequest* request = CountedLevel(*gameData);
  // The last level is ruled out before the number is raised, so a win never offers a step past the
  // chain's end. Winning level 4 of a longer chain offers 5; losing or tying it offers 4 again.
  if (!request || (result.IsWin() && request->IsLastLevel())) return std::nullopt;
  const std::uint32_t number = result.IsWin() ? request->LevelNum + 1 : request->LevelNum;
  // Copies of the event's type and id are captured, so the button relies neither on the request
  // nor on this strategy still being there.
  return LevelOffer{base::SaturatingCast<int>(number),
                    [facade = _facade, type = request->EventType, id = request->EventId, number] {
                      const auto api = facade->PublicApi();
                      // The event's own count has not reached that level, as when the win waits for the disk: its
                      // screen shows where the event stands.
                      if (!api || !api->Levels.RequestCurrentLevel(type, id, number)) {
                        SceneHelper::LoadScene(ProjectScenes::Menu);
                      }
                    }};
}

void EventsCoreGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData) {
  if (KeepAndReportProgress(gameData)) _appStateSender->EventLevelStarted(_playRequest);
  BaseGameModeStrategy::OnLevelStarted(gameData);
}

base::Action EventsCoreGameModeStrategy::WinStoredReport(const GameDataPtr& gameData) {
  base::Action anyLevel = BaseGameModeStrategy::WinStoredReport(gameData);
  const auto own = std::dynamic_pointer_cast<EventsCoreGameData>(gameData);
  if (!own) return anyLevel;
  _playRequest = own->EventPlayRequest;
  // Progress and time are read now, while they are still this level's, and the request is captured
  // by value because `_playRequest` may name another level when the action runs. The cast drops
  // the fraction, so a time of 75.8 goes out as 75.
  return [sender = _appStateSender, request = _playRequest, progress = Progress(), time = static_cast<int>(Time1s()),
          anyLevel] {
    sender->EventsLevelProgressChanged(request, progress);
    sender->EventLevelCompleted(request, time);
    anyLevel();
  };
}

void EventsCoreGameModeStrategy::OnLevelFailed(const GameDataPtr& gameData) {
  if (KeepAndReportProgress(gameData)) _appStateSender->EventLevelLose(_playRequest, static_cast<int>(Time1s()));
  BaseGameModeStrategy::OnLevelFailed(gameData);
}

void EventsCoreGameModeStrategy::OnGameScreenBackClick(const GameDataPtr& gameData) {
  if (const auto own = std::dynamic_pointer_cast<EventsCoreGameData>(gameData))
    _appStateSender->EventsLevelProgressChanged(own->EventPlayRequest, Progress());
}

void EventsCoreGameModeStrategy::OpenMainScreen(ui::IWindowsManager& windows) {
  // The request is kept while its event's screen opens. Once that fails it is dropped, and later
  // returns go straight to the shared main screen.
  if (_playRequest && _facade->OpenEventScreen(_playRequest, Constants::ScreenId::WinScreen)) return;
  _playRequest = nullptr;
  BaseGameModeStrategy::OpenMainScreen(windows);
}

}  // namespace tessaly::shell
