/*
 * Keeps a queue of package requests, `_inProcess`, and downloads each from the CDN bases once
 * their list is there. `Initialize` has to come first, as without `_cdn` a download request is
 * dropped. A finished file goes to one of the two keep callbacks, whose outcome decides what the
 * requesters hear. Kept, given-up and aborted requests leave the queue; failed ones stay in it
 * with `IsStarted` false, so that the next `StartAll` tries them again.
 */
#include "events/packages/packages_downloader.h"
#include "base/guard.h"

#include <fmt/format.h>

#include "core/utils/application_utils.h"
#include "core/utils/z_time.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/settings/event_core_settings_network.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "net/packages/package_download.h"
#include "platform/utils/device_utils.h"

namespace tessaly::events {

namespace {

using Analytics = EventsCoreAnalytics;
using Failure = net::PackageDownloadFailure;

// The version is part of the identity: type 3, id 7 at version 100 and at version 200 are two
// requests, each with its own target file.
bool IsSamePackage(const MasterConfigEventPackage& first, const MasterConfigEventPackage& second) {
  return first.PackageType == second.PackageType && first.PackageId == second.PackageId &&
         first.UpdatedAtUnix == second.UpdatedAtUnix;
}

std::string Subject(const MasterConfigEventPackage& package) {
  return fmt::format("{}_{}_{}", Analytics::PackageKey, package.PackageType, package.PackageId);
}

/// The name that the shared request queue would give the failure, so that reports read alike.
std::string ReasonName(const net::PackageAttempt& attempt) {
  switch (attempt.failure) {
    case Failure::NoSpace:
      return "NoSpace";
    case Failure::Missing:
    case Failure::WrongSize:
      return std::string(Analytics::FailReasonBadFile);
    case Failure::HttpStatus:
      return "ResponseCode";
    case Failure::Timeout:
      return "TimeOut";
    case Failure::Network:
      // The connection is tested when the failure is named, so the same network failure reads
      // differently online and offline.
      return core::ApplicationUtils::IsInternetConnection() ? "MaxRetryAttemptsAchieved" : "NoInternet";
    default:
      return "Undefined";
  }
}

std::string ErrorText(const net::PackageAttempt& attempt) {
  switch (attempt.failure) {
    case Failure::Missing:
      return "File not exists after download";
    case Failure::WrongSize:
      // With the lengths, whether the file came short or long, or was cut off on its way.
      return attempt.error;
    default:
      // A status of 0 is written as "-1", while a 404 reads "404".
      return std::to_string(attempt.status == 0 ? -1 : attempt.status);
  }
}

// Coarser than `ReasonName`: HTTP statuses and timeouts both end as `Error`, as does a null
// attempt, which stands for a result that lists none.
PackageCallbackReason CallbackReason(const net::PackageAttempt* attempt) {
  if (!attempt) return PackageCallbackReason::Error;
  switch (attempt->failure) {
    case Failure::Missing:
    case Failure::WrongSize:
      return PackageCallbackReason::BadFile;
    case Failure::NoSpace:
      return PackageCallbackReason::NoSpace;
    case Failure::Network:
      return core::ApplicationUtils::IsInternetConnection() ? PackageCallbackReason::Error
                                                            : PackageCallbackReason::NoInternet;
    default:
      return PackageCallbackReason::Error;
  }
}

}  // namespace

PackagesDownloader::PackagesDownloader() = default;
PackagesDownloader::~PackagesDownloader() = default;

void PackagesDownloader::Initialize(SubControllerNetwork& network, std::shared_ptr<platform::IZorUtils> utils,
                                    PackageCallback addToRegistry, PackageCallback addToUpdate) {
  _network = &network;
  _utils = std::move(utils);
  _addToRegistry = std::move(addToRegistry);
  _addToUpdate = std::move(addToUpdate);
  _cdn = std::make_unique<CdnController>(network);
  _cdn->CdnReceived.Subscribe(this, &PackagesDownloader::StartAll);
  _cdn->CdnFailed.Subscribe(this, &PackagesDownloader::OnCdnFailed);
  // Comes last because the answer leads to `StartAll`, which needs the callbacks, the utils and
  // the subscriptions above.
  _cdn->RequestCdn();
}

PackageRequestPtr PackagesDownloader::Find(const MasterConfigEventPackage& package) const {
  for (const auto& request : _inProcess) {
    if (IsSamePackage(*request->Config, package)) return request;
  }
  return nullptr;
}

void PackagesDownloader::Download(const MasterConfigEventPackagePtr& package, const AnalyticsEventMeta& meta,
                                  EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate,
                                  bool isOnNewSession) {
  if (!package || !_cdn) return;
  // A repeated request joins the queued one and keeps the first one's analytics meta. It starts
  // nothing itself. The cold-update flag can be raised but not lowered, and it is read when the
  // download completes, so joining a running download still changes where its file goes.
  if (const auto queued = Find(*package)) {
    queued->Callbacks.push_back(std::move(onDone));
    if (useColdUpdate) queued->UseColdUpdate = true;
    return;
  }
  auto request = std::make_shared<PackageRequest>();
  request->Config = package;
  request->AnalyticsMeta = meta;
  request->Callbacks.push_back(std::move(onDone));
  request->UseColdUpdate = useColdUpdate;
  _inProcess.push_back(request);
  // The request is only queued here; a later `StartAll`, after a session change or a received CDN
  // list, starts it.
  if (isOnNewSession) return;
  if (_cdn->IsCdnCorrect()) {
    Start(request);
  } else if (_cdn->IsCdnReceived()) {
    _cdn->RequestCdn();
  }
}

void PackagesDownloader::AbortDownload(const MasterConfigEventPackage& package) {
  const auto request = Find(package);
  if (!request) return;
  // Set before anything else, because the completion handler and the callback loops test it: a
  // callback that aborts its own request silences the callbacks after it. Listeners of
  // `RequestAborted` are told instead.
  request->IsAborted = true;
  if (request->Download) request->Download->Abort();
  request->Download = nullptr;
  std::erase(_inProcess, request);
  RequestAborted.Raise(request);
}

void PackagesDownloader::OnSessionChanged() {
  if (!_cdn) return;
  if (_cdn->IsCdnCorrect()) {
    StartAll();
  } else {
    _cdn->OnSessionChanged();
  }
}

void PackagesDownloader::StartAll() {
  // A copy, since `Start` can run callbacks at once when space is short, and those may add to or
  // erase from `_inProcess`. A request aborted that way is still in the copy, hence the
  // `IsAborted` test.
  const std::vector<PackageRequestPtr> snapshot = _inProcess;
  for (const auto& request : snapshot) {
    if (!request->IsAborted && !request->IsStarted) Start(request);
  }
}

void PackagesDownloader::OnCdnFailed() {
  // Requests stay queued; each waiting one hears `Error`, in queue order.
  std::vector<std::pair<PackageRequestPtr, std::vector<EventPackageDownloadCallbackDelegate>>> waiting;
  for (const auto& request : _inProcess) {
    // Callbacks are copied before any is called, so that one which queues or aborts a package does
    // not disturb the iteration.
    if (!request->IsStarted) waiting.emplace_back(request, request->Callbacks);
  }
  for (const auto& [request, callbacks] : waiting) {
    for (const auto& callback : callbacks) {
      if (request->IsAborted) break;
      base::Invoke(callback, PackageCallbackReason::Error);
    }
  }
}

std::int64_t PackagesDownloader::FreeSpace() const {
  // Without utils the space counts as unlimited, so the check in `Start` passes.
  return _utils ? _utils->GetAvailableDiskMemoryBytes() : std::numeric_limits<std::int64_t>::max();
}

void PackagesDownloader::Start(const PackageRequestPtr& request) {
  const MasterConfigEventPackage& package = *request->Config;
  const std::int64_t freeSpace = FreeSpace();
  // Exactly enough space passes: for 1000 bytes, 1000 free will do and 999 will not. The request
  // stays queued for the next `StartAll`.
  if (freeSpace < static_cast<std::int64_t>(package.SizeBytes)) {
    request->IsStarted = false;
    Invoke(request, PackageCallbackReason::NoSpace);
    Analytics::DownloadError(request->AnalyticsMeta, Subject(package), "NoSpace",
                             fmt::format("Available space: '{}'. Required: '{}'", freeSpace, package.SizeBytes),
                             std::string_view(package.Url));
    return;
  }
  const auto* bases = _cdn->GetApi();
  request->Cdn = bases ? *bases : std::vector<std::string>{};
  request->IsStarted = true;
  request->StartTime = core::ZTime::Now();

  net::PackageDownloadOrder order;
  order.bases = request->Cdn;
  order.relativeUrl = package.Url;
  // The file lands at the pending-update name even without a cold update; the keep callback takes
  // it from there.
  order.target = PackagesUtils::GetPackagePathUpdateFull(package.PackageType, package.PackageId, package.UpdatedAtUnix);
  order.declaredSize = package.SizeBytes;
  order.freeSpace = [utils = _utils] {
    return utils ? utils->GetAvailableDiskMemoryBytes() : std::numeric_limits<std::int64_t>::max();
  };
  order.timeoutSeconds = _network && _network->Settings() ? _network->Settings()->TimeoutPackage() : 180;
  request->Download = std::make_shared<net::PackageDownload>(std::move(order));
  // The request owns the download and the download owns these handlers, so a strong pointer here
  // would form a cycle and neither would be freed.
  const std::weak_ptr<PackageRequest> weak = request;
  request->Download->AttemptFailed.Subscribe(this, [this, weak](const net::PackageAttempt& attempt) {
    if (const auto owner = weak.lock()) {
      OnAttemptFailed(owner, attempt.url, ReasonName(attempt), ErrorText(attempt));
    }
  });
  request->Download->Completed.Subscribe(this, [this, weak](const net::PackageDownloadResult& result) {
    const auto owner = weak.lock();
    if (!owner || owner->IsAborted) return;
    if (result.IsSuccess()) {
      // Filled in before the keep callback runs, as that receives this meta for its report. The
      // cast drops fractions of a second.
      owner->AnalyticsMeta.Url = result.Delivered()->url;
      owner->AnalyticsMeta.Time = static_cast<std::uint32_t>((core::ZTime::Now() - owner->StartTime).TotalSeconds());
      const PackageCallback& keep = owner->UseColdUpdate ? _addToUpdate : _addToRegistry;
      const net::KeepOutcome outcome =
          keep ? keep(*owner->Config, owner->AnalyticsMeta) : net::KeepOutcome::WriteFailed;
      // A package that was not kept is not announced: its request waits for the next session, unless it is given up.
      if (net::IsKept(outcome) || outcome == net::KeepOutcome::GivenUp) {
        // Erased before the callbacks run, so that one asking for the same package again gets a
        // new request instead of joining this finished one.
        std::erase(_inProcess, owner);
      } else {
        owner->IsStarted = false;
      }
      Invoke(owner, net::IsKept(outcome)                       ? PackageCallbackReason::Success
                    : outcome == net::KeepOutcome::WriteFailed ? PackageCallbackReason::Error
                                                               : PackageCallbackReason::BadFile);
    } else {
      owner->IsStarted = false;
      // The last attempt gives the reason: a timeout followed by a lack of space is told as
      // `NoSpace`. Each failed attempt has its own report through `AttemptFailed`.
      Invoke(owner, CallbackReason(result.attempts.empty() ? nullptr : &result.attempts.back()));
    }
  });
  // Started only after both subscriptions, so that an early result finds its handlers.
  request->Download->Start();
}

void PackagesDownloader::OnAttemptFailed(const PackageRequestPtr& request, const std::string& url,
                                         const std::string& reason, const std::string& error) {
  Analytics::DownloadError(request->AnalyticsMeta, Subject(*request->Config), reason, error, std::string_view(url));
}

void PackagesDownloader::Invoke(const PackageRequestPtr& request, PackageCallbackReason reason) {
  // Copied because a callback may request the same package and so append to this very list. The
  // list is not cleared: a request that stays queued calls the same callbacks again after its next
  // try, so one may hear `Error` first and `Success` later.
  const std::vector<EventPackageDownloadCallbackDelegate> callbacks = request->Callbacks;
  for (const auto& callback : callbacks) {
    if (request->IsAborted) return;
    base::Invoke(callback, reason);
  }
}

}  // namespace tessaly::events
