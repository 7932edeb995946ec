#pragma once

#include <memory>

#include "liveops/core/live_ops_services.h"
#include "shell/windows/menu/banners_controller_base.h"
#include "shell/windows/menu/banners_provider_controller.h"
#include "shell/windows/menu/main_menu_banners_controller.h"

namespace tessaly::banners {
class IBannerActivityAdapter;
}
namespace tessaly::liveops {
class LiveOpsBanner;
}

namespace tessaly::shell {

/// The live-ops banner in its slot of the menu's carousel: the carousel shows and hides it, and its finish popup goes
/// to the menu's popup queue.
class LiveOpsBannersController final : public BannersControllerBase, public ILiveOpsBannersController {
 public:
  LiveOpsBannersController(base::Ref<engine::Node> bannerTemplate, int orderPriority, liveops::LiveOpsServices services)
      : BannersControllerBase(std::move(bannerTemplate)),
        _orderPriority(orderPriority),
        _services(std::move(services)) {}

  void Subscribe() override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;
  std::shared_ptr<IStartScreenPopupProvider> StartScreenPopupProvider() const override { return _popupProvider; }

 private:
  void Init(engine::Node& view) override;

  int _orderPriority;
  liveops::LiveOpsServices _services;
  base::Ref<liveops::LiveOpsBanner> _banner;
  std::shared_ptr<banners::IBannerActivityAdapter> _adapter;
  std::shared_ptr<IStartScreenPopupProvider> _popupProvider;
};

/// Makes one live-ops banner for each menu, over the module's services as the facade filled them.
class LiveOpsBannersControllerProvider final : public IBannersControllerProvider {
 public:
  LiveOpsBannersControllerProvider(base::Ref<engine::Node> bannerTemplate, int orderPriority,
                                   liveops::LiveOpsServices services)
      : _bannerTemplate(std::move(bannerTemplate)), _orderPriority(orderPriority), _services(std::move(services)) {}
  std::shared_ptr<BannersControllerBase> ProvideBannersController() override {
    return std::make_shared<LiveOpsBannersController>(_bannerTemplate, _orderPriority, _services);
  }

 private:
  base::Ref<engine::Node> _bannerTemplate;
  int _orderPriority;
  liveops::LiveOpsServices _services;
};

}  // namespace tessaly::shell
