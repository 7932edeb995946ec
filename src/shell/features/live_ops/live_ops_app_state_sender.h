#pragma once

#include <memory>

#include "base/object.h"
#include "liveops/core/live_ops_host.h"
#include "shell/features/i_live_ops_facade.h"

namespace tessaly::game {
class GameProfileManager;
}
namespace tessaly::platform {
class IZorAppController;
enum class ZorSessionState;
}  // namespace tessaly::platform

namespace tessaly::shell {

class GameModeController;
class LiveOpsUiAdapter;

/// The game as the live-ops module sees it, and the shell's door for level results into it. The level events carry
/// stage -1: the shell does not know an event's stages.
class LiveOpsAppStateSender final : public base::Object,
                                    public liveops::ILiveOpsAppStateSender,
                                    public ILiveOpsLevelSender {
 public:
  LiveOpsAppStateSender(std::shared_ptr<platform::IZorAppController> zorAppController,
                        std::shared_ptr<GameModeController> gameModeController,
                        std::shared_ptr<LiveOpsUiAdapter> uiAdapter,
                        std::shared_ptr<game::GameProfileManager> gameProfileManager);
  ~LiveOpsAppStateSender() override;

  // What the module asks.
  bool IsTutorialComplete() const override;
  std::int32_t SessionNumber() const override;
  std::int32_t LevelsComplete() const override;
  base::DateTime InstallDate() const override;
  bool CanShowReward(liveops::LiveOpsRewardType type) const override;
  void RequestLevelStart(const std::shared_ptr<liveops::PlayRequestData>& data) override;
  std::int32_t GetContentSegment() const override { return 0; }
  bool ValidateLevelPack(std::string& error) override;
  std::string GetBannerType() const override { return "standard"; }

  // What the shell tells.
  void OnLevelStarted(const LiveOpsGameData& gameData) override;
  void OnLevelProgressChanged(const LiveOpsGameData& gameData, float progress) override;
  void OnLevelCompleted(const LiveOpsGameData& gameData, float progress, float time1S) override;
  void OnLevelFailed(const LiveOpsGameData& gameData, float progress, float time1S) override;
  void OnNonLiveOpsLevelCompleted() override;
  void OnMainTutorialCompleted() override;

 private:
  void OnSessionStateChanged(platform::ZorSessionState state);

  std::shared_ptr<platform::IZorAppController> _zorAppController;
  /// Weak: the game modes hold the live-ops strategy, which holds the facade and through it this sender.
  std::weak_ptr<GameModeController> _gameModeController;
  std::shared_ptr<LiveOpsUiAdapter> _uiAdapter;
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
};

}  // namespace tessaly::shell
