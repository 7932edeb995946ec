#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "liveops/model/live_ops_implementation.h"
#include "liveops/model/live_ops_level_progress.h"
#include "liveops/packs/live_ops_resource_manager.h"

namespace tessaly::liveops {

class ILiveOpsProgressCollection;
class LiveOpsEvent;
struct LiveOpsEventInitializationData;

/// The level pack version and the levels of the player's saved progress in `config`'s event, as its kind keeps them.
std::optional<LiveOpsResourceManager::PlayedLevels> PlayedLevels(ILiveOpsProgressCollection& progress,
                                                                 const LiveOpsEventConfig& config);

/// Levels in stages, read from the level pack's sequence, with rewards at counts of completed levels. Lives as long as
/// its event, which must outlive it.
class LiveOpsStageBasedEvent : public base::Object, public ILiveOpsImplementation {
 public:
  static constexpr float Epsilon = 0.000001f;

  struct Stage {
    std::vector<LiveOpsLevel*> Levels;
    std::int32_t LevelsCount() const { return static_cast<std::int32_t>(Levels.size()); }
  };

  /// The level that changed.
  base::Event<const LiveOpsLevel&> ProgressChanged;

  LiveOpsStageBasedEvent(const LiveOpsEventInitializationData& data, LiveOpsEvent& parent);

  std::int32_t CompletePercent() const override;
  bool IsInitialized() const override { return _isInitialized; }
  LevelPackCheck TryValidateLevelPack(std::int32_t segment) override;
  void Initialize(const LiveOpsSequence& sequence) override;
  std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards() override;
  std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards(std::int32_t completeLevels) override;
  bool IsLastChance() const override;
  bool CheckWinCondition() const override;
  bool SetLevelProgress(std::string_view levelId, float progress) override;
  bool OnMerge(ILiveOpsProgressCollection& syncCollection, bool syncLevelsInProgress) override;

  LiveOpsStageBasedProgress* LevelsProgress() const { return _levelsProgress.get(); }
  /// Null for a stage beyond the list.
  const Stage* GetStage(std::int32_t stage) const;
  std::int32_t StagesCount() const { return static_cast<std::int32_t>(_stages.size()); }
  /// -1 without level progress.
  std::int32_t IncompleteLevels() const;
  /// The levels of stages 0 to `includeStages`.
  std::int32_t GetLevelsSum(std::int32_t includeStages) const;

 protected:
  virtual std::unique_ptr<LiveOpsStageBasedProgress> NewProgress() const = 0;
  virtual std::unique_ptr<LiveOpsStageBasedProgress> GetSavedProgress() const = 0;
  virtual void SaveEventProgress(const LiveOpsStageBasedProgress& progress) const = 0;
  virtual std::unique_ptr<LiveOpsStageBasedProgress> GetSyncProgress(ILiveOpsProgressCollection& sync) const = 0;
  /// Every level `Unlocked`; the map locks all but the first.
  virtual std::unique_ptr<LiveOpsStageBasedProgress> CreateNewStateBasedProgress(const LiveOpsSequence& sequence,
                                                                                 std::string_view version) const;
  /// Completing a level also opens the next one, on the map.
  virtual void OnLevelCompleted(LiveOpsLevel& /*level*/) {}
  /// The map marks "HasDoneLevels" only for a given progress of 1 or more, before the change test.
  virtual bool MarksDoneOnlyForWholeProgress() const { return false; }

  void SaveEventProgress() const;

  const LiveOpsEventInitializationData& _data;
  LiveOpsEvent& _parent;

 private:
  void UpdateProgress(LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence, std::string_view version);
  std::optional<LiveOpsSequence> GetSequenceData(std::int32_t segment, std::int32_t& newSegment, std::string& error);
  void BuildStages();
  std::optional<LiveOpsRewardItem_v3> GetAwardItem(const LiveOpsSequenceReward& reward) const;

  std::unique_ptr<LiveOpsStageBasedProgress> _levelsProgress;
  std::vector<Stage> _stages;
  bool _isInitialized = false;
};

/// Stores its level progress as `TProgress`, under the event id.
template <class TProgress>
class LiveOpsStageBasedEventOf : public LiveOpsStageBasedEvent {
 public:
  using LiveOpsStageBasedEvent::LiveOpsStageBasedEvent;

  std::string_view ProgressType() const override { return TProgress::kTypeName; }

 protected:
  std::unique_ptr<LiveOpsStageBasedProgress> NewProgress() const override { return std::make_unique<TProgress>(); }
  std::unique_ptr<LiveOpsStageBasedProgress> GetSavedProgress() const override;
  void SaveEventProgress(const LiveOpsStageBasedProgress& progress) const override;
  std::unique_ptr<LiveOpsStageBasedProgress> GetSyncProgress(ILiveOpsProgressCollection& sync) const override;
};

class MapGameEvent final : public LiveOpsStageBasedEventOf<MapProgress> {
 public:
  using LiveOpsStageBasedEventOf::LiveOpsStageBasedEventOf;

 protected:
  std::unique_ptr<LiveOpsStageBasedProgress> CreateNewStateBasedProgress(const LiveOpsSequence& sequence,
                                                                         std::string_view version) const override;
  void OnLevelCompleted(LiveOpsLevel& level) override;
  bool MarksDoneOnlyForWholeProgress() const override { return true; }
};

class PostcardsGameEvent final : public LiveOpsStageBasedEventOf<LiveOpsPostcardLevelsProgress> {
 public:
  using LiveOpsStageBasedEventOf::LiveOpsStageBasedEventOf;
};

}  // namespace tessaly::liveops
