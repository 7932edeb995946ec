/*
 * Runs one preparation event as a state machine over its saved record. SetState saves and reports
 * the new state, raises StateChanged and ends in UpdateState, which stops the work of the state
 * left behind and starts that of the current one: start conditions in Wait, finish tracking in
 * Active and Completed, the finish strategy in Finished, and deletion of the data in the two
 * disappeared states. Both strategies are dummies until InitState picks them by the balance. Calls
 * into the services, the tracker and the event handlers can lead back here, so the state is read
 * again after them where it matters.
 */
#include "preparation_event/event/preparation_event.h"

#include "core/extensions/date_times.h"
#include "events/conditions/common_event_onboarding_controller.h"
#include "events/conditions/common_event_start_conditions.h"
#include "events/framework/records/master_config_ext.h"
#include "events/packages/common_event_packages_initial_selector.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/data/preparation_data_files.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/records/master_config_event_ext.h"
#include "preparation_event/rules/event_rules.h"
#include "preparation_event/sub_controllers/finish_tracker.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/sound/sound_engine_settings.h"
#include "ui/feature_data/feature_themes.h"

#include <algorithm>

namespace tessaly::preparation_event {

using enum PreparationEventState;
using events::EventPackageType;

PreparationEvent::PreparationEvent(events::MasterConfigEventPtr config, PreparationServices services)
    : _config(std::move(config)), _services(std::move(services)) {
  // The code below dereferences Meta without a check, so an absent one is filled first, as
  // MergeFromEvent does for a later configuration.
  if (!_config->Meta) _config->Meta = std::make_shared<events::MasterConfigEventMeta>();
  _specificConfig = MasterConfigEventExt::GetSpecificConfig(*_config);
  _analyticsMeta = events::AnalyticsEventMeta(*_config->Meta, std::string(kEventTypeName), std::string(kModuleVersion));
  _eventData = _services.files->Event(EventId());
  _packages = std::make_unique<PackagesController>(*this);
  // The callback holds the data weakly: it does not keep the record alive, and a value that
  // arrives after the data is gone is dropped.
  const std::weak_ptr<EventDataController> data = _eventData;
  _onboarding = std::make_unique<events::CommonEventOnboardingController>(_analyticsMeta, _eventData->OnboardingValue(),
                                                                          [data](std::uint32_t value) {
                                                                            if (const auto saved = data.lock())
                                                                              saved->SetOnboardingValue(value);
                                                                          });
  // This only builds the conditions; they are started when UpdateState finds the event in Wait.
  MakeStartConditions();
  EventPackagesDataController& packages = _packages->Data();
  // The saved lists and the configuration's packages go in together, and the resulting lists
  // replace the saved ones.
  auto selection = events::CommonEventPackagesInitialSelector::SelectPackages(
      packages.PackagesCurrent(), packages.PackagesUpdate(), _config->Packages, *_services.packages, {}, true);
  packages.SetPackages(std::move(selection.newCurrentPackages), std::move(selection.newUpdatePackages));
  // UpdateState and other methods use the finish strategy without a null check, so there must be
  // one from the start, even before a balance is known.
  _levelsStrategy = std::make_unique<DummyLevelsStrategy>(*this);
  _finishEventStrategy = std::make_unique<DummyFinishEventStrategy>(*this);
}

// The conditions are held by a shared pointer and may outlive the event, so its subscription has
// to end here.
PreparationEvent::~PreparationEvent() {
  StopStartConditions();
}

void PreparationEvent::MakeStartConditions() {
  std::vector<std::shared_ptr<events::IEventStartCondition>> conditions;
  if (_services.startConditions) conditions = _services.startConditions(_config->Meta->StartConditions, EventId());
  _startConditions =
      std::make_shared<events::CommonEventStartConditions>(std::move(conditions), kEventTypeId, EventId());
}

void PreparationEvent::StopStartConditions() {
  if (!_startConditions) return;
  // Unsubscribing comes first, so that nothing raised during the abort reaches this event.
  _startConditions->Reached.Unsubscribe(_startConditionsToken);
  _startConditions->Abort();
}

SegmentBalancePtr PreparationEvent::SegmentBalance() const {
  const EventBalancePtr balance = _packages->Data().Balance();
  if (!balance) return nullptr;
  return balance->SegmentOrFirst(_eventData->ContentSegment());
}

int PreparationEvent::CurrentLevelIndex() const {
  // The temporary pointer keeps the segment alive until the call has returned.
  return _eventData->GetCurrentLevelIndex(SegmentBalance().get());
}

int PreparationEvent::LastAwardedLevelIndex() const {
  return _eventData->GetLastAwardedLevelIndex(SegmentBalance().get());
}

// Stages count from 1: a level whose reward has index 2 is in stage 3. Without a segment or a
// reward the stage is 1.
std::uint32_t PreparationEvent::Stage() const {
  const SegmentBalancePtr segment = SegmentBalance();
  if (!segment) return 1;
  const RewardInfo* reward = segment->GetRewardInfoByLevelIndex(CurrentLevelIndex()).first;
  return reward ? static_cast<std::uint32_t>(reward->Index) + 1 : 1;
}

std::uint32_t PreparationEvent::CurrentLevelDifficulty() const {
  const SegmentBalancePtr segment = SegmentBalance();
  const LevelBalancePtr level = segment ? segment->LevelAt(CurrentLevelIndex()) : nullptr;
  return level ? level->difficulty : 0;
}

void PreparationEvent::InitState() {
  // The strategies are chosen before UpdateState, which already calls the finish strategy.
  SetFinishEventStrategy();
  SetLevelsStrategy();
  UpdateState(true);
  // SetState reports only the state it enters, so New is reported here by hand before the event
  // moves on to Wait. A removed event reads a fresh record, which is why `_isRemoved` is asked and
  // not the state alone.
  if (!_isRemoved && State() == New) {
    ReportState(false);
    SetState(Wait, false);
  }
}

void PreparationEvent::SetFinishEventStrategy() {
  const EventBalancePtr balance = _packages->Data().Balance();
  FinishEventStrategyType wanted = FinishEventStrategyType::Dummy;
  if (balance && balance->IsReady()) {
    // VIP is asked first, so the finish mode plays no part for a VIP balance. Without a ready
    // balance the choice stays at the dummy.
    wanted = balance->IsVip()                                        ? FinishEventStrategyType::Vip
             : balance->FinishEventMode() == FinishEventMode::ByTime ? FinishEventStrategyType::ByTime
                                                                     : FinishEventStrategyType::ByTimeAndWin;
  }
  // A strategy of the right type is kept rather than rebuilt, so that calling this again does not
  // lose what it holds.
  if (_finishEventStrategy && _finishEventStrategy->Type() == wanted) return;
  switch (wanted) {
    case FinishEventStrategyType::Vip:
      _finishEventStrategy = std::make_unique<VipFinishEventStrategy>(*this);
      break;
    case FinishEventStrategyType::ByTime:
      _finishEventStrategy = std::make_unique<ByTimeFinishEventStrategy>(*this);
      break;
    case FinishEventStrategyType::ByTimeAndWin:
      _finishEventStrategy = std::make_unique<ByTimeAndWinFinishEventStrategy>(*this);
      break;
    default:
      _finishEventStrategy = std::make_unique<DummyFinishEventStrategy>(*this);
  }
}

void PreparationEvent::SetLevelsStrategy() {
  const EventBalancePtr balance = _packages->Data().Balance();
  LevelsStrategyType wanted = LevelsStrategyType::Dummy;
  if (balance && balance->IsReady()) {
    // Each mode other than AnyLevel gets the event's own levels.
    wanted =
        balance->LevelsMode() == LevelsMode::AnyLevel ? LevelsStrategyType::AnyLevel : LevelsStrategyType::EventLevels;
  }
  if (_levelsStrategy && _levelsStrategy->Type() == wanted) return;
  switch (wanted) {
    case LevelsStrategyType::AnyLevel:
      _levelsStrategy = std::make_unique<AnyLevelStrategy>(*this);
      break;
    case LevelsStrategyType::EventLevels:
      _levelsStrategy = std::make_unique<EventLevelsStrategy>(*this);
      break;
    default:
      _levelsStrategy = std::make_unique<DummyLevelsStrategy>(*this);
  }
}

// Setting the current state again does nothing: no save, no report and no restart of tracking. The
// report has to go out before UpdateState, because entering a disappeared state deletes the
// packages and the segment it describes.
void PreparationEvent::SetState(PreparationEventState state, bool isDisappearedBecauseAutoFinishedByTime) {
  if (state == State()) return;
  // The processor's handler may drop the last reference to this event.
  const auto pin = base::Pin(this);
  _eventData->SetState(state);
  ReportState(isDisappearedBecauseAutoFinishedByTime);
  StateChanged.Raise(state);
  // UpdateState reads the state from the record, so if a handler of StateChanged has already moved
  // the event on, the newer state is acted on.
  UpdateState(false);
}

// Whatever an earlier state left running is stopped first, whichever state it was, so a repeated
// call does not leave two subscriptions or an outdated finish time behind. `onInit` matters only
// to the finish strategy, which can thereby tell a restored Finished state from one just reached.
void PreparationEvent::UpdateState(bool onInit) {
  const auto pin = base::Pin(this);
  StopStartConditions();
  if (_services.finish) _services.finish->Remove(EventId());
  _finishEventStrategy->ResetState();
  switch (State()) {
    case New:
      if (_services.requestHideBanner) _services.requestHideBanner(EventId());
      break;
    case Wait:
      if (_services.requestHideBanner) _services.requestHideBanner(EventId());
      _startConditionsToken = _startConditions->Reached.Subscribe(this, &PreparationEvent::OnStartConditionsReached);
      _startConditions->Start();
      break;
    case Active:
      TrackFinish();
      // The state is checked again in case tracking has already moved the event on; the banner
      // must not be requested for an event that is no longer active.
      if (State() == Active && _services.requestShowBanner) _services.requestShowBanner(*this);
      break;
    case Completed:
      TrackFinish();
      break;
    case Finished:
      _finishEventStrategy->SetFinishedState(onInit);
      break;
    case Disappeared:
    case DisappearedFromConfig:
      if (_services.requestHideBanner) _services.requestHideBanner(EventId());
      // The data is removed once; a later pass through this state only asks for the banner to be
      // hidden.
      if (!_isRemoved) {
        _eventData->SetFlag(PreparationEventFlags::IsBannerHidden, true);
        RemoveData();
      }
      break;
  }
}

// The tracker gets the finish time as it is now, so whoever changes the time of a tracked event
// has to call this again. Without a tracker or a pin nothing is tracked.
void PreparationEvent::TrackFinish() {
  const auto pin = base::Pin(this);
  if (_services.finish && pin) _services.finish->Track(pin, _eventData->FinishTime());
}

void PreparationEvent::OnStartConditionsReached() {
  // Unsubscribed at once, so that the conditions cannot start the event a second time.
  _startConditions->Reached.Unsubscribe(_startConditionsToken);
  const std::optional<base::DateTime> date = _startConditions->TryGetStartDate();
  // The date given by the conditions takes precedence over the present moment, so the start may
  // lie in the past. With a start of 10000 and a duration of 3600 the finish is 13600.
  const std::uint32_t start = date ? core::ToUnixTimestamp(*date) : _services.now();
  _eventData->SetStartTime(start);
  _eventData->SetFinishTime(start + _config->Meta->DurationSec);
  _eventData->SetContentSegment(_services.segment ? _services.segment() : 0);
  // Asked after the times are saved, so that a strategy that looks at them sees those of this run.
  // The result decides whether EventStart is reported later and which reason HideEvent gives.
  _isSkipped = _finishEventStrategy->IsFinishedByTime();
  // The segment is saved and the balance set before the event becomes Active, so that the work and
  // the handlers of that state find both.
  _packages->TrySetBalance();
  SetState(Active, false);
  if (_services.cacheAward) {
    for (const auto& award : _config->Awards) {
      if (award) _services.cacheAward(award->AwardId);
    }
  }
}

void PreparationEvent::MergeFromEvent(const events::MasterConfigEventPtr& configEvent) {
  if (!configEvent) return;
  // Compared before `_config` is replaced, as afterwards the old metadata is out of reach. The new
  // configuration is taken over even when the metadata is equal, so its awards take effect; only
  // the times and conditions are then left alone.
  const bool sameMeta = events::MasterConfigEventMetaExt::IsEquals(_config->Meta, configEvent->Meta);
  _config = configEvent;
  if (!_config->Meta) _config->Meta = std::make_shared<events::MasterConfigEventMeta>();
  if (sameMeta) return;
  _specificConfig = MasterConfigEventExt::GetSpecificConfig(*_config);
  switch (State()) {
    case Active:
    case Completed:
      // Counted anew from the saved start, so the VIP time has to be added again. A start of 1000,
      // a new duration of 500 and 200 of VIP time give 1700, however often the configuration is
      // merged.
      _eventData->SetFinishTime(_eventData->StartTime() + _config->Meta->DurationSec + (IsVip() ? VipExtraTime() : 0));
      TrackFinish();
      break;
    case Finished:
      _finishEventStrategy->UpdateState();
      break;
    case Wait:
      // The waiting conditions were built from the old metadata, so they are stopped and replaced
      // before the wait begins again.
      StopStartConditions();
      MakeStartConditions();
      _startConditionsToken = _startConditions->Reached.Subscribe(this, &PreparationEvent::OnStartConditionsReached);
      _startConditions->Start();
      break;
    default:
      break;
  }
}

void PreparationEvent::OnSessionStateChanged(platform::ZorSessionState state) {
  // Saving at a stop is left to the data wrappers, which listen to the session themselves; here
  // only the states that depend on time are brought up to date.
  if (state != platform::ZorSessionState::started && state != platform::ZorSessionState::merged) return;
  if (State() == Finished) {
    _finishEventStrategy->UpdateState();
  } else if (State() == Active) {
    TrackFinish();
  }
}

void PreparationEvent::SetCurrentLevel(int index, float progress) {
  const SegmentBalancePtr segment = SegmentBalance();
  const LevelBalancePtr level = segment ? segment->LevelAt(index) : nullptr;
  // Index and id are saved together, because the id can give the index back while the stored one
  // is -1. A level that the segment lacks is saved with an empty id.
  _eventData->SetCurrentLevel(index, level ? level->levelId.value_or("") : "", progress);
}

void PreparationEvent::SetLastAwardedLevel(int index) {
  const SegmentBalancePtr segment = SegmentBalance();
  const LevelBalancePtr level = segment ? segment->LevelAt(index) : nullptr;
  _eventData->SetLastAwardedLevel(index, level ? level->levelId.value_or("") : "");
}

void PreparationEvent::ClaimAward() {
  // The VIP flag takes part in the choice of the award, so SetVip sets it before it calls this.
  // When no award fits, nothing is claimed or reported.
  const std::optional<std::uint32_t> awardId = AwardToClaim(_config->Awards, IsVip());
  if (!awardId) return;
  if (_services.claimAward) _services.claimAward(*awardId);
  const std::uint32_t now = _services.now();
  const std::uint32_t start = _eventData->StartTime();
  // The times are unsigned: with now at 90 and the start at 100 the plain difference would wrap to
  // 4294967286, so 0 is reported instead.
  events::EventsCoreAnalytics::RewardClaim(_analyticsMeta, _eventData->ContentSegment(), now > start ? now - start : 0,
                                           *awardId, {});
}

void PreparationEvent::SetVip() {
  const EventBalancePtr balance = _packages->Data().Balance();
  if (!balance || !balance->IsReady() || !balance->IsVip()) return;
  // An event that is already VIP returns here, so the extra time is added once and the award is
  // not claimed again.
  if (State() == Disappeared || IsVip()) return;
  const auto pin = base::Pin(this);
  _eventData->SetFlag(PreparationEventFlags::IsVip, true);
  _eventData->SetFlag(PreparationEventFlags::IsVipTutorialShown, false);
  if (_eventData->Flag(PreparationEventFlags::IsWin)) {
    // The VIP award is the second one: a won event claims again.
    _eventData->SetNeedSkipFinishPopup(false);
    ClaimAward();
  }
  const PreparationEventState state = State();
  if (state == Active || state == Completed || state == Finished) {
    // The saved finish is moved, not counted from now: a finish of 5000 with 600 of extra time
    // becomes 5600.
    _eventData->SetFinishTime(_eventData->FinishTime() + VipExtraTime());
  }
  VipActivated.Raise();
  // Read again rather than taken from `state`, since a handler of VipActivated may have changed
  // it.
  if (State() == Active || State() == Completed) {
    TrackFinish();
  } else if (State() == Finished) {
    _eventData->SetNeedSkipFinishPopup(false);
    // A finished event is opened again. Entering Active starts the tracking with the extended
    // time, so TrackFinish is not called here.
    SetState(Active, false);
  }
}

void PreparationEvent::HideEvent(bool autoFinishedByTime) {
  // A disappeared event's record is a fresh one: its stage and segment are no longer the event's.
  if (_isRemoved || State() == Disappeared) return;
  const auto pin = base::Pin(this);
  // Reason, stage and segment are taken before the state changes, because entering Disappeared
  // deletes the record they come from.
  const std::string_view reason = FinishReason(_isSkipped, _eventData->Flag(PreparationEventFlags::IsWin));
  const std::uint32_t stage = Stage();
  const std::uint32_t segment = _eventData->ContentSegment();
  SetState(Disappeared, autoFinishedByTime);
  events::EventsCoreAnalytics::EventFinish(_analyticsMeta.AnalyticsId, _analyticsMeta.EventId,
                                           _analyticsMeta.EventTypeName, reason, stage, segment,
                                           _analyticsMeta.ModuleVersion);
}

// The data object itself remains, so later reads through `_eventData` give a fresh record;
// `_isRemoved` is what tells that the event is over.
void PreparationEvent::RemoveData() {
  _packages->Clear();
  _eventData->DeleteData();
  _isRemoved = true;
}

bool PreparationEvent::CanShowBanner() const {
  const EventBalancePtr balance = _packages->Data().Balance();
  BannerFacts facts;
  facts.state = State();
  // Without a balance both facts are false, and the rule decides from there.
  facts.isBalanceReady = balance && balance->IsReady();
  facts.isVipBalance = balance && balance->IsVip();
  facts.isResourcesDownloaded = _packages->IsPackageDownloaded(EventPackageType::Resources);
  facts.isLevelsDownloaded = _packages->IsPackageDownloaded(EventPackageType::Levels);
  facts.isBannerShown = _eventData->IsBannerShown();
  facts.isBannerHidden = _eventData->Flag(PreparationEventFlags::IsBannerHidden);
  facts.isAutoFinishedByTime = _finishEventStrategy->IsAutoFinishedByTime();
  // The namespace is needed: inside the class the plain name finds this method, which takes no
  // facts.
  return preparation_event::CanShowBanner(facts);
}

bool PreparationEvent::CanShowWidget() const {
  WidgetFacts facts;
  facts.state = State();
  facts.hasSegmentBalance = SegmentBalance() != nullptr;
  facts.isAutoFinishedByTime = _finishEventStrategy->IsAutoFinishedByTime();
  facts.needSkipFinishPopup = _eventData->NeedSkipFinishPopup();
  facts.isWidgetCompleted = _eventData->Flag(PreparationEventFlags::IsWidgetCompleted);
  facts.isWin = _eventData->Flag(PreparationEventFlags::IsWin);
  return preparation_event::CanShowWidget(facts);
}

void PreparationEvent::SetBannerShown(std::string_view bannerType) {
  // The mark is saved, so the start and the first showing are reported once per event and not
  // again in a later run.
  if (_eventData->IsBannerShown()) return;
  _eventData->SetIsBannerShown(true);
  // An event whose time was already over when it began does not count as started, though its
  // banner is still reported.
  if (!_isSkipped) events::EventsCoreAnalytics::EventStart(_analyticsMeta, _eventData->ContentSegment());
  EventPreparationAnalytics::ShowBanner(_packages->AreResourcesAndLevelsLoaded(), _analyticsMeta,
                                        _eventData->ContentSegment(), bannerType);
}

void PreparationEvent::FinishWinPopupOpened() {
  // Saved before the strategy is told, so that whatever it does next already finds the mark; the
  // same holds for the losing popup.
  _eventData->SetNeedSkipFinishPopup(true);
  _finishEventStrategy->FinishWinPopupOpened();
}

void PreparationEvent::FinishLosePopupOpened() {
  _eventData->SetNeedSkipFinishPopup(true);
  _finishEventStrategy->FinishLosePopupOpened();
}

void PreparationEvent::AddThemeLocalizationAndSoundSettings(const base::Ref<ui::FeatureThemes>& themes,
                                                            const presentation::LocalizationTextFiles* texts,
                                                            presentation::ISoundEngineSettings* sounds,
                                                            EventPackageType source) {
  // A package may bring only some of the three; those that are null are passed over and can still
  // be added by a later call.
  if (themes) AddThemeSettings(themes, source);
  if (texts) AddLocalizationSettings(*texts, source);
  if (sounds) AddSoundSettings(*sounds, source);
}

void PreparationEvent::AddThemeSettings(const base::Ref<ui::FeatureThemes>& themes, EventPackageType source) {
  // One registration for each kind and source: a repeated call has no effect until the settings
  // are removed.
  if (HasSettings(SettingsType::Theme, source)) return;
  if (_services.addThemes) _services.addThemes(EventId(), static_cast<std::uint32_t>(source), themes);
  _addedSettings.emplace_back(SettingsType::Theme, source);
}

void PreparationEvent::AddLocalizationSettings(const presentation::LocalizationTextFiles& texts,
                                               EventPackageType source) {
  if (HasSettings(SettingsType::Localization, source)) return;
  // Texts are keyed by the name of the source, themes and sounds by its number; the removal has to
  // use the same key.
  if (_services.addTexts) _services.addTexts(EventId(), base::EnumName(source), texts);
  _addedSettings.emplace_back(SettingsType::Localization, source);
  // Entries that no longer point to any texts are dropped before a new one is added, so the list
  // does not keep growing.
  std::erase_if(_registeredTexts, [](const auto& registered) { return !registered; });
  _registeredTexts.emplace_back(const_cast<presentation::LocalizationTextFiles*>(&texts));
}

bool PreparationEvent::AreRegisteredTexts(const presentation::LocalizationTextFiles& texts) const {
  // Compared by address, so an equal copy of the texts does not count as registered.
  return std::ranges::any_of(_registeredTexts, [&](const auto& registered) { return registered.Get() == &texts; });
}

void PreparationEvent::AddSoundSettings(presentation::ISoundEngineSettings& sounds, EventPackageType source) {
  if (HasSettings(SettingsType::Sound, source)) return;
  if (_services.addSounds) _services.addSounds(EventId(), static_cast<std::uint32_t>(source), sounds);
  _addedSettings.emplace_back(SettingsType::Sound, source);
}

// The three removals can be called for a source that added nothing: the service is still told, and
// ForgetSettings ignores a missing entry.
void PreparationEvent::RemoveThemeLocalizationAndSoundSettings(EventPackageType source) {
  RemoveThemeSettings(source);
  RemoveLocalizationSettings(source);
  RemoveSoundSettings(source);
}

void PreparationEvent::RemoveThemeSettings(EventPackageType source) {
  if (_services.removeThemes) _services.removeThemes(EventId(), static_cast<std::uint32_t>(source));
  ForgetSettings(SettingsType::Theme, source);
}

void PreparationEvent::RemoveLocalizationSettings(EventPackageType source) {
  if (_services.removeTexts) _services.removeTexts(EventId(), base::EnumName(source));
  ForgetSettings(SettingsType::Localization, source);
}

void PreparationEvent::RemoveSoundSettings(EventPackageType source) {
  if (_services.removeSounds) _services.removeSounds(EventId(), static_cast<std::uint32_t>(source));
  ForgetSettings(SettingsType::Sound, source);
}

bool PreparationEvent::HasSettings(SettingsType type, EventPackageType source) const {
  return std::ranges::find(_addedSettings, std::pair(type, source)) != _addedSettings.end();
}

void PreparationEvent::ForgetSettings(SettingsType type, EventPackageType source) {
  if (const auto found = std::ranges::find(_addedSettings, std::pair(type, source)); found != _addedSettings.end()) {
    // Erasing one entry is enough, because HasSettings keeps the same pair from being added twice.
    _addedSettings.erase(found);
  }
}

void PreparationEvent::ReportState(bool isDisappearedBecauseAutoFinishedByTime) const {
  StateFacts facts;
  // The state comes from the record, so a new one must be saved before it is reported.
  facts.state = State();
  facts.isSkipped = _isSkipped;
  facts.isBannerDownloaded = _packages->IsPackageDownloaded(EventPackageType::Banner);
  facts.isResourcesDownloaded = _packages->IsPackageDownloaded(EventPackageType::Resources);
  facts.isLevelsDownloaded = _packages->IsPackageDownloaded(EventPackageType::Levels);
  EventPreparationAnalytics::EventStateChanged(facts, _analyticsMeta, _eventData->ContentSegment(),
                                               isDisappearedBecauseAutoFinishedByTime);
}

}  // namespace tessaly::preparation_event
