#pragma once

#include "net/asset_server/protocol.h"
#include "net/asset_server/zgas_request.h"

namespace tessaly::net::zgas {

struct Services;

/// Fetches one resource and stores it in the cache, unless its check refuses it
/// (`ResourcesProvider::CheckBeforeKeeping`), which is reported and worth a retry. A CDN that sends no first byte in
/// time is left for the next; any other failure is final, and reported.
class CdnDownload final : public base::Object {
 public:
  /// Starts at once. `handle`, which may be null, follows the progress.
  CdnDownload(std::shared_ptr<Services> services, ResourceResponseModel entry, std::vector<std::string> cdns,
              std::shared_ptr<ZGASRequest> handle);

  bool IsDone() const { return _isDone; }
  /// Null after a failure.
  const SharedBytes& Content() const { return _content; }
  /// Whether it replaced a cached copy.
  bool WasUpdate() const { return _wasUpdate; }
  bool IsWorthRetrying() const { return _isWorthRetrying; }

 private:
  std::string Url() const { return _cdns[_cdnIndex] + "/" + _entry.url; }
  void RequestResourceFromCdn();
  void HandleAnswer(const WebRequestResponse& response);
  void Store(SharedBytes content);

  std::shared_ptr<Services> _services;
  ResourceResponseModel _entry;
  std::vector<std::string> _cdns;
  std::shared_ptr<ZGASRequest> _handle;
  std::size_t _cdnIndex = 0;
  SharedBytes _content;
  bool _isDone = false;
  bool _wasUpdate = false;
  bool _isWorthRetrying = false;
};

}  // namespace tessaly::net::zgas
