/*
 * Fetches the packs that live events need and reads content out of the stored ones.
 * DownloadDependencies compares an event's config with the cache, announces what can be used
 * already and queues the rest; StartDownload picks an event, and RunChain gets the CDN list and
 * then one pack at a time. OnPackageDownloaded hands the file to the cache manager and starts the
 * next download, while failures go through EndChain to the error callback or to Retry.
 * `_isLoading` allows one chain at a time, and `_currentEvent` is a plain pointer into `_queue`,
 * so it must be cleared before its entry is destroyed. The loading methods look packs up through
 * StoredName, which may name another stored pack to read instead.
 */
#include "liveops/packs/live_ops_resource_manager.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "awards/pictures/sprite_extensions.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "core/data/data_provider.h"
#include "core/logging/loggers.h"
#include "core/screen/screen_utils.h"
#include "core/utils/application_utils.h"
#include "engine/device/device.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/template.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_backend_api.h"
#include "liveops/core/live_ops_settings.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/model/live_ops_sequence.h"
#include "liveops/packs/asset_bundles_resource_manager.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "liveops/packs/zvr_resource_manager.h"
#include "net/packages/package_download.h"
#include "net/packages/package_opens.h"
#include "platform/utils/device_utils.h"
#include "storage/zvr/hash_value.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::liveops {

// Static, so the value is shared by all managers. A download that fails for lack of space raises
// it, and StartDownload lowers it when it begins a new chain.
bool LiveOpsResourceManager::IsNoDiskSpace = false;

// An absent inner failure is written as a bare null, without quotes, so that the field is a JSON
// null and not a string.
std::string PackageFallbackData::ToString() const {
  return base::Format(R"({"Code":{0},"Time1s":{1},"Id":"{2}","InternalFallBackData":{3}})", kCode, Time1s, Id,
                      InternalFallBackData ? InternalFallBackData->ToString() : std::string("null"));
}

void ResourceManagerData::Describe(base::Fields& fields) {
  fields.Optional("CdnHash", CdnHash);
  fields.Optional("Cdn", Cdn);
  fields.Optional("CdnIndex", CdnIndex);
}

LiveOpsResourceManager::LiveOpsResourceManager(std::shared_ptr<core::IDataProvider> store,
                                               std::shared_ptr<core::IJsonProvider> json,
                                               std::shared_ptr<LiveOpsSubControllerBackendApi> backendApi,
                                               base::Ref<LiveOpsSettings> settings,
                                               std::shared_ptr<platform::IZorUtils> zorUtils,
                                               base::Ref<engine::Component> host, DownloadError onDownloadError,
                                               PackageAvailable onPackageAvailable, EventComplete onEventComplete)
    : _store(std::move(store)),
      _json(std::move(json)),
      _backendApi(std::move(backendApi)),
      _settings(std::move(settings)),
      _zorUtils(std::move(zorUtils)),
      _host(std::move(host)),
      _onDownloadError(std::move(onDownloadError)),
      _onPackageAvailable(std::move(onPackageAvailable)),
      _onEventComplete(std::move(onEventComplete)) {
  // A saved state that cannot be read costs only the remembered CDN list, its hash and the index;
  // the manager starts with none of them.
  try {
    _data = _store->GetValue<ResourceManagerData>(kDataKey);
  } catch (const base::Error&) {
    _data = {};
  }
  // A saved index outside the list would name no CDN at all.
  const std::size_t count = _data.Cdn ? _data.Cdn->size() : 0;
  // The max with 1 lets index 0 pass when there is no list. With three CDNs, 0 to 2 are kept,
  // while 3 or -1 goes back to 0.
  if (_data.CdnIndex < 0 || static_cast<std::size_t>(_data.CdnIndex) >= std::max<std::size_t>(count, 1)) {
    _data.CdnIndex = 0;
  }
  // Must exist before the two readers below, which are built on a reference to it.
  _cacheManager = std::make_unique<CacheManager>(CacheRoot(), _store);
  _bundles = std::make_unique<AssetBundlesResourceManager>(*_cacheManager);
  _zvr = std::make_unique<ZvrResourceManager>(*_cacheManager);
}

// The waiting routines resume in members of this object, so they are stopped before it goes away.
LiveOpsResourceManager::~LiveOpsResourceManager() {
  _retry.Stop();
  for (engine::RoutineHandle& requeue : _requeues) requeue.Stop();
}

std::filesystem::path LiveOpsResourceManager::CacheRoot() {
  return core::ApplicationUtils::OpsResources() / std::string(kCacheFolder);
}

// Level packs are zvr packages and carry that extension; packs of the other kinds are bundles and
// have none. The same name is the key in the cache's version table, in `_rejections` and in
// `_readInstead`, so it has to be built here and nowhere else.
std::string LiveOpsResourceManager::GetResourceName(LiveOpsResourceType type, std::int32_t id) {
  return PackId{type, id}.ToString() +
         std::string(type == LiveOpsResourceType::LevelsPack ? kZvrExtension : std::string_view());
}

// None when there is no list or an empty one, which RunChain turns into a failure.
std::optional<std::string> LiveOpsResourceManager::CdnUrl() const {
  if (!_data.Cdn || _data.Cdn->empty()) return std::nullopt;
  // The modulo keeps the index inside the list: index 4 in a list of three gives entry 1.
  return (*_data.Cdn)[static_cast<std::size_t>(_data.CdnIndex) % _data.Cdn->size()];
}

void LiveOpsResourceManager::SaveData() {
  _store->SetValue(kDataKey, _data);
}

// Queue.

