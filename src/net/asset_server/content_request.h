#pragma once

#include "net/asset_server/protocol.h"
#include "net/asset_server/request_resource_model.h"

namespace tessaly::net::zgas {

class CoordController;
class SilentRetries;
struct Services;

/// A request from the moment it has a slot: it asks the server what must be downloaded, fetches that one resource after
/// another, and answers the caller.
class ContentRequest final : public base::Object {
 public:
  /// `releaseSlot` is called exactly once: after the downloads when the server lists every id, otherwise before them.
  /// `onEnded` comes last, and may drop the request.
  ContentRequest(RequestResourceModel model, std::shared_ptr<Services> services, std::shared_ptr<CoordController> coord,
                 std::shared_ptr<SilentRetries> retries, base::Action releaseSlot, base::Action onEnded);

  void Send();

 private:
  using Entries = std::vector<ResourceResponseModel>;

  base::Bytes Body() const;
  void HandleAnswer(const WebRequestResponse& response);
  void HandleFailedAnswer(const WebRequestResponse& response);
  std::optional<Entries> ReadEntries(const WebRequestResponse& response) const;
  void KeepCurrentCopies(const Entries& entries);
  engine::Routine RequestResourcesFromCdn(Entries entries);
  engine::Routine AnswerFromCache(ResourceIds ids);
  engine::Routine Download(ResourceResponseModel entry);
  void End(const ResourceIds& failed);
  void ReleaseSlot() { base::Invoke(std::exchange(_releaseSlot, nullptr)); }

  RequestResourceModel _model;
  std::shared_ptr<Services> _services;
  std::shared_ptr<CoordController> _coord;
  std::shared_ptr<SilentRetries> _retries;
  base::Action _releaseSlot;
  base::Action _onEnded;
  ResourceBytes _delivered;
  ResourceIds _failed;
  ResourceIds _toRetry;
};

}  // namespace tessaly::net::zgas
