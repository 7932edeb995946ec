#pragma once

#include <memory>
#include <vector>

#include "banners/view/banner_activity_adapter.h"

namespace tessaly::banners {

using BannerViewActionRequest = base::Event<ViewRef, bool /*withAnimation*/, base::Action /*onComplete*/>;

/// Where features register their adapters, one for each menu scene. It relays an adapter's requests as requests about
/// its view.
class BannersActivityObserver final : public base::Object {
 public:
  BannerViewActionRequest ShowRequest;
  BannerViewActionRequest HideRequest;
  base::Event<ViewRef> DestroyRequest;
  base::Event<ViewRef> FinalizeRequest;

  /// Keeps the adapter alive until it is unregistered. False when it is registered already.
  bool Register(std::shared_ptr<IBannerActivityAdapter> container);
  /// False for a stranger, unless the observer has been emptied.
  bool Unregister(IBannerActivityAdapter& container);
  /// Unregisters every adapter. The observer stays usable.
  void Dispose();

 private:
  bool IsRegistred(const IBannerActivityAdapter& container) const;
  void StopRelaying(IBannerActivityAdapter& container);

  std::vector<std::shared_ptr<IBannerActivityAdapter>> _registry;
  bool _isDisposed = false;
};

}  // namespace tessaly::banners