void LiveOpsResourceManager::DownloadDependencies(const std::vector<const LiveOpsEventConfig*>& configs) {
  // Only the first config goes to the front of the queue; the exchange clears the flag, so the
  // rest are appended in their order. A null config throws after the ones before it were already
  // queued.
  bool isCurrent = true;
  for (const LiveOpsEventConfig* config : configs) {
    if (!config) throw base::ArgumentError("config");
    DownloadDependencies(*config, std::exchange(isCurrent, false));
  }
}

void LiveOpsResourceManager::ExpectReads(const LiveOpsConfig& config) {
  for (const LiveOpsEventConfig& event : config.content) ExpectReads(event);
}

// Tells the cache what this event will read from its packs: previews when the event is itself a
// preview, and for the localization pack which of the event's other packs name its texts.
// DownloadDependencies does this before it looks at any version.
void LiveOpsResourceManager::ExpectReads(const LiveOpsEventConfig& config) {
  if (config.is_preview && config.level_pack) {
    _cacheManager->ExpectPreviews(GetResourceName(LiveOpsResourceType::LevelsPack, config.level_pack->id));
  }
  // Without a localization pack there are no texts to be named; the previews above are registered
  // either way.
  if (!config.localization) return;
  std::vector<std::string> namers;
  for (const LiveOpsResourceType type : {LiveOpsResourceType::ResourcePack, LiveOpsResourceType::Banner}) {
    if (const LiveOpsConfigResource* pack = config.GetPack(type)) namers.push_back(GetResourceName(type, pack->id));
  }
  _cacheManager->ExpectTextsNamedBy(GetResourceName(LiveOpsResourceType::Localization, config.localization->id),
                                    std::move(namers));
}

// Sorts the event's packs into those to fetch and those that can be used as they are, announces
// the second group and queues the event when something is left to fetch. Callbacks run inside this
// call, before the entry is in the queue.
void LiveOpsResourceManager::DownloadDependencies(const LiveOpsEventConfig& config, bool isCurrent) {
  ExpectReads(config);
  std::deque<PackageData> packages;
  std::vector<LiveOpsResourceType> upToDate;
  for (const LiveOpsResourceType type : {LiveOpsResourceType::Banner, LiveOpsResourceType::ResourcePack,
                                         LiveOpsResourceType::Localization, LiveOpsResourceType::LevelsPack}) {
    const LiveOpsConfigResource* pack = config.GetPack(type);
    // A kind the config does not name has nothing to wait for, so it counts as up to date and is
    // announced like a stored pack.
    if (!pack) {
      upToDate.push_back(type);
      continue;
    }
    std::optional<std::string> cached = _cacheManager->GetVersion(GetResourceName(type, pack->id));
    // A stored version that does not read is none: comparing with it would fail at every launch.
    if (cached && !ParseServerStamp(*cached)) cached.reset();
    int newer = 0;
    try {
      // Only the result 1 leads to a fetch, so a stored version that is equal to the config's, or
      // newer, stays. With nothing stored, the comparison is made with an empty stamp.
      newer = TimeVersionCompare(cached.value_or(""), pack->updated_at);
    } catch (const base::ArgumentError& error) {
      // `IsValid` keeps such stamps out; a pack that slipped through is neither fetched nor offered.
      core::EngineLog().LogWarning(std::string(LiveOpsSettings::Tag) + " " + error.what());
      continue;
    }
    // A version that failed its check too often in this session is not fetched again until the next one; an older
    // version that is stored serves meanwhile.
    const bool givenUp = newer == 1 && IsGivenUp(GetResourceName(type, pack->id), pack->updated_at);
    // Given up and with nothing stored, the pack enters neither list: it is not announced and not
    // fetched, and the event's other packs go on without it.
    if (givenUp && !cached) continue;
    if (newer != 1 || givenUp) {
      upToDate.push_back(type);
      continue;
    }
    // Offline, a level pack that is not stored cannot arrive now, so a stored pack that the player
    // has already played is looked for and read under this pack's name. A choice made earlier is
    // not searched for again. The wanted pack is still queued below.
    if (const std::string name = GetResourceName(type, pack->id);
        !cached && type == LiveOpsResourceType::LevelsPack && !_readInstead.contains(name) && IsOffline()) {
      if (std::optional<std::string> played = FindPlayedLevelPack(config, name)) _readInstead[name] = *played;
    }
    // IsUpdate means that an older version is stored. The event can run on that one meanwhile, and
    // the pack is not announced a second time when the new version arrives.
    packages.push_back({.ResourceType = type,
                        .RequiredResource = *pack,
                        .IsUpdate = cached.has_value(),
                        .Size = std::int64_t{pack->size}});
  }
  auto entry = std::make_unique<EventToDownload>(config, std::move(packages), std::move(upToDate));
  // Reads the entry's own lists, since the local ones were moved into it.
  for (const LiveOpsResourceType type : entry->UpToDatePackages) {
    if (_onPackageAvailable) _onPackageAvailable(*entry, type);
  }
  for (const PackageData& package : entry->Packages) {
    // A pack read in place of this one serves meanwhile, as an older version does.
    const bool isServed =
        package.IsUpdate || _readInstead.contains(GetResourceName(package.ResourceType, package.RequiredResource.id));
    if (isServed && _onPackageAvailable) _onPackageAvailable(*entry, package.ResourceType);
  }
  // Complete has nothing to fetch, so the event is reported and its entry dropped. Update is
  // reported as well, because the stored versions serve, but goes on to the queue for the newer
  // ones. Progress is reported only once FinishCurrent takes it off the queue.
  switch (entry->State()) {
    case DownloadState::Complete:
      entry->StartDownload();
      if (_onEventComplete) _onEventComplete(*entry);
      return;
    case DownloadState::Update:
      entry->StartDownload();
      if (_onEventComplete) _onEventComplete(*entry);
      break;
    case DownloadState::Progress:
      break;
  }
  // An event is queued once: a newer config replaces the entry made from the older one.
  const auto same = std::ranges::find_if(_queue, [&](const auto& queued) { return queued->Id == entry->Id; });
  if (same != _queue.end()) {
    // The pointer would otherwise outlive the entry erased below. A pack download still running
    // for that entry is discarded by OnPackageDownloaded, which then finds no current event.
    if (_currentEvent == same->get()) _currentEvent = nullptr;
    _queue.erase(same);
  }
  // Being put in front does not interrupt a running download; StartDownload returns at once while
  // one is loading, and the new order counts at the next pick.
  if (isCurrent) {
    _queue.insert(_queue.begin(), std::move(entry));
  } else {
    _queue.push_back(std::move(entry));
  }
  StartDownload(false);
}

