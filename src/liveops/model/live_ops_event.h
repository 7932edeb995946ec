#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/object.h"
#include "base/ref.h"
#include "liveops/model/live_ops_config.h"
#include "liveops/model/live_ops_event_progress.h"
#include "liveops/model/live_ops_event_services.h"
#include "liveops/model/live_ops_implementation.h"
#include "liveops/model/packages_validation.h"
#include "liveops/model/start_conditions.h"

namespace tessaly::engine {
class Template;
}
namespace tessaly::presentation {
class LocalizationTextFiles;
}

namespace tessaly::liveops {

class LiveOpsBannerData;
class LiveOpsBundleData;
class LiveOpsEventPackagesValidationManager;
class LiveOpsStageBasedEvent;
struct LiveOpsLevel;

/// One live-ops event as the player lives it: its config, its stored progress, the map or postcards that play it, its
/// start conditions and the check of its packs. The controller makes one current; the services must outlive it.
class LiveOpsEvent final : public base::Object {
 public:
  /// How long after the finish, in seconds, the finish UI is still offered: the finish popup, the last chance, and the
  /// window in which a started event whose banner was shown stays selectable. The one place this rule is written.
  static constexpr std::int64_t ShowFinishUiTime = 172800;

  /// Throws `ArgumentOutOfRangeError` for a seasonal type that is neither map nor postcard.
  LiveOpsEvent(LiveOpsEventConfig config, LiveOpsEventProgress progress, LiveOpsConditionCheckers checkers,
               const LiveOpsEventInitializationData& data);
  ~LiveOpsEvent() override;

  /// Once: allows the pack checks, then tries to start and show.
  void InitializeEvent();
  void StartChecking();
  void StopChecking();
  void TryStartAndShowEvent();
  /// True when the state changed. `allowFinish` ends an event past its finish even while a last chance is open.
  bool UpdateState(bool allowFinish);
  /// Chooses the segment and starts.
  void StartEvent();
  void SetLevelProgress(std::string_view levelId, float progress);
  void SetLevelComplete(std::string_view levelId);
  bool ApplyReward();
  bool VisitReward();
  void SetSegment(std::int32_t segment);
  bool IsNeedToMerge(const LiveOpsEventProgress* syncProgress) const;
  bool Merge(ILiveOpsProgressCollection& syncCollection, const LiveOpsEventProgress* syncProgress,
             bool syncLevelsInProgress);
  bool IsLastChance() const;

  /// Saves when it changed something.
  bool SetCustomValue(std::string_view key, std::optional<std::string> value = std::nullopt);
  bool GetCustomValue(std::string_view key, std::optional<std::string>& value) const;
  bool IsCustomValue(std::string_view key) const;
  /// Stores the progress in the host's collection and tells the controller.
  void SaveProgress();

  // The config.
  std::int32_t Id() const { return _config.id; }
  const std::string& AnalyticsId() const { return _config.analytics_id; }
  bool IsStartEvent() const { return _config.start_event; }
  LiveOpsEventType EventType() const { return _config.EventType(); }
  bool IsUniversal() const { return _config.is_universal; }
  bool IsLevelPreview() const { return _config.is_preview; }
  const LiveOpsEventConfig& Config() const { return _config; }
  LiveOpsEventConfig& Config() { return _config; }

  // The state.
  const LiveOpsEventProgress& Progress() const { return _progress; }
  LiveOpsEventProgress& Progress() { return _progress; }
  LiveOpsEventState State() const { return _progress.State; }
  std::int32_t SegmentId() const { return _progress.Segment; }
  base::DateTime StartDate() const;
  base::DateTime FinishDate() const;
  std::int32_t CompletePercent() const { return _implementation->CompletePercent(); }
  bool IsInternalBanner() const { return _isInternalBanner; }
  bool CanShowBanner() const { return _canShowBanner; }
  bool CanShowFullUi() const { return _canShowFullUi; }
  bool IsEventInitialized() const { return _isEventInitialized; }
  ILiveOpsImplementation& Implementation() const { return *_implementation; }
  /// Null for an event that is not stage-based.
  LiveOpsStageBasedEvent* StageBased() const;
  std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards() {
    return _implementation->GetAvailableRewards();
  }
  std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards(std::int32_t completeLevels) {
    return _implementation->GetAvailableRewards(completeLevels);
  }
  /// Every level; null when not stage-based or before the levels are known.
  const std::vector<LiveOpsLevel>* GetAllLevels() const;
  /// After `InitializeEvent` only.
  LiveOpsLevel* GetLevel(std::string_view levelId) const;
  std::optional<std::vector<LiveOpsLevel*>> GetStageLevels(std::string_view levelId) const;

  // What the checked packs gave.
  base::Ref<LiveOpsBundleData> BundleData;
  base::Ref<LiveOpsBannerData> BannerData;
  base::Ref<engine::Template> BannerVc;
  base::Ref<presentation::LocalizationTextFiles> LocalizationFiles;
  base::Ref<presentation::LocalizationTextFiles> LocalizationFilesBanner;

  LiveOpsEventStartConditionsManager& StartConditions() { return *_startConditions; }
  LiveOpsEventPackagesValidationManager& PackagesValidation() { return *_packagesValidation; }
  std::vector<std::uint32_t> GetAwards() const;

 private:
  void OnStartConditionsReached();
  void SetState(LiveOpsEventState state);
  void ChooseSegment();
  LevelsCheck ValidateSequence();
  void OnValidatedBanner(base::Ref<LiveOpsBannerData> data, base::Ref<engine::Template> view,
                         base::Ref<presentation::LocalizationTextFiles> texts);
  void OnValidatedResources(base::Ref<LiveOpsBundleData> bundle, base::Ref<LiveOpsBannerData> banner,
                            base::Ref<engine::Template> view);
  void OnValidatedLocalization(base::Ref<presentation::LocalizationTextFiles> texts);
  void OnValidatedLevels(const LiveOpsSequence& sequence);
  bool CanShowBannerByPacks() const;
  void ReportWaiting();

  LiveOpsEventConfig _config;
  const LiveOpsEventInitializationData& _data;
  std::unique_ptr<ILiveOpsImplementation> _implementation;
  bool _isInternalBanner = false;
  LiveOpsEventProgress _progress;
  /// What the checkers wait for.
  LiveopsEventConditionsMeta _conditionsTarget;
  bool _canShowBanner = false;
  bool _canShowFullUi = false;
  bool _isEventInitialized = false;
  std::unique_ptr<LiveOpsEventStartConditionsManager> _startConditions;
  std::unique_ptr<LiveOpsEventPackagesValidationManager> _packagesValidation;
};

/// The map for 0, the postcards for 1; throws `ArgumentOutOfRangeError` named "type" otherwise.
std::unique_ptr<ILiveOpsImplementation> MakeLiveOpsImplementation(std::int32_t type,
                                                                  const LiveOpsEventInitializationData& data,
                                                                  LiveOpsEvent& event);

}  // namespace tessaly::liveops
