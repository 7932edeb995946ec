#pragma once

#include <memory>
#include <vector>

#include "liveops/map/live_ops_map_builder.h"
#include "liveops/ui/screen/live_ops_event_screen_base.h"

namespace tessaly::liveops {

class LiveOpsStageBasedEvent;
class MapController;
struct PlayRequestData;

/// The screen of a map event: the event's levels on the map, each showing rebuilt from the saved progress, scrolled
/// to the next level; after a win the reward popup, the won level turning done, the bridge of a finished stage
/// unlocking, and the next level becoming current. A tap on the current level asks the host to start it.
class LiveOpsMapScreenVc final : public LiveOpsEventScreenBase {
 public:
  void Describe(base::Fields& fields) override;

  void Open(EventScreenSettings settings) override;
  const LiveOpsLevel* CurrentLevel() const override;
  bool IsReward() const { return _isReward; }
  MapController& Map() const { return *_mapController; }
  /// The reward popup's close, also called at once when no popup can show.
  void OnRewardPopupClosed();

 private:
  void ShowLogic(base::Action onComplete) override;
  /// The decorations beside the path move to their places for the new orientation.
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;

  const std::vector<LiveOpsLevel>* Levels() const;
  void TryShowReward();
  void FillProgress(bool withLast);
  void MoveToLast(bool withLast);
  void OnCellClick(std::int32_t levelIndex, engine::Node& button);
  void OnFinishTimer();
  void AfterDone();
  void MakeNextCurrent();
  void TakeInput();

  base::Ref<MapController> _mapController;
  bool _isReward = false;
  std::shared_ptr<PlayRequestData> _playRequestData;
};

}  // namespace tessaly::liveops
