#include "net/asset_server/zgas_request.h"

#include "engine/scene/log.h"

namespace tessaly::net {

void ZGASRequest::SetProgress(int progress) {
  if (progress <= _progress) return;
  _progress = progress;
  engine::RunLogged([&] { OnProgressChanged.Raise(progress); });
}

void ZGASRequest::StartWatchingWebRequest(engine::Component& requestHelper, WebRequest webRequest) {
  StopWatchingWebRequest();
  _watch = requestHelper.StartRoutine(Watch(std::move(webRequest)));
}

engine::Routine ZGASRequest::Watch(WebRequest webRequest) {
  while (_progress < kDone) {
    SetProgress(static_cast<int>(webRequest.DownloadProgress() * kDone));
    co_await engine::NextFrame();
  }
}

}  // namespace tessaly::net
