/*
 * Relays the four events of each registered adapter as events of its own, with the adapter
 * replaced by its view. Registering subscribes to an adapter and stores it, and unregistering
 * undoes both.
 */
#include "banners/requests/banners_activity_observer.h"

#include <algorithm>

namespace tessaly::banners {

bool BannersActivityObserver::Register(std::shared_ptr<IBannerActivityAdapter> container) {
  if (IsRegistred(*container)) return false;
  // An earlier listener of the same request may have unregistered the adapter.
  const auto relayTo = [this](auto& event) {
    // The event is captured by reference, which works because it is a member of this observer.
    // `details` holds the animation flag and completion action for show and hide, and is empty for
    // the other two.
    return [this, &event](IBannerActivityAdapter& adapter, auto... details) {
      if (IsRegistred(adapter)) event.Raise(adapter.View(), details...);
    };
  };
  container->OnShowRequest.Subscribe(this, relayTo(ShowRequest));
  container->OnHideRequest.Subscribe(this, relayTo(HideRequest));
  container->OnDestroyRequest.Subscribe(this, relayTo(DestroyRequest));
  container->OnFinalizeRequest.Subscribe(this, relayTo(FinalizeRequest));
  // Moved only now, because the subscriptions above still go through the pointer.
  _registry.push_back(std::move(container));
  _isDisposed = false;
  return true;
}

bool BannersActivityObserver::Unregister(IBannerActivityAdapter& container) {
  // An adapter that unregisters after `Dispose` gets true, as it has already been disconnected
  // there.
  if (!IsRegistred(container)) return _isDisposed;
  StopRelaying(container);
  // This may release the last owner of the adapter, so the relaying is stopped before it and
  // `container` is not used after it.
  std::erase_if(_registry, [address = &container](const auto& adapter) { return adapter.get() == address; });
  _isDisposed = _registry.empty();
  return true;
}

void BannersActivityObserver::Dispose() {
  // The registry is emptied before the loop, so `IsRegistred` already turns requests away while
  // the adapters are being disconnected.
  for (const auto& adapter : std::exchange(_registry, {})) StopRelaying(*adapter);
  _isDisposed = true;
}

bool BannersActivityObserver::IsRegistred(const IBannerActivityAdapter& container) const {
  return std::ranges::any_of(_registry, [&](const auto& adapter) { return adapter.get() == &container; });
}

void BannersActivityObserver::StopRelaying(IBannerActivityAdapter& container) {
  container.OnShowRequest.UnsubscribeAll(this);
  container.OnHideRequest.UnsubscribeAll(this);
  container.OnDestroyRequest.UnsubscribeAll(this);
  container.OnFinalizeRequest.UnsubscribeAll(this);
}

}  // namespace tessaly::banners