// Does nothing while a chain runs, so it can be called after any change to the queue. Unless
// called after an error, it picks the first entry that has not failed; an entry with no pack left
// is finished on the way and the search goes on.
void LiveOpsResourceManager::StartDownload(bool afterError) {
  if (_isLoading) return;
  // A pending wait is dropped, as the work that it would resume begins now.
  _retry.Stop();
  while (true) {
    if (!_isCdnFetched) _currentEvent = nullptr;
    if (!afterError) {
      const auto first = std::ranges::find_if(_queue, [](const auto& entry) { return !entry->IsFailed; });
      _currentEvent = first == _queue.end() ? nullptr : first->get();
    }
    if (!_currentEvent) return;
    _currentEvent->StartDownload();
    if (_currentEvent->Next()) break;
    FinishCurrent();
    // FinishCurrent has cleared the current event, so the next round has to pick from the queue
    // even if this call came from a retry.
    afterError = false;
  }
  IsNoDiskSpace = false;
  _isLoading = true;
  RunChain();
}

// Gives the events that failed earlier, and each queued pack, a full set of tries again. What the
// cache has given up on is not changed here.
void LiveOpsResourceManager::StartDownloadOnNewSession() {
  for (const auto& entry : _queue) {
    entry->IsFailed = false;
    for (PackageData& package : entry->Packages) package.Tries = 0;
  }
  StartDownload(false);
}

// Lifts the failed mark of one event but keeps the count of its tries and its place in the queue.
// StartDownload still takes the first entry that has not failed, so an earlier one goes before it.
void LiveOpsResourceManager::DownloadNow(std::int32_t eventId) {
  for (const auto& entry : _queue) {
    if (entry->Id == eventId) entry->IsFailed = false;
  }
  StartDownload(false);
}

// `_currentEvent` has to be cleared with the queue that owns its target. A CDN answer that comes
// in while nothing is loading is ignored by the callbacks in RequestCdnList, and the next chain
// asks for the list again.
void LiveOpsResourceManager::ClearDownloadQueue() {
  if (_download) _download->Abort();
  _download.reset();
  _isLoading = false;
  _queue.clear();
  _currentEvent = nullptr;
  _isCdnFetched = false;
}

// The entry is taken out of the queue but kept alive in a local until the callback returns. The
// callback therefore gets a valid event, and may queue the same event again without meeting the
// finished entry.
void LiveOpsResourceManager::FinishCurrent() {
  const auto found = std::ranges::find_if(_queue, [this](const auto& entry) { return entry.get() == _currentEvent; });
  if (found == _queue.end()) return;
  std::unique_ptr<EventToDownload> finished = std::move(*found);
  _queue.erase(found);
  _currentEvent = nullptr;
  if (_onEventComplete) _onEventComplete(*finished);
}

// Runs in two passes when the CDN list has not been fetched: the first ends in RequestCdnList,
// whose answer sets `_isCdnFetched` and calls this again. Each way out that is not a request ends
// in EndChain, which clears `_isLoading`; without that no later download could start.
void LiveOpsResourceManager::RunChain() {
  if (!_backendApi || !_backendApi->IsInternetConnection()) {
    return EndChain(std::make_shared<core::NetworkFallbackData>());
  }
  if (!_isCdnFetched) return RequestCdnList();
  if (!CdnUrl()) {
    // Thrown and caught on the spot because the fallback data takes an exception pointer, and
    // std::current_exception gives one only while an exception is being handled.
    try {
      throw base::Error("[liveops] no cdn url");
    } catch (const base::Error&) {
      return EndChain(std::make_shared<core::ExceptionFallbackData>(std::current_exception()));
    }
  }
  DownloadPackage();
}

