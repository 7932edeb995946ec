/*
 * Sends a request at once when a CDN list and a free slot are there, and parks it in the wait list
 * otherwise. Parked requests leave when a slot is given back, when the awaited CDN list arrives,
 * or when their time runs out. Being offline and timing out both end a request as failed, with a
 * silent retry series asked for first.
 */
#include "net/asset_server/resource_request_queue.h"

#include <algorithm>

#include "net/asset_server/content_request.h"
#include "net/asset_server/coord_controller.h"
#include "net/asset_server/services.h"
#include "net/asset_server/silent_retries.h"

namespace tessaly::net::zgas {
namespace {

constexpr int kRequestStartedProgressValue = 1;
constexpr int kCoordAvailableRequestProgressValue = 3;

}  // namespace

ResourceRequestQueue::ResourceRequestQueue(std::shared_ptr<Services> services, int requestsQueueSize)
    : _services(std::move(services)),
      _coordController(std::make_shared<CoordController>(_services)),
      _retries(std::make_shared<SilentRetries>(_services, base::Guard(this, &ResourceRequestQueue::RequestResource))),
      _requestsQueueSize(requestsQueueSize) {
  if (!_coordController->HasCDNs()) {
    _coordController->OnCDNsUpdated.Subscribe(this, &ResourceRequestQueue::HandleCdNsUpdated);
  }
}

void ResourceRequestQueue::RequestResource(RequestResourceModel request) {
  // The callbacks run below may drop the last owner of the queue; the pin keeps it alive until
  // this method returns.
  const auto pin = base::Pin(this);
  request.SetResourceRequestProgress(kRequestStartedProgressValue);
  // A new request replaces the retry series for its ids. A silent one is itself part of such a
  // series and would stop it.
  if (!request.IsSilent) _retries->StopRetries(request.ResourcesId);
  if (!InternetStateProvider::HasInternet()) return FailAndRetry(request);

  if (!_coordController->HasCDNs()) {
    AddRequestToWaitList(std::move(request));
    return _coordController->ResetRequestCoordCooldown();
  }
  request.SetResourceRequestProgress(kCoordAvailableRequestProgressValue);
  HasFreeSlot() ? RequestResourceUrl(std::move(request)) : AddRequestToWaitList(std::move(request));
}

void ResourceRequestQueue::RequestResourceUrl(RequestResourceModel request) {
  const Ticket ticket = ++_lastTicket;
  const auto sent = std::make_shared<ContentRequest>(std::move(request), _services, _coordController, _retries,
                                                     base::Guard(this, &ResourceRequestQueue::OnRequestFinished),
                                                     base::Guard(this, [this, ticket] { _sent.erase(ticket); }));
  // Registered and counted before Send, which may end the request at once: its callbacks must find
  // the entry to erase and the slot to give back.
  _sent[ticket] = sent;
  ++_requestsInProcessNow;
  sent->Send();
}

void ResourceRequestQueue::OnRequestFinished() {
  --_requestsInProcessNow;
  DoNextRequestInWaitList();
}

void ResourceRequestQueue::FailAndRetry(const RequestResourceModel& request) {
  // The series starts before the caller hears of the failure. If OnFailed asks for the same ids
  // again, that new request can then stop the series.
  _retries->StartRequestSilentRetries(request, request.ResourcesId);
  request.End(request.ResourcesId);
}

void ResourceRequestQueue::AddRequestToWaitList(RequestResourceModel request) {
  const Ticket ticket = ++_lastTicket;
  _waitList[ticket] = std::move(request);
  // With a time-out of zero or less, no timer starts and the request waits without limit.
  if (const int seconds = _services->Link->GetTimeout(); seconds > 0) {
    _services->Helper->StartRoutine(TimeoutForRequestInWaitList(ticket, seconds));
  }
}

engine::Routine ResourceRequestQueue::TimeoutForRequestInWaitList(Ticket ticket, int seconds) {
  co_await engine::Seconds(seconds);
  // A request that has left the list in the meantime yields an empty node, so a late timer does
  // nothing.
  if (const auto waiting = _waitList.extract(ticket)) FailAndRetry(waiting.mapped());
}

void ResourceRequestQueue::DoNextRequestInWaitList() {
  if (_waitList.empty() || !HasFreeSlot()) return;
  // The first of several equal maxima wins, and the map is in ticket order. With priorities 0, 2
  // and 2 for tickets 4, 5 and 7, ticket 5 goes.
  const auto next = std::ranges::max_element(_waitList, {}, [](const auto& entry) { return entry.second.Priority; });
  RequestResourceUrl(std::move(_waitList.extract(next).mapped()));
}

void ResourceRequestQueue::HandleCdNsUpdated() {
  _coordController->OnCDNsUpdated.UnsubscribeAll(this);
  // The count is taken beforehand because each turn may change the list. Turns that find no free
  // slot do nothing, and those requests stay parked.
  for (std::size_t count = _waitList.size(); count > 0; --count) DoNextRequestInWaitList();
}

}  // namespace tessaly::net::zgas
