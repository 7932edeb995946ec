#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/guard.h"
#include "net/http/header_map.h"
#include "storage/providers/file_binary_data_provider.h"

namespace tessaly::engine {
class Bundle;
}
namespace tessaly::platform {
class IZorAppController;
}

namespace tessaly::net {

class ZNetwork;
class ZVCSCacheController;
struct ZVCSContentRequestModel;

/// A caller's wish for one bundle; write it with designated initialisers. Any callback may be left out.
struct ZVCSContentRequest {
  /// Follows a base address directly, and is the file's path inside the cache.
  std::string ContentRelativePath;
  /// Gets the request's id before anything else can answer.
  std::function<void(std::uint64_t)> OnRegister;
  /// Requests that joined one load get the same bundle. Without this callback the bundle is only cached.
  std::function<void(std::shared_ptr<engine::Bundle>)> OnSuccess;
  base::Action OnFailed;
  /// The CRC-32 that a download must have; 0 accepts any.
  std::uint32_t Crc = 0;
  /// Base addresses, in the order to try them.
  std::vector<std::string> CdnCollection;
  /// The download has been written to the cache, or handed over to be.
  base::Action OnCached;
  int Priority = 0;
  bool CacheAvailable = true;
  bool InternetCheck = true;
  float TimeOutSeconds = 0;
};

/// Loads bundles by relative path from content-delivery addresses, and keeps them in a file cache. Requests for a path
/// that is being loaded join that load. Main thread only.
class ZVCSContentProvider : public base::Object {
 public:
  /// The cache is the folder "com.zorvane.zvcs/`subfolder`" under the root of `contentType`.
  ZVCSContentProvider(std::shared_ptr<platform::IZorAppController> appController, std::shared_ptr<ZNetwork> network,
                      storage::FileDataType contentType, const std::string& subfolder);
  ~ZVCSContentProvider() override;

  /// Calls one of `OnSuccess` and `OnFailed`, possibly inside the call.
  virtual void RequestContent(ZVCSContentRequest request);
  /// Deletes the cached file in the background.
  virtual void InvalidateContent(const std::string& contentRelativePath);

  ZVCSCacheController& CacheController() const { return *_cacheController; }

 private:
  using Model = std::shared_ptr<ZVCSContentRequestModel>;

  void RequestContentFromServer(const Model& model);
  void Download(const Model& model);
  HeaderMap GetHeaders() const;
  void HandleFileDownloaded(const Model& model);
  void HandleBytesDownloaded(const Model& model, base::Bytes bytes);
  void OnAssetBundleCreateRequestCompleted(const Model& model, const std::shared_ptr<engine::Bundle>& bundle);
  void HandleRequestFailed(const Model& model, bool retryAllowed);
  bool TryRetryRequestWithNextCdn(const Model& model);
  /// From here on a request for the path starts a new load, also one made by a callback of this one.
  void Forget(const Model& model);

  std::shared_ptr<platform::IZorAppController> _zorAppController;
  std::shared_ptr<ZNetwork> _network;
  std::shared_ptr<ZVCSCacheController> _cacheController;
  /// The loads under way, by path.
  std::map<std::string, Model> _contentRequestsInProcess;
  std::uint64_t _contentRequestsCreated = 0;
};

}  // namespace tessaly::net
