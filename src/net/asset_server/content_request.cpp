/*
 * Posts the cached ETags of the requested resources and fetches what the server lists in return.
 * HandleAnswer filters the reply and starts a routine that first looks in the cache for lacking
 * ids that were not listed, then downloads the listed ones one by one. Results gather in
 * _delivered, _failed and _toRetry, which decide about silent retries and what is reported as
 * failed. A failed answer and the routine both finish in End.
 */
#include "net/asset_server/content_request.h"

#include <algorithm>

#include "base/strings.h"
#include "net/asset_server/analytics.h"
#include "net/asset_server/cdn_download.h"
#include "net/asset_server/coord_controller.h"
#include "net/asset_server/services.h"
#include "net/asset_server/silent_retries.h"

namespace tessaly::net::zgas {
namespace {

constexpr int kSublinkAvailableRequestProgressValue = 6;

bool IsListed(const std::vector<ResourceResponseModel>& entries, const std::string& id) {
  return std::ranges::count(entries, id, &ResourceResponseModel::resource_id) > 0;
}

}  // namespace

ContentRequest::ContentRequest(RequestResourceModel model, std::shared_ptr<Services> services,
                               std::shared_ptr<CoordController> coord, std::shared_ptr<SilentRetries> retries,
                               base::Action releaseSlot, base::Action onEnded)
    : _model(std::move(model)),
      _services(std::move(services)),
      _coord(std::move(coord)),
      _retries(std::move(retries)),
      _releaseSlot(std::move(releaseSlot)),
      _onEnded(std::move(onEnded)) {}

void ContentRequest::Send() {
  _services->Web->Post(_services->Link->GetLink() + kContentApi, _services->Link->GetTimeout(),
                       ContentRequestHeaders(*_services->Headers), Body(),
                       base::Guard(this, &ContentRequest::HandleAnswer));
}

base::Bytes ContentRequest::Body() const {
  base::OrderedMap<std::string, std::string> etags;
  for (const std::string& id : _model.ResourcesId) {
    const auto meta = _services->Cache->GetCachedResourceMeta(id);
    // A cached "hero" with ETag 9f2c and an uncached "shop" give 9f2c and an empty string.
    // Repeated ids share one key.
    etags[id] = meta ? meta->ETag.value_or("") : "";
  }
  return base::ToBytes(_services->Json->ToJson(etags));
}

void ContentRequest::HandleAnswer(const WebRequestResponse& response) {
  if (!response.Success) return HandleFailedAnswer(response);
  const std::optional<Entries> entries = ReadEntries(response);
  if (entries) _model.SetResourceRequestProgress(kSublinkAvailableRequestProgressValue);
  // Ids a, a, b are two distinct ones, so a single entry means that one was not listed. Such an
  // answer releases the slot before any download; End calls ReleaseSlot again later, so a second
  // call has to be harmless.
  if (entries && entries->size() < Distinct(_model.ResourcesId).size()) {
    _retries->StopRetries(_model.ResourcesId);
    KeepCurrentCopies(*entries);
    _model.SetResourceRequestProgress(ZGASRequest::kDone);
    ReleaseSlot();
  }
  // An unreadable answer goes on as an empty list, so that the ids in Lacking can still be
  // answered from the cache.
  _services->Helper->StartRoutine(RequestResourcesFromCdn(entries.value_or(Entries())));
}

void ContentRequest::HandleFailedAnswer(const WebRequestResponse& response) {
  // Before the callback, so that a request which that makes anew replaces this series and not the other way round.
  if (NeedRetryByCode(response)) {
    _retries->StartRequestSilentRetries(_model, _model.ResourcesId);
  } else {
    _retries->StopRetries(_model.ResourcesId);
  }
  End(_model.ResourcesId);
}

std::optional<ContentRequest::Entries> ContentRequest::ReadEntries(const WebRequestResponse& response) const {
  std::optional<Entries> listed;
  DoSafely(GameHandledException::parse_error, base::Join(_model.ResourcesId, ", "),
           [&] { listed = _services->Json->FromJson<Entries>(response.GetText()); });
  if (!listed) return std::nullopt;
  Entries requested;
  for (ResourceResponseModel& entry : *listed) {
    // Drops repeats and entries that were not asked for, so that HandleAnswer can compare the
    // count with that of the distinct ids.
    if (Contains(_model.ResourcesId, entry.resource_id) && !IsListed(requested, entry.resource_id)) {
      requested.push_back(std::move(entry));
    }
  }
  return requested;
}

void ContentRequest::KeepCurrentCopies(const Entries& entries) {
  for (const std::string& id : _model.ResourcesId) {
    // 0 means never expire, so the clean-up leaves these copies alone.
    if (!IsListed(entries, id)) _services->Cache->UpdateResourceExpirationSeconds(id, 0);
  }
}

engine::Routine ContentRequest::RequestResourcesFromCdn(Entries entries) {
  ResourceIds unlisted = _model.Lacking;
  std::erase_if(unlisted, [&](const std::string& id) { return IsListed(entries, id); });
  // Has to precede the downloads, because its callback assigns _delivered as a whole and would
  // wipe what they added.
  if (!unlisted.empty()) co_await AnswerFromCache(unlisted);
  for (const ResourceResponseModel& entry : entries) co_await Download(entry);

  // With neither a failure nor any content, as after an unreadable answer with nothing lacking,
  // the progress is not set to done here.
  if (_failed.empty() && (!entries.empty() || !_delivered.empty())) {
    _retries->StopRetries(_model.ResourcesId);
    _model.SetResourceRequestProgress(ZGASRequest::kDone);
  }
  _retries->StartRequestSilentRetries(_model, _toRetry);
  End(_failed);
}

/// For ids that the server did not list. Their files are there if a parallel request has stored them meanwhile.
engine::Routine ContentRequest::AnswerFromCache(ResourceIds ids) {
  const ResourceBytesCallback keep = base::Guard(this, [this](const ResourceBytes& read) { _delivered = read; });
  co_await _services->Cache->ProvideResourcesAsDictionary(ids, _services->Link->GetTimeout(), keep);
  for (const std::string& id : ids) {
    if (!_delivered.contains(id)) _failed.push_back(id);
  }
  if (!_delivered.empty()) _model.Deliver(_delivered);
}

engine::Routine ContentRequest::Download(ResourceResponseModel entry) {
  const std::string& id = entry.resource_id;
  const auto download = std::make_shared<CdnDownload>(_services, entry, _coord->CDNs(), _model.Handle);
  while (!download->IsDone()) co_await engine::NextFrame();

  if (!download->Content()) {
    _failed.push_back(id);
    // A failure that another try would not change also ends a retry series already running for the
    // id.
    download->IsWorthRetrying() ? _toRetry.push_back(id) : _retries->StopRetries({id});
  } else if (!download->WasUpdate() || Contains(_model.Lacking, id)) {
    // A new version of a cached copy is only stored, unless the id is in Lacking. Each delivery
    // passes the whole map: after a and then b, the second call holds both.
    _delivered[id] = download->Content();
    _model.Deliver(_delivered);
  }
}

void ContentRequest::End(const ResourceIds& failed) {
  // Comes before the callbacks, so that the slot is already given back when one of them makes a
  // new request.
  ReleaseSlot();
  _model.End(failed);
  base::Invoke(_onEnded);
}

}  // namespace tessaly::net::zgas
