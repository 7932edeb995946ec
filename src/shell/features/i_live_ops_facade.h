#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "core/utils/feature.h"
#include "game/levels/generated_level_data.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::shell {

class LiveOpsGameData;

/// The shell's side of the live-ops app-state sender. Times are in seconds.
class ILiveOpsLevelSender {
 public:
  virtual ~ILiveOpsLevelSender() = default;

  virtual void OnLevelStarted(const LiveOpsGameData& gameData) = 0;
  virtual void OnLevelProgressChanged(const LiveOpsGameData& gameData, float progress) = 0;
  virtual void OnLevelCompleted(const LiveOpsGameData& gameData, float progress, float time1S) = 0;
  virtual void OnLevelFailed(const LiveOpsGameData& gameData, float progress, float time1S) = 0;
  /// A level of another mode, once its counters are updated.
  virtual void OnNonLiveOpsLevelCompleted() = 0;
  /// The main tutorial has just ended.
  virtual void OnMainTutorialCompleted() = 0;
};

/// The shell's door to the live-ops events. While `IsEnabled` is false, everything it hands out is empty.
class ILiveOpsFacade : public core::IFeature {
 public:
  virtual base::Ref<engine::Node> BannerTemplate() const = 0;
  virtual std::shared_ptr<ILiveOpsLevelSender> AppStateSender() const = 0;
  virtual void OpenLiveOpsScreenFromWinScreen() = 0;
  /// The board that the current event's level plays, from its level pack; none when it plays the ladder's.
  virtual std::optional<game::GeneratedLevelData> LevelBoard(std::string_view /*levelId*/) const { return {}; }
  /// The place of `levelId` in the current event's sequence, from 1; none when the event has no such level.
  virtual std::optional<int> LevelNumber(std::string_view /*levelId*/) const { return {}; }
  /// The level that the event's screen would have the player play once `levelId` is won, or lost: the next to win, or
  /// the same one again. None while the event cannot be played, and once every level is won.
  virtual std::optional<std::string> LevelToPlayAfter(std::string_view /*levelId*/, bool /*won*/) const { return {}; }
  /// Starts a level of the current event, as its screen's play button does; false when there is no such level.
  virtual bool PlayLevel(std::string_view /*levelId*/) { return false; }
  /// What a match of the current event's level is noted by: the event's id and the level's, since every week's event
  /// has levels of the same ids and boards of its own.
  virtual std::string MatchLevelKey(std::string_view levelId) const { return std::string(levelId); }
};

}  // namespace tessaly::shell