// Sends the hash saved with the last list. An answer without urls leaves the saved list and index
// in use and stores only the hash that came with it.
void LiveOpsResourceManager::RequestCdnList() {
  _backendApi->RequestCdn(
      _settings ? _settings->CdnUrl() : std::string(), _data.CdnHash,
      [self = base::Ref(this)](std::shared_ptr<core::IFallbackData> failure) {
        // Nothing is done when the manager is gone or the chain was ended in the meantime, as
        // ClearDownloadQueue does.
        if (self && self->_isLoading) self->EndChain(std::move(failure));
      },
      [self = base::Ref(this)](std::optional<std::vector<std::string>> urls, std::string hash) {
        if (!self || !self->_isLoading) return;
        ResourceManagerData& data = self->_data;
        data.CdnHash = std::move(hash);
        if (urls) {
          // The CDN in use keeps its place when the new list still has it.
          std::int32_t index = 0;
          // With b in use from the list a, b and a new list c, a, b, the index goes from 1 to 2;
          // if b is gone it becomes 0. Index 0 is not looked up, so a device on the first CDN
          // takes whichever is first in the new list.
          if (data.CdnIndex != 0) {
            if (const auto current = self->CdnUrl()) {
              const auto found = std::ranges::find(*urls, *current);
              if (found != urls->end()) index = static_cast<std::int32_t>(found - urls->begin());
            }
          }
          // Replaced only after the lookup above, because CdnUrl reads the old list through the
          // old index.
          data.Cdn = std::move(urls);
          data.CdnIndex = index;
        }
        self->SaveData();
        // Set before RunChain, which would otherwise request the list again.
        self->_isCdnFetched = true;
        self->RunChain();
      });
}

struct PackageDownloadOutcome {
  net::PackageDownloadResult result;
  std::filesystem::path target;
};

// Needs a current event with a pack left to fetch, and a CDN url. The result comes back through
// OnPackageDownloaded.
void LiveOpsResourceManager::DownloadPackage() {
  PackageData& package = *_currentEvent->Next();
  const std::string name = GetResourceName(package.ResourceType, package.RequiredResource.id);
  // Downloaded under its pending name, from which the keep renames it into place or leaves it as the pending update.
  const auto target = _cacheManager->GetFilePath(CacheManager::PendingName(name, package.RequiredResource.updated_at));
  package.StartDownloadTime = LiveOpsTimeManager::Now();
  // Only one base is given: changing to another CDN happens between tries, in OnPackageDownloaded.
  // The free space is read through a callback and is -1 when there are no utils to ask.
  net::PackageDownloadOrder order{
      .bases = {*CdnUrl()},
      .relativeUrl = package.RequiredResource.url,
      .target = target.value_or(std::filesystem::path()),
      .declaredSize = package.Size,
      .freeSpaceRule = net::FreeSpaceRule::MoreThanSize,
      .freeSpace = [utils = _zorUtils] { return utils ? utils->GetAvailableDiskMemoryBytes() : -1; },
      .timeoutSeconds = static_cast<double>(_backendApi->TimeoutContent()),
  };
  for (const auto& [key, value] : _backendApi->ContentHeaders()) order.headers.Set(key, value);
  // The order holds an empty path in this case, so this check has to come before a download is
  // made from it.
  if (!target) {
    auto failure = std::make_shared<PackageFallbackData>();
    failure->Id = package.GetPackId().ToString();
    return EndChain(failure);
  }
  // Stored and subscribed before Start, so that a completion finds both in place however early it
  // comes.
  _download = std::make_shared<net::PackageDownload>(std::move(order));
  _download->Completed.Subscribe(this, [this, target = *target](const net::PackageDownloadResult& result) {
    OnPackageDownloaded({result, target});
  });
  _download->Start();
}

// Ends in one of three ways: a failed download, a file that the cache did not keep, or a stored
// pack followed by the next download. The first two go to EndChain.
void LiveOpsResourceManager::OnPackageDownloaded(const PackageDownloadOutcome& outcome) {
  _download.reset();
  // The event was replaced or removed while its pack was on the way, so the result is dropped. The
  // flag must be cleared first, or StartDownload would return without picking the next event.
  if (!_currentEvent || !_currentEvent->Next()) {
    _isLoading = false;
    return StartDownload(false);
  }
  PackageData& package = *_currentEvent->Next();
  const std::string name = GetResourceName(package.ResourceType, package.RequiredResource.id);
  // The last attempt stands for the whole download in reports; there may be none at all.
  const net::PackageAttempt* attempt = outcome.result.attempts.empty() ? nullptr : &outcome.result.attempts.back();
  if (!outcome.result.IsSuccess()) {
    // Reported with the needed and the available bytes, and without moving to another CDN, since a
    // full disk has nothing to do with the server.
    if (outcome.result.failure == net::PackageDownloadFailure::NoSpace) {
      IsNoDiskSpace = true;
      auto failure = std::make_shared<core::StorageFallbackData>();
      failure->RequiredStorageSpace = package.Size;
      failure->AvailableSpace = attempt ? attempt->freeSpace : 0;
      return EndChain(failure);
    }
    auto failure = std::make_shared<PackageFallbackData>();
    failure->Time1s = LiveOpsTimeManager::GetTime1s(package.StartDownloadTime);
    failure->Id = package.GetPackId().ToString();
    failure->InternalFallBackData = std::make_shared<core::ServerFallbackData>();
    if (attempt) {
      failure->InternalFallBackData->Url = attempt->url;
      failure->InternalFallBackData->Message = attempt->error;
      // A timeout is reported as -1, whatever status the attempt holds.
      failure->InternalFallBackData->ServerCode =
          attempt->failure == net::PackageDownloadFailure::Timeout ? -1 : attempt->status;
    }
    // The next try goes to the next CDN, wrapping at the end: with three, index 2 becomes (2 + 1)
    // % 3 = 0. Without a connection the failure says nothing about the CDN, so the index stays. It
    // is saved, so a later launch begins with the CDN reached here.
    if (_backendApi->IsInternetConnection() && _data.Cdn && !_data.Cdn->empty()) {
      _data.CdnIndex = static_cast<std::int32_t>((static_cast<std::size_t>(_data.CdnIndex) + 1) % _data.Cdn->size());
      SaveData();
    }
    return EndChain(failure);
  }
  const std::string version = package.RequiredResource.updated_at;
  // The pending name has to be built from the same name and version as in DownloadPackage, since
  // that is where the file was written.
  const net::KeepOutcome kept = _cacheManager->KeepDownloaded(name, version, CacheManager::PendingName(name, version));
  if (!net::IsKept(kept)) {
    // Neither announced nor counted a success: the pack is fetched again on the retry schedule, or, given up, its
    // event waits for the next session.
    if (kept == net::KeepOutcome::GivenUp) {
      package.Tries = kPackRetries.retryLimit.value_or(0);
      if (_onPackageGivenUp) _onPackageGivenUp(*_currentEvent, package.ResourceType);
    }
    return EndChain(KeepFailure(package, kept, attempt));
  }
  LiveOpsAnalytics::LiveopsPackageDownloadSuccess(
      _currentEvent->AnalyticsId, _currentEvent->Id, LiveOpsTimeManager::GetTime1s(package.StartDownloadTime),
      _zorUtils ? _zorUtils->GetAvailableDiskMemoryBytes() : -1, attempt ? attempt->url : std::string(),
      package.ResourceType, package.IsUpdate);
  // Copied now, because PackageLoaded changes the event's packs and `package` should not be read
  // after it.
  const LiveOpsResourceType type = package.ResourceType;
  const bool isUpdate = package.IsUpdate;
  _currentEvent->PackageLoaded();
  // An update was announced when its event was queued, on the strength of the stored version.
  if (!isUpdate && _onPackageAvailable) _onPackageAvailable(*_currentEvent, type);
  // The pack just stored may be the replacement for which an older one was being kept.
  RemoveReplacedPackages();
  // The callback above may have changed the queue, so the current event is tested again.
  if (_currentEvent && !_currentEvent->Next()) FinishCurrent();
  // Cleared only here: while the callbacks above run, a call to StartDownload made by them returns
  // at once, and no second chain begins in the middle of this one.
  _isLoading = false;
  StartDownload(false);
}

