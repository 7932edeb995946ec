#pragma once

#include <map>

#include "net/asset_server/request_resource_model.h"

namespace tessaly::net::zgas {

class ContentRequest;
class CoordController;
class SilentRetries;
struct Services;

/// Admits requests to the asset server. One that finds no free slot or no CDN list waits, for the link's time-out at
/// most; the greatest priority goes first, and among equals the oldest.
class ResourceRequestQueue final : public base::Object {
 public:
  /// Below 1, `requestsQueueSize` sets no limit.
  ResourceRequestQueue(std::shared_ptr<Services> services, int requestsQueueSize);

  void RequestResource(RequestResourceModel request);

 private:
  /// Rises with each request, so the maps below are in order of arrival.
  using Ticket = std::uint64_t;

  bool HasFreeSlot() const { return _requestsQueueSize < 1 || _requestsInProcessNow < _requestsQueueSize; }
  void RequestResourceUrl(RequestResourceModel request);
  void OnRequestFinished();
  void FailAndRetry(const RequestResourceModel& request);

  void AddRequestToWaitList(RequestResourceModel request);
  engine::Routine TimeoutForRequestInWaitList(Ticket ticket, int seconds);
  void DoNextRequestInWaitList();
  void HandleCdNsUpdated();

  std::shared_ptr<Services> _services;
  std::shared_ptr<CoordController> _coordController;
  std::shared_ptr<SilentRetries> _retries;
  int _requestsQueueSize;
  int _requestsInProcessNow = 0;
  Ticket _lastTicket = 0;
  std::map<Ticket, RequestResourceModel> _waitList;
  /// Also those that have given back their slot and are still downloading.
  std::map<Ticket, std::shared_ptr<ContentRequest>> _sent;
};

}  // namespace tessaly::net::zgas
