#include "net/content_service/zvcs_content_provider.h"

#include <algorithm>

#include "base/files.h"
#include "engine/assets/bundle.h"
#include "engine/device/device.h"
#include "engine/scene/log.h"
#include "net/content_service/analytics.h"
#include "net/content_service/cached_content_provider.h"
#include "net/content_service/zvcs_cache_controller.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "storage/crypto/crc.h"

namespace tessaly::net {

/// The load of one path.
struct ZVCSContentRequestModel {
  /// In order of arrival. The first decides the addresses, CRC, priority and time-out.
  std::vector<ZVCSContentRequest> Requests;
  std::string ContentRelativePath;
  base::Path CachePath;
  std::size_t CdnIndex = 0;

  const ZVCSContentRequest& First() const { return Requests.front(); }
  bool IsSilent() const {
    return std::ranges::none_of(Requests, [](const ZVCSContentRequest& request) { return bool(request.OnSuccess); });
  }
  bool AnyRequestUsesCache() const { return std::ranges::any_of(Requests, &ZVCSContentRequest::CacheAvailable); }

  /// Calls one callback of each request. It walks a copy, since a callback may join this load.
  template <class Callback, class... Args>
  void Notify(Callback ZVCSContentRequest::*callback, const Args&... args) const {
    for (const ZVCSContentRequest& request : std::vector(Requests)) {
      engine::RunLogged([&] { base::Invoke(request.*callback, args...); });
    }
  }
};

namespace {

template <class Content>
bool PassesCrc(const Content& content, std::uint32_t crc) {
  try {
    return crc == 0 || storage::CrcCalculator::GetCrc(content) == crc;
  } catch (const base::IoError&) {
    return false;
  }
}

}  // namespace

ZVCSContentProvider::ZVCSContentProvider(std::shared_ptr<platform::IZorAppController> appController,
                                         std::shared_ptr<ZNetwork> network, storage::FileDataType contentType,
                                         const std::string& subfolder)
    : _zorAppController(std::move(appController)), _network(std::move(network)) {
  auto files =
      std::make_unique<storage::FileBinaryDataProvider>(contentType, base::Path("com.zorvane.zvcs") / subfolder);
  _cacheController = std::make_shared<ZVCSCacheController>(std::make_shared<CachedContentProvider>(std::move(files)));
}

ZVCSContentProvider::~ZVCSContentProvider() = default;

void ZVCSContentProvider::RequestContent(ZVCSContentRequest request) {
  const auto pin = base::Pin(this);
  const std::string& path = request.ContentRelativePath;
  const auto [entry, isNew] = _contentRequestsInProcess.try_emplace(path);
  if (isNew)
    entry->second = std::make_shared<ZVCSContentRequestModel>(ZVCSContentRequestModel{.ContentRelativePath = path});
  const Model model = entry->second;
  model->Requests.push_back(request);
  const std::uint64_t id = ++_contentRequestsCreated;
  engine::RunLogged([&] { base::Invoke(request.OnRegister, id); });
  if (!isNew) return;

  const auto cachePath = _cacheController->GetContentAbsolutePath(path);
  if (!cachePath) return HandleRequestFailed(model, false);
  model->CachePath = *cachePath;
  const auto cached = request.CacheAvailable ? _cacheController->GetContent(path) : nullptr;
  cached ? OnAssetBundleCreateRequestCompleted(model, cached) : RequestContentFromServer(model);
}

void ZVCSContentProvider::InvalidateContent(const std::string& contentRelativePath) {
  _cacheController->InvalidateCachedFile(contentRelativePath);
}

void ZVCSContentProvider::RequestContentFromServer(const Model& model) {
  if (model->CdnIndex >= model->First().CdnCollection.size()) return HandleRequestFailed(model, false);
  // A deletion that is still to come would take the new file with it.
  _cacheController->AfterPendingWork(model->ContentRelativePath, base::Guard(this, [this, model] { Download(model); }));
}

void ZVCSContentProvider::Download(const Model& model) {
  const ZVCSContentRequest& first = model->First();
  const bool toFile = model->AnyRequestUsesCache();
  const auto onSuccess = [this, model, toFile](const ZNetworkRequestSucceedResult& result) {
    toFile ? HandleFileDownloaded(model) : HandleBytesDownloaded(model, result.DownloadHandler->TakeData());
  };
  _network->Get({
      .Url = first.CdnCollection[model->CdnIndex] + model->ContentRelativePath,
      .DownloadHandlerProvider = toFile ? ZNetworkDownloadHandlerProviders::FileHandlerProvider(model->CachePath)
                                        : ZNetworkDownloadHandlerProviders::BufferHandlerProvider(),
      .Priority = first.Priority,
      .Headers = GetHeaders(),
      .TimeOutSeconds = first.TimeOutSeconds,
      .OnSuccess = base::Guard(this, onSuccess),
      .OnFailed = base::Guard(this, [this, model](const auto&) { HandleRequestFailed(model, true); }),
      .InternetCheck = first.InternetCheck,
      .Reply = ReplyKind::Archive,
  });
}

HeaderMap ZVCSContentProvider::GetHeaders() const {
  return {{"user-agent", _zorAppController->Zaid() + "/" + engine::Device::Version()}};
}

void ZVCSContentProvider::HandleFileDownloaded(const Model& model) {
  const std::string& path = model->ContentRelativePath;
  if (!base::FileExists(model->CachePath)) return HandleRequestFailed(model, true);
  if (!PassesCrc(model->CachePath, model->First().Crc)) {
    _cacheController->InvalidateCachedFile(path);
    zvcs::Analytics::SendGameHandledException(zvcs::GameHandledException::parse_error, path, "crc incorrect");
    return HandleRequestFailed(model, true);
  }
  _cacheController->MarkContentCached(path);
  model->Notify(&ZVCSContentRequest::OnCached);
  if (model->IsSilent()) return Forget(model);
  OnAssetBundleCreateRequestCompleted(model, ZVCSCacheController::LoadBundle(model->CachePath, path));
}

void ZVCSContentProvider::HandleBytesDownloaded(const Model& model, base::Bytes bytes) {
  const std::uint32_t crc = model->First().Crc;
  if (bytes.empty() || !PassesCrc(base::ByteView(bytes), crc)) return HandleRequestFailed(model, true);
  // A request that accepts the cache may have joined since the download began.
  if (model->AnyRequestUsesCache()) {
    _cacheController->CacheContent(model->ContentRelativePath, bytes, crc);
    model->Notify(&ZVCSContentRequest::OnCached);
  }
  if (model->IsSilent()) return Forget(model);
  OnAssetBundleCreateRequestCompleted(model, engine::Bundle::OpenBytes(std::move(bytes)));
}

void ZVCSContentProvider::OnAssetBundleCreateRequestCompleted(const Model& model,
                                                              const std::shared_ptr<engine::Bundle>& bundle) {
  if (!bundle) {
    _cacheController->InvalidateCachedFile(model->ContentRelativePath);
    return HandleRequestFailed(model, true);
  }
  Forget(model);
  if (model->IsSilent()) return bundle->Unload(engine::Taken::Keep);
  model->Notify(&ZVCSContentRequest::OnSuccess, bundle);
}

void ZVCSContentProvider::HandleRequestFailed(const Model& model, bool retryAllowed) {
  if (retryAllowed && TryRetryRequestWithNextCdn(model)) return;
  Forget(model);
  model->Notify(&ZVCSContentRequest::OnFailed);
}

bool ZVCSContentProvider::TryRetryRequestWithNextCdn(const Model& model) {
  if (model->CdnIndex + 1 >= model->First().CdnCollection.size()) return false;
  ++model->CdnIndex;
  RequestContentFromServer(model);
  return true;
}

void ZVCSContentProvider::Forget(const Model& model) {
  _contentRequestsInProcess.erase(model->ContentRelativePath);
}

}  // namespace tessaly::net