// Describes a pack that was downloaded but not kept. The status is that of the last attempt and
// may well be a successful one, so the message is what tells the cases apart. Without an attempt
// the url is empty and the status 0.
std::shared_ptr<PackageFallbackData> LiveOpsResourceManager::KeepFailure(const PackageData& package,
                                                                         net::KeepOutcome outcome,
                                                                         const net::PackageAttempt* attempt) {
  auto failure = std::make_shared<PackageFallbackData>();
  failure->Time1s = LiveOpsTimeManager::GetTime1s(package.StartDownloadTime);
  failure->Id = package.GetPackId().ToString();
  failure->InternalFallBackData = std::make_shared<core::ServerFallbackData>();
  failure->InternalFallBackData->Url = attempt ? attempt->url : std::string();
  failure->InternalFallBackData->ServerCode = attempt ? attempt->status : 0;
  failure->InternalFallBackData->Message = outcome == net::KeepOutcome::WriteFailed ? "the pack could not be kept"
                                           : outcome == net::KeepOutcome::GivenUp
                                               ? "the pack does not read whole, left until its next version"
                                               : "the pack does not read whole";
  return failure;
}

// When there is a current event and an error callback, nothing is scheduled here: the receiver
// decides, and has to call Retry or start a download for the queue to go on. Otherwise Retry is
// called directly.
void LiveOpsResourceManager::EndChain(std::shared_ptr<core::IFallbackData> failure) {
  // Cleared before the callback, so that a download started from it is not turned away.
  _isLoading = false;
  if (_currentEvent && _onDownloadError) {
    _onDownloadError(*_currentEvent, std::move(failure));
  } else {
    Retry(false);
  }
}

// Waits and tries the same event again while the schedule gives a delay; after that the event is
// marked failed and the queue goes on with the next one. The argument decides whether the failure
// is passed to the schedule as fixable or as counted.
void LiveOpsResourceManager::Retry(bool isFixableReason) {
  if (_currentEvent && !_currentEvent->IsFailed) {
    PackageData* next = _currentEvent->Next();
    const std::optional<double> delay =
        next ? net::NextRetry(kPackRetries, next->Tries,
                              isFixableReason ? net::RetryFailure::Fixable : net::RetryFailure::Counted)
             : std::nullopt;
    if (delay) {
      _retry.Stop();
      if (_host) _retry = _host->StartRoutine(RetryAfter(*delay));
      return;
    }
    // The entry stays in the queue but is passed over until DownloadNow, a new session or a new
    // entry for the same event.
    _currentEvent->IsFailed = true;
    _currentEvent = nullptr;
  }
  StartDownload(false);
}

engine::Routine LiveOpsResourceManager::RetryAfter(double seconds) {
  co_await engine::RealSeconds(seconds);
  // True keeps StartDownload from going back to the head of the queue.
  StartDownload(true);
}

// Cache maintenance.

void LiveOpsResourceManager::ApplyUpdates() {
  _cacheManager->ApplyUpdates();
  _cacheManager->ForgetDamaged();
  // At start nothing downloads: a download cut short and a write that the table never named go.
  _cacheManager->RemoveStrayFiles();
}

