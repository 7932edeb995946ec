#pragma once

#include "base/guard.h"
#include "engine/scene/log.h"
#include "net/asset_server/resource_types.h"
#include "net/asset_server/zgas_request.h"

namespace tessaly::net::zgas {

/// One request to the asset server. A re-validation has nothing but its ids.
struct RequestResourceModel {
  ResourceIds ResourcesId;
  /// Those that the caller is waiting for. It hears of each, as a success or as a failure; a new copy of any other
  /// resource that is cached is only stored.
  ResourceIds Lacking;
  /// After each arrival, with all so far.
  ResourceBytesCallback OnSuccess;
  ResourceIdsCallback OnFailed;
  ResourceBytesCallback OnRetrySuccess;
  /// Once, after everything else.
  base::Action OnEnded;
  int Priority = 0;
  /// An attempt of a retry series, which starts no series of its own.
  bool IsSilent = false;
  /// May be null.
  std::shared_ptr<ZGASRequest> Handle;

  // What a callback throws must not keep the request from ending and giving back its slot.

  void Deliver(const ResourceBytes& resources) const {
    engine::RunLogged([&] { base::Invoke(OnSuccess, resources); });
  }
  void End(const ResourceIds& failed) const {
    if (!failed.empty()) engine::RunLogged([&] { base::Invoke(OnFailed, failed); });
    base::Invoke(OnEnded);
  }
  void SetResourceRequestProgress(int progress) const {
    if (Handle) Handle->SetProgress(progress);
  }
};

}  // namespace tessaly::net::zgas
