/*
 * Runs HTTP requests in a limited number of slots and keeps the rest in a list ordered by
 * priority. A helper component's frame update drives it: waiting requests are checked for
 * time-outs, then those in flight are updated, the slots of finished ones are filled from the
 * list, and failed attempts due for a retry are placed again. A request's own state decides what
 * the queue does with it next.
 */
#include "net/queue/z_network.h"

#include <algorithm>

#include "core/utils/helper_node.h"
#include "engine/device/device.h"
#include "net/queue/z_network_request.h"

namespace tessaly::net {

using State = ZNetworkRequest::State;

class ZNetworkRequestHelper final : public engine::Component {
 public:
  base::Event<> OnUpdate;

 private:
  void Update() override { OnUpdate.Raise(); }
};

ZNetwork::ZNetwork(std::uint8_t concurrentRequestsAvailable)
    : _concurrentRequestsAvailable(concurrentRequestsAvailable),
      _helper(std::make_unique<core::HelperNode<ZNetworkRequestHelper>>("[NTWK]RequestHelper")) {
  (*_helper)->OnUpdate.Subscribe(this, &ZNetwork::OnUpdate);
}

ZNetwork::~ZNetwork() {
  // Aborting runs no callback. Requests in the wait list have no transfer to cancel and go with
  // the list.
  for (const auto& [id, request] : _requestsInProcess) request->Abort();
}

bool ZNetwork::HasInternet() const {
  return engine::Device::IsOnline();
}

std::uint64_t ZNetwork::Get(ZNetworkRequestModel model) {
  return Request(std::move(model), ZNetworkRequestType::Get);
}

std::uint64_t ZNetwork::Post(ZNetworkRequestModel model) {
  return Request(std::move(model), ZNetworkRequestType::Post);
}

std::uint64_t ZNetwork::Request(ZNetworkRequestModel model, ZNetworkRequestType type) {
  if (model.InternetCheck && !HasInternet()) {
    // A temporary request serves just to run OnFailed. Its id of 0 cannot clash, since the counter
    // is raised before use and real ids start at 1.
    ZNetworkRequest(0, type, std::move(model)).Fail(ZNetworkRequestFailedReason::NoInternet);
    return 0;
  }
  const auto request = std::make_shared<ZNetworkRequest>(++_requestsCreated, type, std::move(model));
  TryExecuteRequest(request);
  return request->Id();
}

void ZNetwork::Abort(std::uint64_t requestId) {
  // Taken out of the map first, so that its slot already counts as free when the wait list is
  // served.
  if (const auto entry = _requestsInProcess.extract(requestId)) {
    entry.mapped()->Abort();
    return OnRequestsInProcessRemoved();
  }
  const auto waiting = std::ranges::find(_waitList, requestId, &ZNetworkRequest::Id);
  if (waiting == _waitList.end()) return;
  (*waiting)->Abort();
  _waitList.erase(waiting);
}

void ZNetwork::TryExecuteRequest(const RequestPtr& request) {
  HasFreeSlot() ? ExecuteRequest(request) : AddRequestToWaitingList(request);
}

void ZNetwork::AddRequestToWaitingList(const RequestPtr& request) {
  // Among equal priorities the newest goes first.
  const auto yields = [&](const RequestPtr& other) { return other->Priority() <= request->Priority(); };
  // Goes in before the first request whose priority is not higher: with 5, 3, 1 waiting, a new 3
  // stands between the 5 and the old 3.
  _waitList.insert(std::ranges::find_if(_waitList, yields), request);
}

void ZNetwork::ExecuteRequest(const RequestPtr& request) {
  request->Send();
  _requestsInProcess[request->Id()] = request;
}

void ZNetwork::OnRequestsInProcessRemoved() {
  while (HasFreeSlot() && !_waitList.empty()) {
    const RequestPtr next = std::move(_waitList.front());
    _waitList.pop_front();
    // One that has timed out is still listed while its callback runs.
    if (next->GetState() == State::Waiting) ExecuteRequest(next);
  }
}

void ZNetwork::OnUpdate() {
  if (!_waitList.empty()) CheckWaitListRequestsTimeOut();
  if (!_requestsInProcess.empty()) ProcessRequests();
}

// Both walks go over a copy, because a callback may queue and abort requests.

void ZNetwork::CheckWaitListRequestsTimeOut() {
  for (const RequestPtr& request : std::deque(_waitList)) {
    // A callback earlier in this walk may have aborted or sent a request that the copy still
    // holds.
    if (request->GetState() != State::Waiting) continue;
    request->Update();
    if (request->GetState() == State::Ended) std::erase(_waitList, request);
  }
}

void ZNetwork::ProcessRequests() {
  const auto snapshot = _requestsInProcess;
  for (const auto& [id, request] : snapshot) request->Update();

  // Removes both the ended requests and those set back to Waiting. The wait list is served before
  // the retries are placed, so a retry gets a slot at once only if the list has left one free,
  // whatever its priority.
  std::erase_if(_requestsInProcess, [](const auto& entry) { return entry.second->GetState() != State::InFlight; });
  OnRequestsInProcessRemoved();
  for (const auto& [id, request] : snapshot) {
    if (request->GetState() == State::Waiting) TryExecuteRequest(request);
  }
}

}  // namespace tessaly::net