// For a stored pack that turned out to be unusable. True means that the event will be queued again
// after a wait; false covers a pack that the event does not name or that is not stored, a version
// given up, a spent retry schedule and a manager without a host.
bool LiveOpsResourceManager::RejectPack(const LiveOpsEventConfig& config, LiveOpsResourceType type) {
  const LiveOpsConfigResource* pack = config.GetPack(type);
  if (!pack) return false;
  const std::string name = GetResourceName(type, pack->id);
  const std::optional<std::string> version = _cacheManager->GetVersion(name);
  if (!version) return false;
  // The bundle is unloaded before the cache rejects the file it was opened from.
  if (type != LiveOpsResourceType::LevelsPack) _bundles->UnloadBundle(name, true);
  // Told by the cache once it gives the version up.
  if (_cacheManager->Reject(name, *version) == net::KeepOutcome::GivenUp) return false;
  // The wait before fetching it again grows with the event's rejections of that version.
  int& tries = _rejections[name + "\n" + *version];
  // The count is kept per name and version and begins at 0, so a new version does not pay for the
  // rejections of an old one.
  const std::optional<double> delay = net::NextRetry(kPackRetries, tries, net::RetryFailure::Counted);
  if (!delay || !_host) return false;
  _requeues.push_back(_host->StartRoutine(RequeueAfter(*delay, config)));
  return true;
}

bool LiveOpsResourceManager::IsGivenUp(const std::string& name, const std::string& version) const {
  return _cacheManager->IsGivenUp(name, version);
}

// The config is taken by value because the routine outlives the call that started it, and the
// caller's config may be gone when the wait ends.
engine::Routine LiveOpsResourceManager::RequeueAfter(double seconds, LiveOpsEventConfig config) {
  co_await engine::RealSeconds(seconds);
  DownloadDependencies(config, true);
}

// No list means that nothing is applied, not that everything is; the overload without arguments
// applies all.
void LiveOpsResourceManager::ApplyUpdates(const std::optional<std::vector<PackId>>& packIds) {
  if (!packIds) return;
  std::vector<std::string> names;
  for (const PackId& id : *packIds) names.push_back(GetResourceName(id.Type, id.Id));
  _cacheManager->ApplyUpdates(names);
}

// Collects the names still needed, which are the packs of each event not finished and those of the
// current event, then lets RemoveReplacedPackages clear the rest. The current event's own config
// is used even if it is finished or no longer in the new config.
void LiveOpsResourceManager::RemoveUnusedPackages(const LiveOpsEventConfig* currentEventConfig,
                                                  const LiveOpsConfig& config,
                                                  const std::vector<std::int32_t>& finished) {
  std::vector<std::string> used;
  const auto use = [&used](const LiveOpsEventConfig& event) {
    for (const PackId& id : event.GetPackIds()) used.push_back(GetResourceName(id.Type, id.Id));
  };
  for (const LiveOpsEventConfig& event : config.content) {
    if (std::ranges::find(finished, event.id) == finished.end()) use(event);
  }
  if (currentEventConfig) {
    use(*currentEventConfig);
    // Offline, the current event keeps reading what it was checked with while what replaces it is not stored; online,
    // it waits for that, as for any pack of its own, and plays it in this run.
    const LiveOpsEventConfig* next = IsOffline() ? config.Find(currentEventConfig->id) : nullptr;
    // Example: the current event was checked with level pack 5 and the new config names 7. If 7 is
    // not stored and 5 is, reads of 7 are sent to 5. A kind that is gone, or has the same id,
    // needs nothing.
    for (const PackId& was : next ? currentEventConfig->GetPackIds() : std::vector<PackId>()) {
      const LiveOpsConfigResource* now = next->GetPack(was.Type);
      if (!now || now->id == was.Id) continue;
      std::string name = GetResourceName(was.Type, now->id);
      std::string played = GetResourceName(was.Type, was.Id);
      if (!_cacheManager->IsResourceExists(name) && _cacheManager->IsResourceExists(played)) {
        _readInstead.try_emplace(std::move(name), std::move(played));
      }
    }
  }
  // Remembered, because the cleaning is repeated after each stored pack until no replacement is
  // missing.
  _usedPacks = std::move(used);
  RemoveReplacedPackages();
}

// Removes stored packs that are no longer used, except those whose kind still has a used pack that
// is not stored. Example: banner 3 is stored and unused, banner 4 is used but missing, so 3 stays.
// Once 4 is stored, the next call removes 3.
void LiveOpsResourceManager::RemoveReplacedPackages() {
  if (!_usedPacks) return;
  // The kind of a pack is the folder of its name.
  const auto kindOf = [](std::string_view name) { return name.substr(0, name.find('/')); };
  std::vector<std::string> kept = *_usedPacks;
  // Packs read in place of others are not in the used list under their own names and would be
  // deleted without this.
  for (const auto& [name, played] : _readInstead) kept.push_back(played);
  bool isAnyReplacementMissing = false;
  for (const auto& [name, version] : _cacheManager->Data().Versions) {
    if (std::ranges::find(*_usedPacks, name) != _usedPacks->end()) continue;
    const bool isReplacementMissing = std::ranges::any_of(*_usedPacks, [&](const std::string& used) {
      return kindOf(used) == kindOf(name) && !_cacheManager->IsResourceExists(used);
    });
    if (!isReplacementMissing) continue;
    kept.push_back(name);
    isAnyReplacementMissing = true;
  }
  _cacheManager->RemoveUnusedCache(kept);
  // With no replacement missing the work is done, and later calls return at once until
  // RemoveUnusedPackages sets a new list.
  if (!isAnyReplacementMissing) _usedPacks.reset();
}

bool LiveOpsResourceManager::IsOffline() const {
  return !_backendApi || !_backendApi->IsInternetConnection();
}

// Reading goes through this name, while downloading and rejecting use GetResourceName and so
// concern the pack itself. The methods here add substitutions but take none out, so an event goes
// on with the pack it was given.
std::string LiveOpsResourceManager::StoredName(LiveOpsResourceType type, std::int32_t id) const {
  std::string name = GetResourceName(type, id);
  const auto instead = _readInstead.find(name);
  return instead == _readInstead.end() ? name : instead->second;
}

