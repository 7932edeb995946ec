#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/object.h"
#include "events/framework/records/master_config.h"
#include "events/processing/analytics/analytics_event_meta.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/event/preparation_services.h"
#include "preparation_event/event/strategies.h"
#include "preparation_event/records/event_packages_persistant_data.h"

namespace tessaly::events {
class CommonEventOnboardingController;
class CommonEventStartConditions;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class PackagesController;

/// One preparation event as the device knows it, and the state machine that carries it from first sight to its
/// removal. The processor makes it, hands it newer configurations and drops it when it disappears. Main thread only.
class PreparationEvent final : public base::Object {
 public:
  /// With every state change, after it is saved and before the new state's entry actions.
  base::Event<PreparationEventState> StateChanged;
  /// When VIP mode is switched on.
  base::Event<> VipActivated;

  PreparationEvent(events::MasterConfigEventPtr config, PreparationServices services);
  ~PreparationEvent() override;

  std::uint32_t EventId() const { return _config->Meta ? _config->Meta->EventId : 0; }
  const std::string& AnalyticsId() const { return _analyticsMeta.AnalyticsId; }
  const events::MasterConfigEvent& Config() const { return *_config; }
  const std::shared_ptr<PreparationEventSpecificConfig>& SpecificConfig() const { return _specificConfig; }
  EventDataController& EventData() const { return *_eventData; }
  PackagesController& Packages() const { return *_packages; }
  const events::AnalyticsEventMeta& AnalyticsMeta() const { return _analyticsMeta; }
  events::CommonEventOnboardingController& Onboarding() const { return *_onboarding; }
  const PreparationServices& Services() const { return _services; }
  bool IsRemoved() const { return _isRemoved; }
  bool IsSkipped() const { return _isSkipped; }
  /// Over, or over before it began: nothing more of it is fetched, and what it still shows was fetched while it ran.
  bool IsOver() const { return _isSkipped || State() >= PreparationEventState::Finished; }
  PreparationEventState State() const { return _eventData->State(); }

  /// Null without a ready balance with segments; else the saved segment, or the first when that is out of range.
  SegmentBalancePtr SegmentBalance() const;
  int CurrentLevelIndex() const;
  int LastAwardedLevelIndex() const;
  /// The reward group of the current level, from 1.
  std::uint32_t Stage() const;
  /// 0 outside the segment's levels.
  std::uint32_t CurrentLevelDifficulty() const;
  std::uint32_t VipExtraTime() const { return _specificConfig ? _specificConfig->VipExtraTime : 0; }
  bool IsVip() const { return _eventData->Flag(PreparationEventFlags::IsVip); }
  /// The VIP extra time is over, or there is none to run: VIP while finished.
  bool IsVipFinished() const {
    return _eventData->Flag(PreparationEventFlags::IsExtraTimeFinished) ||
           (IsVip() && State() == PreparationEventState::Finished);
  }
  BaseLevelsStrategy& LevelsStrategy() const { return *_levelsStrategy; }
  BaseFinishEventStrategy& FinishEventStrategy() const { return *_finishEventStrategy; }

  /// Chooses the strategies and enters the saved state; once, after the processor has stored the event.
  void InitState();
  void UpdateState(bool onInit);
  void SetState(PreparationEventState state, bool isDisappearedBecauseAutoFinishedByTime = false);
  void MergeFromEvent(const events::MasterConfigEventPtr& configEvent);
  void OnSessionStateChanged(platform::ZorSessionState state);
  void SetFinishEventStrategy();
  void SetLevelsStrategy();

  void SetCurrentLevel(int index, float progress);
  void SetCurrentLevel(int index, const std::string& id, float progress) {
    _eventData->SetCurrentLevel(index, id, progress);
  }
  void SetLastAwardedLevel(int index);
  void SetLastAwardedLevel(int index, const std::string& id) { _eventData->SetLastAwardedLevel(index, id); }
  void ClaimAward();
  /// Switches VIP mode on: the second award, and the extra time added to the finish. Only with a VIP balance.
  void SetVip();
  /// Ends the event; nothing once it has disappeared or its data are gone.
  void HideEvent(bool autoFinishedByTime);
  /// Deletes its packages and its saved state.
  void RemoveData();

  bool CanShowBanner() const;
  bool CanShowWidget() const;
  void SetBannerShown(std::string_view bannerType);

  bool TryShowFinishWinPopup(base::Action onPopupClosed) {
    return _finishEventStrategy->TryShowFinishWinPopup(std::move(onPopupClosed));
  }
  bool TryShowFinishLosePopup(base::Action onPopupClosed) {
    return _finishEventStrategy->TryShowFinishLosePopup(std::move(onPopupClosed));
  }
  void FinishWinPopupOpened();
  void FinishLosePopupOpened();
  void FinishWinPopupClosed() { _finishEventStrategy->FinishWinPopupClosed(); }
  void FinishLosePopupClosed() { _finishEventStrategy->FinishLosePopupClosed(); }

  enum class SettingsType { Theme = 0, Localization = 1, Sound = 2 };
  /// Registers a package's colours, texts and sounds for the event, each once per source; absent ones are skipped.
  void AddThemeLocalizationAndSoundSettings(const base::Ref<ui::FeatureThemes>& themes,
                                            const presentation::LocalizationTextFiles* texts,
                                            presentation::ISoundEngineSettings* sounds,
                                            events::EventPackageType source);
  void AddThemeSettings(const base::Ref<ui::FeatureThemes>& themes, events::EventPackageType source);
  void AddLocalizationSettings(const presentation::LocalizationTextFiles& texts, events::EventPackageType source);
  /// Whether these are texts that the event has registered, which the localization reads as long as they stay.
  bool AreRegisteredTexts(const presentation::LocalizationTextFiles& texts) const;
  void AddSoundSettings(presentation::ISoundEngineSettings& sounds, events::EventPackageType source);
  /// Removes them whether or not they were registered.
  void RemoveThemeLocalizationAndSoundSettings(events::EventPackageType source);
  void RemoveThemeSettings(events::EventPackageType source);
  void RemoveLocalizationSettings(events::EventPackageType source);
  void RemoveSoundSettings(events::EventPackageType source);
  bool HasSettings(SettingsType type, events::EventPackageType source) const;

  /// Reports the saved state as "lo_state".
  void ReportState(bool isDisappearedBecauseAutoFinishedByTime) const;
  /// Arms the finish timer at `FinishTime`.
  void TrackFinish();

 private:
  void OnStartConditionsReached();
  void MakeStartConditions();
  void StopStartConditions();

  events::MasterConfigEventPtr _config;
  PreparationServices _services;
  std::shared_ptr<PreparationEventSpecificConfig> _specificConfig;
  events::AnalyticsEventMeta _analyticsMeta;
  std::shared_ptr<EventDataController> _eventData;
  std::unique_ptr<PackagesController> _packages;
  std::unique_ptr<events::CommonEventOnboardingController> _onboarding;
  std::shared_ptr<events::CommonEventStartConditions> _startConditions;
  base::EventToken _startConditionsToken{};
  std::unique_ptr<BaseLevelsStrategy> _levelsStrategy;
  std::unique_ptr<BaseFinishEventStrategy> _finishEventStrategy;
  void ForgetSettings(SettingsType type, events::EventPackageType source);

  std::vector<std::pair<SettingsType, events::EventPackageType>> _addedSettings;
  std::vector<base::Ref<presentation::LocalizationTextFiles>> _registeredTexts;
  bool _isRemoved = false;
  bool _isSkipped = false;
};

}  // namespace tessaly::preparation_event
