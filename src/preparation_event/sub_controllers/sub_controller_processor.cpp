/*
 * Keeps the live events in step with the list of configs from the host. SetEvents filters the
 * list, cleans up after earlier sessions once, updates the cache, creates or merges events,
 * retires the missing ones and then starts downloads. State changes come back through
 * OnEventStateChanged, which writes the cache, tells listeners and drops ended events from the
 * list. Three timers drive the steps at the end of an event's life. Since a state change can
 * shorten the list, loops that may cause one walk a copy.
 */
#include "preparation_event/sub_controllers/sub_controller_processor.h"

#include <algorithm>

#include "events/packages/common_event_packages_service.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "platform/app/app_controller.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/controller/i_event_preparation_adapter.h"
#include "preparation_event/data/preparation_data_files.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/records/master_config_event_ext.h"

namespace tessaly::preparation_event {

using enum PreparationEventState;

namespace {

// Gives 0 for a config without meta, so callers need no null check of their own.
std::uint32_t IdOf(const events::MasterConfigEventPtr& config) {
  return config && config->Meta ? config->Meta->EventId : 0;
}

bool Lists(const std::vector<events::MasterConfigEventPtr>& configs, std::uint32_t eventId) {
  return std::ranges::any_of(configs, [&](const auto& config) { return IdOf(config) == eventId; });
}

}  // namespace

// The services must already hold a usable `files` here, because Data() goes through it at once.
SubControllerProcessor::SubControllerProcessor(PreparationServices services) : _services(std::move(services)) {
  Data();
}

SubControllerProcessor::~SubControllerProcessor() = default;

EventsDataController& SubControllerProcessor::Data() {
  return _services.files->Common();
}

// Must run before SetEvents, because each event is built with `_services` and needs the three
// tracker pointers in it. Those pointers do not own; the trackers belong to this object. The
// trackers are built after the services are replaced, so that they take the new clock and timers.
void SubControllerProcessor::Initialize(PreparationServices services, platform::IZorAppInfo* appInfo) {
  _services = std::move(services);
  // Binds a member method to this object in the form that FinishTracker calls when a timer
  // elapses.
  const auto step = [this](void (SubControllerProcessor::*method)(const EventPtr&)) {
    return [this, method](const EventPtr& event) { (this->*method)(event); };
  };
  _finishController =
      std::make_unique<FinishTracker>(_services.now, _services.timers, step(&SubControllerProcessor::OnFinishElapsed));
  _autoFinishController = std::make_unique<FinishTracker>(_services.now, _services.timers,
                                                          step(&SubControllerProcessor::OnAutoFinishElapsed));
  _vipFinishController = std::make_unique<FinishTracker>(_services.now, _services.timers,
                                                         step(&SubControllerProcessor::OnVipFinishElapsed));
  _services.finish = _finishController.get();
  _services.autoFinish = _autoFinishController.get();
  _services.vipFinish = _vipFinishController.get();
  // Only noted here. The first SetEvents acts on it and then stores the new version.
  _isNewModuleVersion = Data().Version() != kModuleVersion;
  if (appInfo) appInfo->SessionStateChanged.Subscribe(this, &SubControllerProcessor::OnSessionStateChanged);
}

// No list at all is treated like an empty one: there are no candidates, so the live events count
// as missing and are retired by state.
void SubControllerProcessor::SetEvents(const std::optional<std::vector<events::MasterConfigEventPtr>>& configEvents) {
  std::vector<events::MasterConfigEventPtr> candidates;
  if (configEvents) {
    for (const events::MasterConfigEventPtr& config : *configEvents) {
      if (!MasterConfigEventExt::IsValid(config.get())) continue;
      // An event recorded as disappeared is left out even while the config still lists it, so it
      // is not created again.
      if (!Data().IsEventDisappeared(IdOf(config))) candidates.push_back(config);
    }
  }
  // Runs once per processor, before the cache is updated and events are created, because it judges
  // the states that the last session left behind.
  if (_isFirstSetEvents) {
    _isFirstSetEvents = false;
    RemoveVanishedCachedEvents(candidates);
    if (_isNewModuleVersion) {
      _isNewModuleVersion = false;
      // Packages of the former module version go before any event is created, so new events do not
      // start from them. The persistent package files themselves stay, since the second argument
      // is false.
      for (const auto& cached : std::vector(Data().CachedEvents())) {
        if (cached && cached->state != Disappeared && cached->state != DisappearedFromConfig) {
          RemovePackages(cached->eventId, false);
        }
      }
      Data().SetVersion(std::string(kModuleVersion));
    }
  }
  UpdateCache(candidates);
  for (const events::MasterConfigEventPtr& candidate : candidates) CreateOrUpdateEvent(candidate);
  RemoveEventsMissingFrom(candidates);
  // Banners are requested for all events before the other updates of any event, hence two loops.
  for (const EventPtr& event : std::vector(_events)) {
    if (!event->IsOver()) event->Packages().DownloadBanner();
  }
  for (const EventPtr& event : std::vector(_events)) {
    if (!event->IsOver()) event->Packages().DownloadUpdates();
  }
}

// Cleans up events that ended up outside the config between sessions, for which no live object
// exists yet. A cached Finished event becomes Disappeared without a report; one in another state,
// such as Active, is reported and becomes DisappearedFromConfig.
void SubControllerProcessor::RemoveVanishedCachedEvents(const std::vector<events::MasterConfigEventPtr>& candidates) {
  for (const auto& cached : std::vector(Data().CachedEvents())) {
    if (!cached || cached->state == Disappeared || cached->state == DisappearedFromConfig) continue;
    const std::uint32_t eventId = cached->eventId;
    const auto config = _services.files->Config(eventId);
    // Without a saved config there is nothing to clean up from, so the entry stays as it is.
    if (!config->IsExistsOnDisk() || Lists(candidates, eventId)) continue;
    const auto event = _services.files->Event(eventId);
    if (cached->state != Finished) {
      // The analytics id and the content segment are read while the files still exist; both are
      // deleted further down.
      const auto& meta = config->Config()->Meta;
      events::EventsCoreAnalytics::EventStateChanged("disappeared", meta ? meta->AnalyticsId : "", eventId,
                                                     kEventTypeName, event->ContentSegment(), "", kModuleVersion);
    }
    Data().CreateOrUpdateCachedEvent(eventId, cached->state == Finished ? Disappeared : DisappearedFromConfig);
    _services.files->DeleteConfig(eventId);
    RemovePackages(eventId, true);
    event->DeleteData();
  }
}

void SubControllerProcessor::RemovePackages(std::uint32_t eventId, bool clearPersistantData) {
  const auto packages = _services.files->Packages(eventId);
  // Gathers the packages of all three lists into a copy before the data behind them is deleted or
  // cleared. A package that stands in more than one list is simply removed more than once.
  std::vector<events::MasterConfigEventPackagePtr> all = packages->Packages();
  all.insert(all.end(), packages->PackagesCurrent().begin(), packages->PackagesCurrent().end());
  all.insert(all.end(), packages->PackagesUpdate().begin(), packages->PackagesUpdate().end());
  for (const auto& package : all) {
    if (!package) continue;
    _services.packages->RemovePackage(package);
    _services.packages->RemovePackageUpdate(package);
  }
  if (clearPersistantData) {
    packages->DeleteData();
  } else {
    packages->ClearPackagesData();
  }
}

// Gives each candidate a cache entry. An unknown event, or one that had dropped out of the config,
// starts as New; entries in other states keep their state, so progress through the life cycle
// survives a new list.
void SubControllerProcessor::UpdateCache(const std::vector<events::MasterConfigEventPtr>& candidates) {
  for (const events::MasterConfigEventPtr& candidate : candidates) {
    const std::uint32_t eventId = IdOf(candidate);
    const CachedEventPersistantDataPtr cached = Data().GetEvent(eventId);
    if (!cached) {
      Data().CreateOrUpdateCachedEvent(eventId, New);
    } else if (cached->state == DisappearedFromConfig) {
      Data().CreateOrUpdateCachedEvent(eventId, New);
    }
    // Saved at once, also for an event seen for the first time: were it saved only on a later list, an event that
    // vanished before then could never be cleaned up.
    _services.files->Config(eventId)->SetConfig(candidate);
  }
}

void SubControllerProcessor::CreateOrUpdateEvent(const events::MasterConfigEventPtr& candidate) {
  // A known event takes the new config into the same object, so its subscriptions and timers stay
  // valid and are not made twice.
  if (const EventPtr existing = GetEvent(IdOf(candidate))) {
    existing->MergeFromEvent(candidate);
    return;
  }
  const auto event = std::make_shared<PreparationEvent>(candidate, _services);
  _events.push_back(event);
  // The handlers are stored in the event's own signals. Holding a shared pointer there would make
  // the event keep itself alive after it leaves the list.
  const std::weak_ptr<PreparationEvent> weak = event;
  event->StateChanged.Subscribe(this, [this, weak](PreparationEventState state) { OnEventStateChanged(weak, state); });
  event->Packages().LevelsValidated.Subscribe(this, [this, weak] {
    if (const auto ev = weak.lock())
      EventLevelsValidated.Raise(kEventTypeId, ev->EventId(), ev->EventData().ContentSegment());
  });
  // Comes last, so that state changes raised while the event initializes already find it in the
  // list and reach the handler.
  event->InitState();
}

void SubControllerProcessor::OnEventStateChanged(const std::weak_ptr<PreparationEvent>& weak,
                                                 PreparationEventState state) {
  // This shared pointer also keeps the event alive to the end of the method after it is erased
  // from the list below.
  const EventPtr event = weak.lock();
  if (!event) return;
  const std::uint32_t eventId = event->EventId();
  // The cache is written before the signals are raised, so a listener that asks GetCachedEventsIds
  // sees the new state.
  Data().CreateOrUpdateCachedEvent(eventId, state);
  const std::uint32_t segment = event->EventData().ContentSegment();
  switch (state) {
    case Active:
      EventLaunched.Raise(kEventTypeId, eventId, segment);
      break;
    // An event that ran its full course raises EventFinished and then shares the removal below;
    // one that dropped out of the config is removed without that signal.
    case Disappeared:
      EventFinished.Raise(kEventTypeId, eventId, segment);
      [[fallthrough]];
    case DisappearedFromConfig:
      std::erase(_events, event);
      _services.files->DeleteConfig(eventId);
      break;
    default:
      break;
  }
}

// An event that had already finished ends as Disappeared, while one cut short, even if Completed,
// ends as DisappearedFromConfig. That choice decides whether EventFinished is raised and whether
// UpdateCache may restart the event later.
void SubControllerProcessor::RemoveEventsMissingFrom(const std::vector<events::MasterConfigEventPtr>& candidates) {
  for (const EventPtr& event : std::vector(_events)) {
    if (Lists(candidates, event->EventId())) continue;
    switch (event->State()) {
      case New:
      case Wait:
      case Active:
      case Completed:
        event->SetState(DisappearedFromConfig, false);
        break;
      case Finished:
        event->SetState(Disappeared, false);
        break;
      default:
        break;
    }
  }
}

void SubControllerProcessor::OnSessionStateChanged(platform::ZorSessionState state) {
  for (const EventPtr& event : std::vector(_events)) event->OnSessionStateChanged(state);
}

// Reads the cache and not the live list, so it can also name events that have already been
// dropped.
std::vector<std::uint32_t> SubControllerProcessor::GetCachedEventsIds(PreparationEventState state) {
  std::vector<std::uint32_t> ids;
  for (const auto& cached : Data().CachedEvents()) {
    if (cached && cached->state == state) ids.push_back(cached->eventId);
  }
  return ids;
}

SubControllerProcessor::EventPtr SubControllerProcessor::GetEvent(std::uint32_t eventId) const {
  for (const EventPtr& event : _events) {
    if (event->EventId() == eventId) return event;
  }
  return nullptr;
}

bool SubControllerProcessor::IsLevelsValidated(std::uint32_t eventId) {
  const EventPtr event = GetEvent(eventId);
  return event && event->Packages().IsLevelsValidated();
}

// Lists events that are active, have a ready balance and have their banner package downloaded.
std::vector<events::EventPlayInfo> SubControllerProcessor::GetEventsInfos() {
  std::vector<events::EventPlayInfo> infos;
  for (const EventPtr& event : _events) {
    const EventBalancePtr balance = event->Packages().Data().Balance();
    if (event->State() != Active || !balance || !balance->IsReady()) continue;
    if (!event->Packages().IsPackageDownloaded(events::EventPackageType::Banner)) continue;
    events::EventPlayInfo info;
    info.EventTypeId = kEventTypeId;
    info.EventId = event->EventId();
    info.FinishDateUnixSec = event->EventData().FinishTime();
    const SegmentBalancePtr segment = event->SegmentBalance();
    const int count = segment ? segment->LevelsCount() : 0;
    const int current = event->CurrentLevelIndex();
    // With 20 levels, index 5 leaves 15 and an index past the end, such as 25, gives 0 through the
    // clamp, which also keeps the cast to unsigned from wrapping. A negative index counts all 20
    // as available, and a missing segment gives 0.
    info.AvailableLevels = static_cast<std::uint32_t>(!segment      ? 0
                                                      : current < 0 ? count
                                                                    : std::max(count - current, 0));
    info.LevelsMode =
        balance->LevelsMode() == LevelsMode::AnyLevel ? events::EventLevelMode::Any : events::EventLevelMode::Self;
    infos.push_back(info);
  }
  return infos;
}

void SubControllerProcessor::OnFinishElapsed(const EventPtr& event) {
  const EventBalancePtr balance = event->Packages().Data().Balance();
  // For a VIP player in a VIP event, the extra time is marked as over before the event leaves its
  // state.
  if (balance && balance->IsReady() && balance->IsVip() && event->IsVip()) {
    event->EventData().SetFlag(PreparationEventFlags::IsExtraTimeFinished, true);
    if (_services.adapter) _services.adapter->OnVipModeExtraTimeIsOver(event->EventId());
  }
  // If the auto-finish time has passed as well, for example because the app was closed across both
  // times, the event is hidden directly and skips the Finished state.
  if (event->FinishEventStrategy().IsAutoFinishedByTime()) {
    event->HideEvent(true);
  } else {
    event->SetState(Finished, false);
  }
}

void SubControllerProcessor::OnAutoFinishElapsed(const EventPtr& event) {
  event->HideEvent(false);
}

void SubControllerProcessor::OnVipFinishElapsed(const EventPtr& event) {
  event->EventData().SetFlag(PreparationEventFlags::IsExtraTimeFinished, true);
  if (_services.adapter) _services.adapter->OnVipModeExtraTimeIsOver(event->EventId());
  // Other finish strategies have no extra-time state; for them the step ends with the flag and the
  // adapter call. The flag is set first, so the strategy already finds it when its state changes.
  if (auto* vip = dynamic_cast<VipFinishEventStrategy*>(&event->FinishEventStrategy())) {
    vip->SetExtraTimeFinishedState(false);
  }
}

}  // namespace tessaly::preparation_event
