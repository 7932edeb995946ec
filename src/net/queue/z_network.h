#pragma once

#include <deque>
#include <map>

#include "base/object.h"
#include "net/queue/z_network_request_model.h"

namespace tessaly::core {
template <class T>
class HelperNode;
}

namespace tessaly::net {

class ZNetworkRequest;
class ZNetworkRequestHelper;
enum class ZNetworkRequestType;

/// The shared HTTP queue: a few requests at a time, the others waiting by priority, and up to five immediate retries
/// for every error but 400 and 422. Each request gets exactly one callback unless it is aborted. Main thread only.
class ZNetwork final : public base::Object {
 public:
  static constexpr std::uint8_t kDefaultConcurrentRequestsAvailable = 7;

  explicit ZNetwork(std::uint8_t concurrentRequestsAvailable = kDefaultConcurrentRequestsAvailable);
  ~ZNetwork() override;

  /// The request's id; 0 when it was refused for want of a network, and `OnFailed` has run inside the call.
  std::uint64_t Get(ZNetworkRequestModel model);
  std::uint64_t Post(ZNetworkRequestModel model);
  /// May be called from a callback. An unknown id is ignored.
  void Abort(std::uint64_t requestId);

  int RequestsInProcessNow() const { return static_cast<int>(_requestsInProcess.size()); }
  bool HasInternet() const;

 private:
  using RequestPtr = std::shared_ptr<ZNetworkRequest>;

  std::uint64_t Request(ZNetworkRequestModel model, ZNetworkRequestType type);
  bool HasFreeSlot() const { return _requestsInProcess.size() < _concurrentRequestsAvailable; }
  void TryExecuteRequest(const RequestPtr& request);
  void AddRequestToWaitingList(const RequestPtr& request);
  void ExecuteRequest(const RequestPtr& request);
  void OnRequestsInProcessRemoved();

  void OnUpdate();
  void CheckWaitListRequestsTimeOut();
  void ProcessRequests();

  std::uint8_t _concurrentRequestsAvailable;
  std::unique_ptr<core::HelperNode<ZNetworkRequestHelper>> _helper;
  std::deque<RequestPtr> _waitList;
  std::map<std::uint64_t, RequestPtr> _requestsInProcess;
  std::uint64_t _requestsCreated = 0;
};

}  // namespace tessaly::net
