/*
 * Tries one CDN after another until an answer settles the download. HandleAnswer either repeats
 * the request with the next CDN or sets the done flag along with the outcome, which ContentRequest
 * polls once a frame. The content can be used from memory while its write to the cache is still
 * queued.
 */
#include "net/asset_server/cdn_download.h"

#include "core/utils/z_time.h"
#include "net/asset_server/analytics.h"
#include "net/asset_server/services.h"

namespace tessaly::net::zgas {

CdnDownload::CdnDownload(std::shared_ptr<Services> services, ResourceResponseModel entry, std::vector<std::string> cdns,
                         std::shared_ptr<ZGASRequest> handle)
    : _services(std::move(services)), _entry(std::move(entry)), _cdns(std::move(cdns)), _handle(std::move(handle)) {
  if (!_services->Cache->ValidateResourceId(_entry.resource_id)) {
    _isDone = true;
  } else if (_cdns.empty()) {
    // Worth a retry, since a later attempt may have CDNs to ask; an invalid id, as above, would
    // only fail again.
    _isDone = _isWorthRetrying = true;
  } else {
    RequestResourceFromCdn();
  }
}

void CdnDownload::RequestResourceFromCdn() {
  const auto request =
      _services->WatchedGet(Url(), {}, base::Guard(this, &CdnDownload::HandleAnswer), ReplyKind::Resource);
  if (request && _handle) _handle->StartWatchingWebRequest(*_services->Helper, *request);
}

void CdnDownload::HandleAnswer(const WebRequestResponse& response) {
  if (_handle) _handle->StopWatchingWebRequest();
  // With two CDNs, a timeout at index 0 moves on (1 < 2), while one at index 1 is final (2 < 2
  // fails).
  if (response.ServerTimedOut && _cdnIndex + 1 < _cdns.size()) {
    ++_cdnIndex;
    return RequestResourceFromCdn();
  }
  _isDone = true;
  if (response.Success && response.Bytes && !_services->MayKeep(_entry.resource_id, *response.Bytes)) {
    // A copy that lacks what its screens read is neither kept nor delivered: the cached one stays, and the download
    // is tried again, as after a failed transfer.
    _isWorthRetrying = true;
    return Analytics::SendGameHandledExceptionMainTread(GameHandledException::invalid_value, _entry.resource_id,
                                                        "The download lacks what its screens read");
  }
  if (response.Success) return Store(response.Bytes);
  _isWorthRetrying = NeedRetryByCode(response);
  Analytics::SendGameHandledExceptionMainTread(
      GameHandledException::download_error, Url(),
      response.ServerTimedOut ? "Server timedOut error on download file " : "Error on download file ");
}

void CdnDownload::Store(SharedBytes content) {
  // A negative lifetime is stored as 0, which IsExpired takes as never.
  CachedResourceMeta meta{.ExpirationSeconds = std::max(_entry.expiration_time, 0)};
  if (_entry.etag != "") meta.ETag = _entry.etag;
  meta.SetLastAccess(core::ZTime::UtcNow());
  _content = std::move(content);
  // Has to be asked before CacheResource, whose write could already have put the new file there.
  _wasUpdate = _services->Cache->IsResourceCached(_entry.resource_id);
  _services->Cache->CacheResource(_entry.resource_id, _content, std::move(meta));
}

}  // namespace tessaly::net::zgas