// Looks for the one stored level pack that the player's progress belongs to: it has the version
// that was played, and its sequence holds each played level. Returns none when nothing was played,
// nothing fits or more than one pack fits.
std::optional<std::string> LiveOpsResourceManager::FindPlayedLevelPack(const LiveOpsEventConfig& config,
                                                                       const std::string& name) {
  const std::optional<PlayedLevels> played = _playedLevels ? _playedLevels(config) : std::nullopt;
  if (!played || played->Version.empty()) return std::nullopt;
  // The slash makes the prefix match the whole kind and not just the beginning of a longer one.
  const std::string kind = std::string(base::EnumName(LiveOpsResourceType::LevelsPack)) + "/";
  std::vector<std::string> candidates;
  for (const auto& [stored, version] : _cacheManager->Data().Versions) {
    if (stored != name && stored.starts_with(kind) && version == played->Version &&
        _cacheManager->IsResourceExists(stored)) {
      candidates.push_back(stored);
    }
  }
  // Another event's pack of the same stamp, or one of other levels, would not keep what the player did.
  std::erase_if(candidates, [&](const std::string& stored) {
    std::string text;
    // The first sequence name that gives a text is used and the rest are not read.
    for (const std::string& sequenceName : played->Sequences) {
      if (text.empty()) text = _zvr->GetResourceString(stored, sequenceName);
    }
    std::optional<LiveOpsSequence> sequence;
    try {
      // A text that does not parse leaves `sequence` empty, and the candidate is dropped below
      // instead of failing the search.
      if (!text.empty()) sequence = core::DotNetJsonProvider().FromJson<LiveOpsSequence>(text);
    } catch (const base::Error&) {
    }
    if (!sequence) return true;
    // Extra levels in the pack do no harm: played a and b fit a pack of a, b and c, but not one of
    // a and c.
    return !std::ranges::all_of(played->LevelIds, [&](const std::string& id) {
      return std::ranges::find(sequence->Levels, id, &LiveOpsSequenceLevel::Id) != sequence->Levels.end();
    });
  });
  // Two packs that fit equally well cannot be told apart, so neither is taken.
  if (candidates.size() != 1) return std::nullopt;
  return candidates.front();
}

// Moves the cache from its old place by renaming the folder. `step` holds what was being done, so
// that the report of a failure says where it stopped; the failure is reported and not passed to
// the caller.
void LiveOpsResourceManager::MoveCacheFolder() {
  const std::filesystem::path old = engine::Device::PersistentDataPath() / "LiveOps";
  const std::filesystem::path root = CacheRoot();
  std::string step = "on check old directory. path: '" + old.string() + "'";
  try {
    if (!std::filesystem::exists(old)) return;
    step = "on check/create ops directory: '" + core::ApplicationUtils::OpsResources().string() + "'";
    // The rename does not create the parent of its target, so that has to exist first.
    std::filesystem::create_directories(core::ApplicationUtils::OpsResources());
    step = "on move. from: '" + old.string() + "', to: '" + root.string() + "'";
    // Fails when the target folder already has files in it; the old folder then stays where it is.
    std::filesystem::rename(old, root);
  } catch (const std::exception& error) {
    LiveOpsAnalytics::LiveOpsHandledExceptionMoveCached(step + ": " + error.what());
  }
}

std::optional<std::string> LiveOpsResourceManager::GetResourceVersion(const PackId& packId) const {
  return _cacheManager->GetVersion(StoredName(packId.Type, packId.Id));
}

std::optional<std::filesystem::path> LiveOpsResourceManager::GetResourceFile(std::int32_t id,
                                                                             LiveOpsResourceType type) const {
  return _cacheManager->GetFilePath(StoredName(type, id));
}

// Content.

std::shared_ptr<engine::Bundle> LiveOpsResourceManager::OpenBundle(std::int32_t packId, LiveOpsResourceType type) {
  if (type == LiveOpsResourceType::LevelsPack) throw base::ArgumentOutOfRangeError("resourceType");
  return _bundles->LoadAssetBundle(StoredName(type, packId));
}

// Takes a banner pack or, for an internal banner, the resource pack; level packs are no bundles
// and throw.
std::pair<base::Ref<LiveOpsBannerData>, base::Ref<engine::Template>> LiveOpsResourceManager::LoadBannerDataAndView(
    std::int32_t packId, LiveOpsResourceType type) {
  if (type == LiveOpsResourceType::LevelsPack) throw base::ArgumentOutOfRangeError("resourceType");
  auto read = _bundles->LoadBannerDataAndView(StoredName(type, packId));
  if (read.first) {
    // The names become known only from the loaded data, so they are checked after the read. The
    // result is not used, and the assets are returned either way.
    ExpectStated(type, packId, read.first->Name());
    ExpectStated(type, packId, read.first->GetBannerPath(core::ScreenUtils::IsTablet()));
  }
  return read;
}

