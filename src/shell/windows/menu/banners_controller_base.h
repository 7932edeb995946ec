#pragma once

#include <memory>

#include "base/object.h"
#include "base/ref.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::banners {
class IBannerActivityAdapter;
}

namespace tessaly::shell {

/// One feature's share of the main menu's carousel. It lives as long as the menu, which drives it.
class BannersControllerBase : public base::Object {
 public:
  explicit BannersControllerBase(base::Ref<engine::Node> bannerTemplate);

  /// Copies the template into the container, and passes the copy to `Init`.
  virtual void CreateAndInit(engine::Node& viewContainer);
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

 protected:
  virtual void Init(engine::Node& view) = 0;
  /// Lets the carousel hear the adapter's requests, until its view is destroyed.
  void RegisterAdapter(const std::shared_ptr<banners::IBannerActivityAdapter>& adapter);

  base::Ref<engine::Node> _bannerTemplate;

 private:
  void UnregisterAdapter(banners::IBannerActivityAdapter& adapter);
};

}  // namespace tessaly::shell
