#pragma once

#include <memory>

#include "base/ref.h"
#include "daily_challenge/screens/banner.h"
#include "shell/windows/menu/banners_controller_base.h"
#include "shell/windows/menu/banners_provider_controller.h"

namespace tessaly::banners {
class SimpleBannerActivityAdapter;
class SimpleBannerView;
}  // namespace tessaly::banners
namespace tessaly::ui {
class WindowsManager;
}

namespace tessaly::shell {

class DailyChallengeFeatureConfig;

/// The module's banner in the menu's carousel: its shows and hides become the carousel's.
class DailyChallengeZorBannerController final : public daily_challenge::DailyChallengeBannerController {
 public:
  void Describe(base::Fields& fields) override;
  /// With the carousel's place of the banner, from the feature's config. Gives the adapter through which the
  /// carousel hears the banner.
  std::shared_ptr<banners::SimpleBannerActivityAdapter> Initialize(int orderPriority);
  void Show() override;
  void Hide() override;

 private:
  base::Ref<banners::SimpleBannerView> _viewAdapter;
  std::shared_ptr<banners::SimpleBannerActivityAdapter> _activityAdapter;
};

/// The daily challenge's share of the carousel.
class DcBannersController final : public BannersControllerBase {
 public:
  DcBannersController(base::Ref<engine::Node> bannerTemplate, int orderPriority,
                      daily_challenge::DailyChallengeServicesPtr services);

  void Subscribe() override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;

 protected:
  void Init(engine::Node& view) override;

 private:
  int _orderPriority;
  daily_challenge::DailyChallengeServicesPtr _services;
  base::Ref<DailyChallengeZorBannerController> _controller;
  base::Ref<ui::WindowsManager> _wm;
};

class DcBannersControllerProvider final : public IBannersControllerProvider {
 public:
  DcBannersControllerProvider(base::Ref<DailyChallengeFeatureConfig> config,
                              daily_challenge::DailyChallengeServicesPtr services)
      : _config(std::move(config)), _services(std::move(services)) {}
  std::shared_ptr<BannersControllerBase> ProvideBannersController() override;

 private:
  base::Ref<DailyChallengeFeatureConfig> _config;
  daily_challenge::DailyChallengeServicesPtr _services;
};

}  // namespace tessaly::shell
