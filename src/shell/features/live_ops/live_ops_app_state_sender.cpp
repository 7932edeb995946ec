/*
 * Translates between the shell and the live-ops module. The shell's calls about levels and the
 * tutorial become events that the module can listen to, and the module's questions are answered
 * from the app controller and the game profile. A level that the module wants played goes the
 * other way, to the game modes as a start request. The session subscription lasts from the
 * constructor to the destructor.
 */
#include "shell/features/live_ops/live_ops_app_state_sender.h"

#include <cmath>

#include "game/saving/game_profile_manager.h"
#include "platform/app/app_controller.h"
#include "shell/features/live_ops/live_ops_ui_adapter.h"
#include "shell/modes/game_data.h"
#include "shell/modes/game_mode_controller.h"

namespace tessaly::shell {
namespace {

// Drops the fraction and does not round: 59.9 seconds become 59.
int WholeSeconds(float seconds) {
  return static_cast<int>(std::trunc(seconds));
}

}  // namespace

LiveOpsAppStateSender::LiveOpsAppStateSender(std::shared_ptr<platform::IZorAppController> zorAppController,
                                             std::shared_ptr<GameModeController> gameModeController,
                                             std::shared_ptr<LiveOpsUiAdapter> uiAdapter,
                                             std::shared_ptr<game::GameProfileManager> gameProfileManager)
    : _zorAppController(std::move(zorAppController)),
      _gameModeController(std::move(gameModeController)),
      _uiAdapter(std::move(uiAdapter)),
      _gameProfileManager(std::move(gameProfileManager)) {
  if (_zorAppController) {
    _zorAppController->SessionStateChanged.Subscribe(this, &LiveOpsAppStateSender::OnSessionStateChanged);
  }
}

LiveOpsAppStateSender::~LiveOpsAppStateSender() {
  // The app controller is shared and may outlive this object, so its event must not keep a handler
  // bound to it.
  if (_zorAppController) _zorAppController->SessionStateChanged.UnsubscribeAll(this);
}

bool LiveOpsAppStateSender::IsTutorialComplete() const {
  return _gameProfileManager && _gameProfileManager->MainTutorialCompleted();
}

std::int32_t LiveOpsAppStateSender::SessionNumber() const {
  // Without an app controller the session number reads 0, as the level count does without a
  // profile.
  return _zorAppController ? _zorAppController->SessionNumber() : 0;
}

std::int32_t LiveOpsAppStateSender::LevelsComplete() const {
  return _gameProfileManager ? _gameProfileManager->TotalCompletedLevels() : 0;
}

base::DateTime LiveOpsAppStateSender::InstallDate() const {
  return _zorAppController ? _zorAppController->InstallDate() : base::DateTime();
}

bool LiveOpsAppStateSender::CanShowReward(liveops::LiveOpsRewardType type) const {
  return type == liveops::LiveOpsRewardType::Hint || type == liveops::LiveOpsRewardType::Medal;
}

void LiveOpsAppStateSender::RequestLevelStart(const std::shared_ptr<liveops::PlayRequestData>& data) {
  // The weak pointer gives null once the game modes are gone; then no level starts and the event's
  // UI stays as it is.
  const auto gameModeController = _gameModeController.lock();
  if (!data || !gameModeController) return;
  gameModeController->RequestGameStart(std::make_shared<LiveOpsGameData>(data->LevelId, game::GameMode::LiveOps),
                                       /*clearData=*/false);
  // Raised after the request, so the UI is told to hide only when a start has been asked for.
  if (_uiAdapter) _uiAdapter->HideLiveOpsUi.Raise();
}

bool LiveOpsAppStateSender::ValidateLevelPack(std::string& error) {
  // Each pack is accepted, and the caller's text is emptied so that no message from an earlier
  // check is left in it.
  error.clear();
  return true;
}

void LiveOpsAppStateSender::OnLevelStarted(const LiveOpsGameData& gameData) {
  LiveOpsLevelStarted.Raise(gameData.LevelId, -1);
}

void LiveOpsAppStateSender::OnLevelProgressChanged(const LiveOpsGameData& gameData, float progress) {
  LiveOpsLevelProgressChanged.Raise(gameData.LevelId, progress);
}

void LiveOpsAppStateSender::OnLevelCompleted(const LiveOpsGameData& gameData, float progress, float time1S) {
  LiveOpsLevelComplete.Raise(gameData.LevelId, progress, WholeSeconds(time1S), std::nullopt, -1);
}

void LiveOpsAppStateSender::OnLevelFailed(const LiveOpsGameData& gameData, float progress, float time1S) {
  LiveOpsLevelFailed.Raise(gameData.LevelId, progress, WholeSeconds(time1S), -1);
}

void LiveOpsAppStateSender::OnNonLiveOpsLevelCompleted() {
  NotLiveOpsLevelComplete.Raise();
}

void LiveOpsAppStateSender::OnMainTutorialCompleted() {
  TutorialComplete.Raise();
}

void LiveOpsAppStateSender::OnSessionStateChanged(platform::ZorSessionState state) {
  // Of the session's states only the start is passed on; a change to another state raises nothing.
  if (state == platform::ZorSessionState::started) SessionChanged.Raise();
}

}  // namespace tessaly::shell