// Checks that a name about to be read is among those the pack is stated to need. The statement is
// made from the stored file, so it is told apart by file and by the variant text built below.
bool LiveOpsResourceManager::ExpectStated(LiveOpsResourceType type, std::int32_t id, std::string_view name) {
  const std::string stored = StoredName(type, id);
  const std::optional<std::filesystem::path> file = _cacheManager->GetFilePath(stored);
  // A pack that is not stored is read as nothing.
  if (!file) return true;
  const PackReadsOn on = ReadsOn(stored);
  // The statement differs with the device, the previews and the stored packs whose templates name the texts.
  std::string variant =
      base::Format("{0} {1}", on.isTablet ? "tablet" : "phone", on.withPreviews ? "previews" : "no previews");
  for (const std::filesystem::path& namer : on.textsNamedBy) {
    // With an error code a missing file gives a fixed minimum time and does not throw. The time is
    // part of the variant so that a replaced pack leads to a new statement.
    std::error_code error;
    variant += " " + namer.string() + "@" +
               std::to_string(std::filesystem::last_write_time(namer, error).time_since_epoch().count());
  }
  return _reads.ExpectName(
      *file, type == LiveOpsResourceType::LevelsPack ? net::PackageForm::Zvr : net::PackageForm::Bundle,
      [&] { return LiveOpsPackNeeds(*file, stored, on); }, name, stored, variant);
}

PackReadsOn LiveOpsResourceManager::ReadsOn(const std::string& stored) const {
  return _cacheManager->ReadsOn(stored);
}

std::optional<net::TextKeys> LiveOpsResourceManager::StatedTexts(std::int32_t id, LiveOpsResourceType type) {
  const std::string stored = StoredName(type, id);
  const std::optional<std::filesystem::path> file = _cacheManager->GetFilePath(stored);
  // The cache gives a path for a file that is yet to be written too, as DownloadPackage relies on,
  // so the file's existence is asked separately.
  if (!file || !_cacheManager->IsFileExists(stored)) return std::nullopt;
  return net::StatedTextKeys(LiveOpsPackNeeds(*file, stored, ReadsOn(stored)));
}

std::optional<base::Bytes> LiveOpsResourceManager::LoadZvrBytes(std::string_view name, std::int32_t id,
                                                                LiveOpsResourceType type) {
  // The answer is not used: a name that is not stated is still looked up in the pack.
  ExpectStated(type, id, name);
  return _zvr->GetResourceBytes(StoredName(type, id), name);
}

std::string LiveOpsResourceManager::LoadZvrString(std::string_view name, std::int32_t id, LiveOpsResourceType type) {
  ExpectStated(type, id, name);
  return _zvr->GetResourceString(StoredName(type, id), name);
}

std::unique_ptr<storage::ZVRPackageParser> LiveOpsResourceManager::GetLevelPackParser(std::int32_t id) {
  return _zvr->GetPackageParser(StoredName(LiveOpsResourceType::LevelsPack, id));
}

// Sprites are kept by a hash of kind, asked id and name, so a second request returns the same
// sprite without reading the pack. The key uses the id asked for, even when StoredName reads
// another pack.
base::Ref<engine::Sprite> LiveOpsResourceManager::LoadZvrSprite(std::string_view name, std::int32_t id,
                                                                LiveOpsResourceType type, ZvrTextureType textureType) {
  const std::uint32_t key = storage::HashValue::Hash(base::Format("{0}/{1}/{2}", base::EnumName(type), id, name));
  if (const auto cached = _sprites.find(key); cached != _sprites.end()) {
    // An entry whose sprite no longer exists tests false; it is erased and the sprite is made
    // anew.
    if (cached->second) return cached->second;
    _sprites.erase(cached);
  }
  const std::optional<base::Bytes> bytes = LoadZvrBytes(name, id, type);
  if (!bytes) return nullptr;
  // Tested after the read, so a missing resource gives null even for an unknown texture type.
  if (textureType != ZvrTextureType::Standard && textureType != ZvrTextureType::ETC) {
    throw base::ArgumentOutOfRangeError("textureType: The type of texture obtained is unknown");
  }
  base::Ref<engine::Sprite> sprite = awards::ToSprite(*bytes, textureType == ZvrTextureType::ETC, 300);
  // A failed conversion is not remembered, and the next request tries again.
  if (sprite) _sprites[key] = sprite;
  return sprite;
}

// Level "a1" is read as "preview/a1" in the level pack. The sprite lands in the same store as the
// others, so UnloadResource works for it too.
base::Ref<engine::Sprite> LiveOpsResourceManager::LoadLevelPreviewZvrSprite(std::string_view levelId,
                                                                            std::int32_t packId) {
  return LoadZvrSprite("preview/" + std::string(levelId), packId, LiveOpsResourceType::LevelsPack,
                       ZvrTextureType::Standard);
}

// Searches by the sprite itself, since the hash key is not known to the caller. Only the reference
// held here is dropped; false means that the sprite is not one kept here.
bool LiveOpsResourceManager::UnloadResource(const base::Ref<engine::Sprite>& sprite) {
  if (!sprite) return false;
  const auto found = std::ranges::find_if(_sprites, [&](const auto& entry) { return entry.second == sprite; });
  if (found == _sprites.end()) return false;
  _sprites.erase(found);
  return true;
}

void LiveOpsResourceManager::UnloadBundleResource(const base::Ref<engine::Asset>& asset) {
  engine::Destroy(asset);
}

bool LiveOpsResourceManager::IsBundleAsset(const engine::Asset& asset) const {
  return _bundles->AnyMade(asset);
}

// The event id plays no part: the sprites and bundles of all events are let go.
void LiveOpsResourceManager::UnloadResources(std::int32_t /*eventId*/) {
  _sprites.clear();
  _bundles->UnloadAll();
}

// The backend is disposed last, after the queue and the download that depend on it have been
// cleared. The -1 is only a filler for the ignored id.
void LiveOpsResourceManager::Dispose() {
  UnloadResources(-1);
  ClearDownloadQueue();
  if (_backendApi) _backendApi->Dispose();
}

}  // namespace tessaly::liveops
