/*
 * Declares how the tournaments banner reaches the menu's carousel. The provider keeps the config
 * and the services and builds a controller on request; the controller joins the banner to its view
 * through the activity adapter. That adapter implements the carousel's interface and the banner's
 * animation interface with one object, so both sides drive the same show and hide.
 */
#pragma once

#include <memory>

#include "banners/view/banner_activity_adapter.h"
#include "shell/windows/menu/banners_controller_base.h"
#include "shell/windows/menu/banners_provider_controller.h"
#include "tournaments/tournaments_services.h"
#include "ui/banner/i_banner_animation.h"

namespace tessaly::banners {
class SimpleBannerView;
}
namespace tessaly::tournaments {
class TournamentsBanner;
}

namespace tessaly::shell {

class TournamentsFeatureConfig;

/// The tournaments banner's show and hide, played by the carousel.
class UIElementsIntegrationSimpleActivityAdapter final : public banners::SimpleBannerActivityAdapter,
                                                         public ui::IBannerAnimation {
 public:
  using SimpleBannerActivityAdapter::SimpleBannerActivityAdapter;

  // The base is named on purpose: a plain `Show` would call this override again without end.
  // `Hide` and `DoFinalize` below do the same.
  void Show(bool animated, base::Action callback) override {
    SimpleBannerActivityAdapter::Show(animated, std::move(callback));
  }
  void Hide(bool animated, base::Action callback) override {
    SimpleBannerActivityAdapter::Hide(animated, std::move(callback));
  }
  void DoFinalize() override { SimpleBannerActivityAdapter::DoFinalize(); }
};

/// The tournaments' place in the main menu's carousel.
class TournamentsBannersController final : public BannersControllerBase {
 public:
  TournamentsBannersController(base::Ref<engine::Node> bannerTemplate, int orderPriority,
                               tournaments::TournamentsServicesPtr services);

  void Subscribe() override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;

 protected:
  /// Throws `base::InvalidOperationError` for a template without its banner or carousel view.
  void Init(engine::Node& view) override;

 private:
  // Null until `Init` finds the banner, hence the checks in the calls that use it.
  base::Ref<tournaments::TournamentsBanner> _controller;
  int _orderPriority = 0;
  tournaments::TournamentsServicesPtr _services;
  // Shared with the carousel side and the banner, which both receive it in `Init`.
  std::shared_ptr<UIElementsIntegrationSimpleActivityAdapter> _activityAdapter;
  base::Ref<banners::SimpleBannerView> _viewAdapter;
};

class TournamentsBannersControllerProvider final : public IBannersControllerProvider {
 public:
  TournamentsBannersControllerProvider(base::Ref<TournamentsFeatureConfig> config,
                                       tournaments::TournamentsServicesPtr services)
      : _config(std::move(config)), _services(std::move(services)) {}
  std::shared_ptr<BannersControllerBase> ProvideBannersController() override;

 private:
  // Read when a controller is asked for, not when the provider is made.
  base::Ref<TournamentsFeatureConfig> _config;
  tournaments::TournamentsServicesPtr _services;
};

}  // namespace tessaly::shell
