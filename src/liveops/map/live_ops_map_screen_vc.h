#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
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
  /// The first level that is not complete; none when all are.
  const LiveOpsLevel* CurrentLevel() const override;
  /// The last level in the list that is complete; none before the first win.
  const LiveOpsLevel* CompletedLevel() const;
  /// The current event's stage-based part; none without one.
  LiveOpsStageBasedEvent* StageBasedGameEvent() const;
  /// The current event's levels; none without an event.
  const std::vector<LiveOpsLevel>* Levels() const;
  /// The stage the map is about: with `withLast` the current level's, otherwise the stage of the level before it (the
  /// win not yet replayed); the last stage when every level is complete.
  std::int32_t GetCurrentStage(bool withLast) const;
  /// The last win finished a stage.
  bool IsStageTransition() const;
  bool IsReward() const { return _isReward; }
  MapController& Map() const { return *_mapController; }
  /// The reward popup's close, also called at once when no popup can show.
  void OnRewardPopupClosed();
  /// Held while the sequence after a reward popup runs: the windows manager subscribes the top window again as the
  /// popup goes, and a tap then would meet levels and bridges halfway through their animations.
  void Subscribe() override;

 private:
  void ShowLogic(base::Action onComplete) override;
  /// The decorations move for the new orientation, and the map scrolls back to its level.
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void OnOrientationApplied();

  void TryShowReward();
  void FillProgress(bool withLast);
  void MoveToLast(bool withLast);
  void OnCellClick(std::int32_t levelIndex, engine::Node& button);
  void OnFinishTimer();
  engine::Routine MarkLastLevel();
  void AfterDone();
  void MakeNextCurrent();
  void TakeInput();

  base::Ref<MapController> _mapController;
  MapBuildSettings _buildSettings;
  bool _isReward = false;
  bool _inSequence = false;
  std::shared_ptr<PlayRequestData> _playRequestData;
};

}  // namespace tessaly::liveops
