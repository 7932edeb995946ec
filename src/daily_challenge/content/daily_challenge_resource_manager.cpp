/*
 * Keeps the month catalogue, the CDN list and the packages up to date, and answers lookups from
 * them. Initialize, a session start, a date change and the retry timer lead to DownloadContent,
 * which starts two routines: ServerMonthChain asks for the service's month, and UpdateSequence
 * applies pending updates, refreshes the CDN list and the catalogue, then fetches packages one by
 * one. _downloadingContent is the lock shared with ForceUpdateContentForMonth. Failures raise
 * OnDownloadError with a popup and, in an update run, can set the retry timer. The getters find a
 * date's catalogue entry and pass its month key to the package reader.
 */
#include "daily_challenge/content/daily_challenge_resource_manager.h"

#include <algorithm>

#include "core/data/data_provider.h"
#include "core/extensions/delays.h"
#include "core/utils/application_utils.h"
#include "daily_challenge/content/daily_challenge_backend_api.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_zvr_resource_manager.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "net/packages/package_download.h"
#include "net/packages/stall_watch.h"
#include "net/server_time/server_month.h"
#include "platform/app/app_controller.h"

namespace tessaly::daily_challenge {
namespace {

/// Content runs and the service's month are retried for as long as the module runs.
const net::RetryPolicy& ContentRetries() {
  // Without a limit there is a delay for any attempt. RetryDelay and Retry dereference the delay
  // unchecked and rely on that, so a limit set here would need a test in both.
  static const net::RetryPolicy policy{.delays = {30, 60, 120, 300}, .retryLimit = std::nullopt};
  return policy;
}

/// What a callback of the content service has answered, for a routine that waits on it.
template <class Answer>
struct Pending {
  // Set by whichever callback runs, and polled by the routine. Both hold the struct through a
  // shared pointer, so a reply that comes after the routine was stopped still has somewhere to
  // land.
  bool isDone = false;
  std::shared_ptr<core::IFallbackData> fallback;
  Answer answer;
  std::optional<std::string> tag;
};

/// Ends a download with the routine that watches it, so that a routine stopped while the download raises its events
/// leaves it nothing more to call.
struct AbortOnExit {
  std::shared_ptr<net::PackageDownload> download;
  ~AbortOnExit() { download->Abort(); }
};

}  // namespace

void ResourceManagerData::Describe(base::Fields& fields) {
  fields.Optional("ConfigHash", ConfigHash);
  fields.Optional("Content", Content);
  fields.Optional("CdnHash", CdnHash);
  fields.Optional("ContentHash", ContentHash);
  fields.Optional("Cdn", Cdn);
}

std::string PackageFallbackData::ToString() const {
  return "{\"InternalFallBackData\":" + (InternalFallBackData ? InternalFallBackData->ToString() : "null") +
         ",\"Id\":\"" + Id + "\",\"Code\":0}";
}

// From the 20th on, the next month is asked for as well. On 19 May 2024 the range ends at
// "5_2024", on 20 May at "6_2024", and on 20 December at "1_2025".
CatalogueRange CatalogueRangeFor(base::DateTime firstMonth, base::DateTime today) {
  const base::DateTime to = today.Day() >= 20 ? DailyChallengeUtils::MonthOf(today).AddMonths(1) : today;
  return {DailyChallengeUtils::ToDateStringBackend(firstMonth), DailyChallengeUtils::ToDateStringBackend(to)};
}

// Today's month trades places with the first one, and the others stay where the sort put them.
// With "6_2024", "5_2024", "4_2024" and a day in April the order becomes "4_2024", "5_2024",
// "6_2024". Without an entry for today the list is simply newest first.
void SortForDownload(std::vector<DailyChallengeContent>& content, base::DateTime today) {
  std::ranges::stable_sort(content, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  const std::string todayKey = DailyChallengeUtils::ToDateStringBackend(today);
  const auto found = std::ranges::find(content, todayKey, &DailyChallengeContent::date);
  if (found != content.end()) std::iter_swap(content.begin(), found);
}

double RetryDelay(int attempts) {
  return *ContentRetries().DelayBefore(attempts);
}

// Attempt 0 goes out without a delay, so the retry table is entered one step later: attempt 1 asks
// for RetryDelay(0).
double ServerMonthDelay(int attempt) {
  return attempt == 0 ? 0 : RetryDelay(attempt - 1);
}

DailyChallengeResourceManager::DailyChallengeResourceManager(
    std::shared_ptr<const DailyChallengeSettings> settings,
    std::shared_ptr<DailyChallengeDataController> dataController,
    std::shared_ptr<DailyChallengeCacheManager> cacheManager,
    std::shared_ptr<IDailyChallengeAppStateSender> appStateSender, std::shared_ptr<core::IDataProvider> dataProvider,
    engine::Component& host, std::shared_ptr<DailyChallengeBackendApi> backendApi,
    std::shared_ptr<DailyChallengeZvrResourceManager> zvrResourceManager,
    std::shared_ptr<platform::IZorAppController> appController)
    : _settings(std::move(settings)),
      _dataController(std::move(dataController)),
      _cacheManager(std::move(cacheManager)),
      _appStateSender(std::move(appStateSender)),
      _dataProvider(std::move(dataProvider)),
      _host(&host),
      _backendApi(std::move(backendApi)),
      _zvrResourceManager(std::move(zvrResourceManager)),
      _appController(std::move(appController)),
      _retries(ContentRetries()) {
  try {
    _data = _dataProvider->GetValue<std::optional<ResourceManagerData>>(kDataKey).value_or(ResourceManagerData());
  } catch (const std::exception& error) {
    // A record that never reads would keep the module from starting; the lists are fetched again.
    ReportDamagedRecord(kDataKey, error);
  }
  // Done once for an installation's saved data. With no tag saved, the next catalogue request
  // cannot be answered by a match, and UpdateSequence takes the entries of the reply whatever its
  // tag. The saved entries stay in use until then.
  if (!_dataProvider->GetValue<bool>(kCupsMigrationKey, false)) {
    _dataProvider->SetValue(kCupsMigrationKey, true);
    _data.ContentHash.clear();
    SaveData();
  }
}

DailyChallengeResourceManager::~DailyChallengeResourceManager() {
  if (_appController) _appController->SessionStateChanged.Unsubscribe(_sessionToken);
}

std::string DailyChallengeResourceManager::AppVersion() {
  return engine::Device::Version();
}

void DailyChallengeResourceManager::SaveData() {
  _dataProvider->SetValue(kDataKey, _data);
}

// The triggers may overlap, as when a session starts just as the date changes. That does no harm,
// because DownloadContent turns a call away while a run is under way.
void DailyChallengeResourceManager::Initialize(base::Event<>& dateChanged) {
  if (_appController) {
    _sessionToken =
        _appController->SessionStateChanged.Subscribe(this, &DailyChallengeResourceManager::OnSessionStateChanged);
  }
  dateChanged.Subscribe(this, &DailyChallengeResourceManager::StartInitialSequence);
  StartInitialSequence();
}

void DailyChallengeResourceManager::OnSessionStateChanged(platform::ZorSessionState state) {
  if (state != platform::ZorSessionState::started) return;
  // A month's failed download is reported to analytics once until this set is cleared, so a new
  // session reports it again.
  _eventsWithError.clear();
  StartInitialSequence();
}

void DailyChallengeResourceManager::StartInitialSequence() {
  if (_host) _host->StartRoutine(InitialSequence());
}

engine::Routine DailyChallengeResourceManager::InitialSequence() {
  // Waiting a frame keeps the run, and the error events of an offline start, from happening inside
  // Initialize itself.
  co_await engine::NextFrame();
  DownloadContent();
}

void DailyChallengeResourceManager::DownloadContent() {
  // Comes before the guard, so it happens even when the call is turned away. UpdateSequence takes
  // FirstMonthData as the start of its range.
  _dataController->SetFirstMonthDataFixed(true);
  if (_downloadingContent || !_host) return;
  // Taken before either routine starts. Each way out of the run must give it back, through OnError
  // or EndUpdate; a plain co_return from UpdateSequence without one of them would block later
  // updates and forced downloads.
  _downloadingContent = true;
  // A session start or a date change can get here while the timer of an earlier failure is still
  // waiting. This run replaces the one it would have started.
  _retryRoutine.Stop();
  // Only the latest answer matters, so a chain still waiting gives way to the new one.
  _serverMonthRoutine.Stop();
  _serverMonthRoutine = _host->StartRoutine(ServerMonthChain(0));
  _downloadContentRoutine.Stop();
  _downloadContentRoutine = _host->StartRoutine(UpdateSequence());
}

// Asks until a valid month arrives, with no limit on attempts. Being offline uses up an attempt
// too, so the waits grow the same way whether the network or the service fails.
engine::Routine DailyChallengeResourceManager::ServerMonthChain(int attempt) {
  for (;; ++attempt) {
    if (attempt == 0) {
      co_await engine::NextFrame();
    } else {
      co_await engine::Seconds(ServerMonthDelay(attempt));
    }
    if (!core::ApplicationUtils::IsInternetConnection()) {
      // An answer from before the connection was lost is dropped, so that CheckForServerTimeError
      // does not judge the device by it.
      _serverTime.reset();
      continue;
    }
    auto pending = std::make_shared<Pending<std::optional<ServerTime>>>();
    _backendApi->RequestServerTime(_settings->Url(), AppVersion(), [pending](std::optional<ServerTime> time) {
      pending->answer = time;
      pending->isDone = true;
    });
    auto answered = engine::Until([pending] { return pending->isDone; });
    co_await answered;
    // Assigned even when the answer is none, which drops an older month as well; the loop then
    // goes on to its next delay.
    _serverTime = pending->answer;
    if (_serverTime) co_return;
  }
}

// Runs the steps in an order they depend on: the packages need a CDN base and a catalogue entry,
// and the catalogue is not asked for without a base. A failed list ends the run through OnError,
// while failed packages let it reach EndUpdate.
engine::Routine DailyChallengeResourceManager::UpdateSequence() {
  const CatalogueRange range = CatalogueRangeFor(_dataController->FirstMonthData(), DailyChallengeTimeManager::Today());
  if (!core::ApplicationUtils::IsInternetConnection()) {
    OnError(std::make_shared<core::NetworkFallbackData>(), ContentUpdateStep::Start);
    DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(range.from, range.to, false, "no internet");
    co_return;
  }
  // Before the packages are looked at, since PackageDownload skips a month with an update still
  // pending and compares the catalogue with the version in place.
  _cacheManager->ApplyPackagesUpdate();

  auto cdn = std::make_shared<Pending<std::optional<std::vector<std::string>>>>();
  _backendApi->RequestCdn(
      _settings->Url(), _data.CdnHash, AppVersion(),
      [cdn](std::shared_ptr<core::IFallbackData> fallback) {
        cdn->fallback = std::move(fallback);
        cdn->isDone = true;
      },
      [cdn](std::optional<std::vector<std::string>> urls, std::optional<std::string> tag) {
        cdn->answer = std::move(urls);
        cdn->tag = std::move(tag);
        cdn->isDone = true;
      });
  auto cdnAnswered = engine::Until([cdn] { return cdn->isDone; });
  co_await cdnAnswered;
  if (cdn->fallback) {
    OnError(cdn->fallback, ContentUpdateStep::Cdn);
    co_return;
  }
  const std::string tag = cdn->tag.value_or("");
  // A list with addresses replaces the saved one together with its tag; saving them as a pair
  // keeps the tag sent next time true to the list held.
  if (cdn->answer && !cdn->answer->empty()) {
    _data.Cdn = std::move(*cdn->answer);
    _data.CdnHash = tag;
    SaveData();
  } else if (!_data.CdnHash.empty() && _data.CdnHash != tag) {
    // No addresses came, and the tag is not the saved one, so the reply neither replaces the saved
    // list nor confirms it. With "a" saved, a 304 tagged "a" goes on with the saved list, while
    // one tagged "b", or without a tag and so read as "", ends here.
    OnError(std::make_shared<core::ExceptionFallbackData>(), ContentUpdateStep::Cdn);
    co_return;
  } else if (cdn->answer) {
    _data.Cdn = std::move(*cdn->answer);
    _data.CdnHash = tag;
    SaveData();
  }
  // Reached with nothing to download from: the service sent an empty list, or it sent none and
  // none was saved.
  if (_data.Cdn.empty()) {
    DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(range.from, range.to, false, "cdn list is null");
    OnError(std::make_shared<core::ExceptionFallbackData>(), ContentUpdateStep::Cdn);
    co_return;
  }

  if (!_loadingContentData) {
    _loadingContentData = true;
    auto content = std::make_shared<Pending<std::optional<std::vector<DailyChallengeContent>>>>();
    _backendApi->RequestContent(
        _settings->Url(), _data.ContentHash, AppVersion(), range.from, range.to,
        [content](std::shared_ptr<core::IFallbackData> fallback) {
          content->fallback = std::move(fallback);
          content->isDone = true;
        },
        [content](std::optional<std::vector<DailyChallengeContent>> entries, std::optional<std::string> tag) {
          content->answer = std::move(entries);
          content->tag = std::move(tag);
          content->isDone = true;
        });
    auto contentAnswered = engine::Until([content] { return content->isDone; });
    co_await contentAnswered;
    // Cleared before the fallback is looked at, so that a failed request does not keep the next
    // run from asking again.
    _loadingContentData = false;
    if (content->fallback) {
      OnError(content->fallback, ContentUpdateStep::Content);
      co_return;
    }
    const std::string contentTag = content->tag.value_or("");
    // The tags decide whether the catalogue is replaced. With "a" saved and a reply tagged "a",
    // the saved entries stand; with nothing saved, or a reply tagged "b", the reply's entries are
    // taken and saved with its tag.
    if (_data.ContentHash.empty() || _data.ContentHash != contentTag) {
      _data.Content = content->answer.value_or(std::vector<DailyChallengeContent>());
      _data.ContentHash = contentTag;
      SaveData();
    }
    // Raised for an unchanged catalogue too, and before the packages, so that listeners can show
    // the months while the files are still loading.
    OnContentUpdated.Raise();
  }

  // Sorted in each run, not just when a catalogue arrives, because the current month may have
  // changed since the entries were saved.
  SortForDownload(_data.Content, DailyChallengeTimeManager::Today());
  co_await PackageStep();
  EndUpdate();
}

void DailyChallengeResourceManager::EndUpdate() {
  // Freed before the event, so that a listener may ask for a month through
  // ForceUpdateContentForMonth without being turned away by the lock.
  _downloadingContent = false;
  OnUpdateSequenceEnded.Raise();
}

engine::Routine DailyChallengeResourceManager::PackageStep() {
  if (_settings->UseLocalZvr()) co_return;
  auto report = std::make_shared<PackageReport>();
  // A copy, because the loop is suspended for many frames and a change to _data.Content in between
  // would leave it on dead iterators.
  const std::vector<DailyChallengeContent> entries = _data.Content;
  // One package at a time, so the current month, put first by SortForDownload, does not share the
  // connection with the others.
  for (const DailyChallengeContent& entry : entries) co_await PackageDownload(entry, false, report);
  // Sets the timer and nothing more: ReportPackageFailure has raised the popup already, and
  // EndUpdate still follows.
  if (report->isError) Retry(report->fallback);
}

engine::Routine DailyChallengeResourceManager::PackageDownload(DailyChallengeContent content, bool forced,
                                                               std::shared_ptr<PackageReport> report) {
  // Decides how the package is stored. A month that is absent or fails its check is installed at
  // once and stays false here; a stored one that is out of date, or forced, becomes true and is
  // written as a pending update. A stored month at the catalogue's version is left alone unless
  // forced.
  bool isUpdate = false;
  // A stored month that no longer reads whole is forgotten here, and fetched again below as a new one. Its check reads
  // the package whole, which for huge titles takes longer than a frame: a worker reads it.
  if (_cacheManager->IsPackExist(content.date)) {
    const net::PackageKeeper::VerifyOrder check = _cacheManager->StartVerifyPack(content.date);
    while (!check.passes.IsDone()) co_await engine::NextFrame();
    if (_cacheManager->FinishVerifyPack(check)) {
      if (!forced && _cacheManager->GetVersion(content.date) == content.updated_at) co_return;
      isUpdate = true;
    }
  }
  // One update a month can wait. A still newer version is fetched after ApplyPackagesUpdate has
  // put this one in place.
  if (_cacheManager->Data().PacksToUpdates.contains(content.date)) co_return;
  // A version that failed its check as often as the limit allows waits for the next one, never fetched in a loop.
  if (_cacheManager->IsGivenUp(content)) co_return;

  net::StallWatch stall(kRequestProgressTimeoutSeconds);
  std::size_t attemptsStarted = 0;
  net::PackageDownloadOrder order = _backendApi->PackageOrder(_data.Cdn, content.dc_path, AppVersion());
  // A package that does not open would be kept as the month's and read as a month without titles.
  order.check = [date = content.date](const base::Bytes& bytes) {
    return DailyChallengeZvrResourceManager::HoldsMonthTitles(bytes, date);
  };
  const auto download = std::make_shared<net::PackageDownload>(std::move(order));
  // Declared after the locals that the handlers below capture by reference, so it is destroyed
  // before them. The download is then aborted while stall, attemptsStarted and content still
  // exist; moving this line up would let a handler touch dead variables.
  const AbortOnExit abortOnExit{download};
  download->AttemptStarted.Subscribe([&](const net::PackageAttempt&) {
    DailyChallengeAnalytics::DailyChallengeDownloadPackStart(content.date);
    // Another base starts with its own full waiting time, not with what the last one left over.
    stall.Reset();
    ++attemptsStarted;
  });
  download->AttemptFailed.Subscribe([&](const net::PackageAttempt& attempt) {
    OnPackageAttemptFailed(content.date, attempt, *report);
    // Told as content that is not valid, and counted toward the limit of failed checks of that version.
    if (attempt.failure == net::PackageDownloadFailure::Rejected) std::ignore = _cacheManager->RejectPack(content);
  });
  // Started after both subscriptions, so that the first attempt is counted and reported like later
  // ones.
  download->Start();
  while (!download->IsDone()) {
    OnZvrDownloadProgressChanged.Raise(content.date, download->Progress());
    // Remembered across the frame's wait. If another attempt begins meanwhile, the count differs
    // and the frame's time is not charged to the new attempt.
    const std::size_t watched = attemptsStarted;
    co_await engine::NextFrame();
    // A stalled request is left to end by its own time-out.
    if (download->IsRunning() && attemptsStarted == watched &&
        stall.Observe(download->Progress(), engine::Time::Delta())) {
      download->SkipCurrentBase(net::SkipMode::LetTimeOut);
    }
  }
  // The failures were reported attempt by attempt in the handler above, so there is nothing left
  // to tell.
  if (!download->Result().IsSuccess()) co_return;

  DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(content.date, true, "");
  report->isError = false;
  report->fallback = nullptr;
  const base::Bytes bytes = download->TakeBody();
  // The two calls take their arguments in opposite order. False covers a failed write as well as a
  // failed check; if that check made the version given up, no failure is added to the report,
  // since fetching it again would be refused.
  if (isUpdate ? _cacheManager->AddToUpdate(bytes, content) : _cacheManager->SaveToCache(content, bytes)) {
    // A pending update is announced when it is applied, at a later start.
    if (!isUpdate) OnZvrDownloaded.Raise(content.date);
  } else if (!_cacheManager->IsGivenUp(content)) {
    // A month that could not be stored is not there: raising the download would have the calendar ask again at
    // once, for as long as the disk or the CDN fails it. It is retried on the update's schedule.
    ReportPackageFailure(
        std::make_shared<PackageFallbackData>(std::make_shared<core::ExceptionFallbackData>(), content.date), *report);
  }
}

// Turns one base's failure into a fallback for the popup and a line for analytics. It runs for
// each failed attempt, so a month can fail on one base and still arrive from the next.
void DailyChallengeResourceManager::OnPackageAttemptFailed(const std::string& date, const net::PackageAttempt& attempt,
                                                           PackageReport& report) {
  if (attempt.failure == net::PackageDownloadFailure::Rejected) {
    // The package arrived whole: its transfer is reported as a success, its content as not valid.
    DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(date, true, "");
    return ReportPackageFailure(
        std::make_shared<PackageFallbackData>(std::make_shared<core::ExceptionFallbackData>(), date), report);
  }
  std::shared_ptr<core::IFallbackData> fallback;
  std::string error;
  if (attempt.failure == net::PackageDownloadFailure::Skipped) {
    // Passed without a PackageFallbackData around it, because OnFallback recognizes a network
    // failure by the object's own type.
    fallback = std::make_shared<core::NetworkFallbackData>();
    error = "timeout";
  } else {
    auto server = std::make_shared<core::ServerFallbackData>();
    server->Url = attempt.url;
    server->Message = attempt.error;
    server->ServerCode = attempt.status;
    fallback = std::make_shared<PackageFallbackData>(server, date);
    // Status 0 stands for an attempt that got no HTTP status, told as "timeout"; a 404 is told as
    // "404".
    error = attempt.status == 0 ? "timeout" : std::to_string(attempt.status);
  }
  ReportPackageFailure(fallback, report);
  // The popup has been raised for this failure, but analytics hears of a month's failed download
  // once. Rejected packages return earlier and are not held back by this set.
  if (_eventsWithError.contains(date)) return;
  DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(date, false, error);
  _eventsWithError.insert(date);
}

void DailyChallengeResourceManager::ReportPackageFailure(std::shared_ptr<core::IFallbackData> fallback,
                                                         PackageReport& report) {
  // The report keeps the latest failure for the decision on a retry at the end of PackageStep,
  // while the popup goes out at once.
  report.isError = true;
  report.fallback = fallback;
  OnFallback(std::move(fallback), ContentUpdateStep::Package);
}

// Fetches one month again without asking for the lists, so it needs a saved catalogue and CDN
// list. A call that cannot be served returns silently, with no event for the caller to wait on.
void DailyChallengeResourceManager::ForceUpdateContentForMonth(base::DateTime date) {
  const std::string key = DailyChallengeUtils::ToDateStringBackend(date);
  if (_downloadingContent || _settings->UseLocalZvr() || _retryScheduled || !_host ||
      !core::ApplicationUtils::IsInternetConnection() || _data.Content.empty() ||
      _cacheManager->Data().PacksToUpdates.contains(key) || _data.Cdn.empty()) {
    return;
  }
  const auto entry = GetContentByDate(key);
  if (!entry) return;
  // The same lock as an update run, so the two do not write packages at the same time.
  // ForcedDownload gives it back.
  _downloadingContent = true;
  _host->StartRoutine(ForcedDownload(*entry));
}

engine::Routine DailyChallengeResourceManager::ForcedDownload(DailyChallengeContent content) {
  // Not read afterwards: a failure still raises its popup, but a forced download sets no retry
  // timer and does not raise OnUpdateSequenceEnded.
  auto report = std::make_shared<PackageReport>();
  co_await PackageDownload(content, true, report);
  _downloadingContent = false;
}

// The lock is freed and the timer set before the events go out. A listener thus finds the manager
// idle, and if it starts a run itself, DownloadContent stops the timer.
void DailyChallengeResourceManager::OnError(std::shared_ptr<core::IFallbackData> fallback, ContentUpdateStep step) {
  _downloadingContent = false;
  Retry(fallback);
  OnFallback(fallback, step);
  OnUpdateSequenceEnded.Raise();
}

void DailyChallengeResourceManager::Retry(std::shared_ptr<core::IFallbackData>) {
  if (!_host) return;
  const double delay = *_retries.Next();
  // The retry is a whole run from the CDN list on. Months already stored at the catalogue's
  // version are checked and passed over, so in effect it resumes with those that are missing.
  _retryRoutine =
      core::InvokeAction(*_host, base::Guard(this, [this] { DownloadContent(); }), static_cast<float>(delay), true);
  _retryScheduled = true;
}

// A network failure while offline gives the no-internet popup; the same failure while connected,
// as after a stalled download, gives the general one. Other failures give the time popup when the
// device's month is wrong, and otherwise the general one.
void DailyChallengeResourceManager::OnFallback(std::shared_ptr<core::IFallbackData> fallback, ContentUpdateStep) {
  const bool isNetwork = dynamic_cast<const core::NetworkFallbackData*>(fallback.get()) != nullptr;
  DailyChallengeZorPopupData popup = !isNetwork ? DefineErrorPopupData()
                                     : core::ApplicationUtils::IsInternetConnection()
                                         ? DailyChallengeZorPopupDataProvider::GetSmthWrongPopupData()
                                         : DailyChallengeZorPopupDataProvider::GetNoInternetPopupData();
  _lastErrorPopupData = popup;
  OnDownloadError.Raise(popup, fallback);
}

DailyChallengeZorPopupData DailyChallengeResourceManager::DefineErrorPopupData() const {
  return CheckForServerTimeError() ? DailyChallengeZorPopupDataProvider::GetTimeErrorPopupData()
                                   : DailyChallengeZorPopupDataProvider::GetSmthWrongPopupData();
}

// Depends on what ServerMonthChain has got so far: _serverTime is none until the service answers,
// and again after an attempt made offline.
bool DailyChallengeResourceManager::CheckForServerTimeError() const {
  return net::IsDeviceMonthWrong(_serverTime, DailyChallengeTimeManager::Today());
}

bool DailyChallengeResourceManager::ContentExists(const std::string& dateKey) const {
  return std::ranges::find(_data.Content, dateKey, &DailyChallengeContent::date) != _data.Content.end();
}

std::optional<DailyChallengeContent> DailyChallengeResourceManager::GetContentByDate(base::DateTime date) const {
  return GetContentByDate(DailyChallengeUtils::ToDateStringBackend(date));
}

std::optional<DailyChallengeContent> DailyChallengeResourceManager::GetContentByDate(const std::string& dateKey) const {
  const auto found = std::ranges::find(_data.Content, dateKey, &DailyChallengeContent::date);
  // Returned as a copy, so a caller may keep it while an update sorts or replaces the catalogue.
  return found == _data.Content.end() ? std::nullopt : std::optional(*found);
}

// Goes through the catalogue first: a month it does not list gives an empty string, even when its
// package is still on disk.
std::string DailyChallengeResourceManager::GetResourceString(base::DateTime date, std::string_view assetName) const {
  const auto entry = GetContentByDate(date);
  return entry ? _zvrResourceManager->GetResourceString(entry->date, assetName) : std::string();
}

std::optional<base::Bytes> DailyChallengeResourceManager::GetResourceBytes(base::DateTime date,
                                                                           std::string_view assetName) const {
  const auto entry = GetContentByDate(date);
  return entry ? _zvrResourceManager->GetResourceBytes(entry->date, assetName) : std::nullopt;
}

std::optional<std::string> DailyChallengeResourceManager::LevelTitle(base::DateTime date) const {
  const auto entry = GetContentByDate(date);
  // The month key picks the package, and the full date goes along to pick the day's title within
  // it.
  return entry ? _zvrResourceManager->LevelTitle(entry->date, date) : std::nullopt;
}

}  // namespace tessaly::daily_challenge
