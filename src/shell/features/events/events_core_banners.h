#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "banners/view/banner_activity_adapter.h"
#include "events/toolkit/banners/i_banner_holder.h"
#include "shell/windows/menu/banners_controller_base.h"
#include "shell/windows/menu/banners_provider_controller.h"

namespace tessaly::events {
class ClientEventsBannersController;
class SubControllerBannersAdapter;
}  // namespace tessaly::events

namespace tessaly::shell {

class EventsCoreFeatureConfig;

/// One event's slot in the main menu's carousel, as the framework's banner host sees it.
class EventsCoreZorBannersIntegration final : public banners::SimpleBannerActivityAdapter,
                                              public events::IBannerHolder {
 public:
  using SimpleBannerActivityAdapter::SimpleBannerActivityAdapter;

  base::Ref<engine::Node> ContentParent() const override { return SimpleBannerActivityAdapter::ContentParent(); }
  /// A show that the framework marks as the first one leaves `WasShownBefore` false.
  void DoAnimationShow(bool isFirstShow, base::Action onDone) override;
  void DoAnimationHide(base::Action onDone) override;
  void DoDestroy() override { SimpleBannerActivityAdapter::DoDestroy(); }
};

/// The events framework's share of the carousel: its banner host on the carousel's content, and one slot for each
/// event banner, with ordering priority 3 and the event's start date.
class EventsCoreBannersController final : public BannersControllerBase {
 public:
  static constexpr int kOrderPriority = 3;

  /// `isFrameworkReady` tells whether the framework is enabled and initialised.
  EventsCoreBannersController(base::Ref<engine::Node> containerTemplate,
                              std::shared_ptr<events::SubControllerBannersAdapter> adapter,
                              std::function<bool()> isFrameworkReady);

  void CreateAndInit(engine::Node& viewContainer) override;
  void Subscribe() override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;

 private:
  void Init(engine::Node& view) override;
  base::Ref<events::IBannerHolder> GetContainerForBanner(std::uint32_t eventType, std::uint32_t eventId,
                                                         std::uint32_t startDate);
  void HandleDestruction(banners::IBannerActivityAdapter& adapter);

  std::shared_ptr<events::SubControllerBannersAdapter> _adapter;
  std::function<bool()> _isFrameworkReady;
  base::Ref<events::ClientEventsBannersController> _clientEventsBannersController;
  base::Ref<engine::Node> _containersHolder;
  std::vector<std::shared_ptr<EventsCoreZorBannersIntegration>> _integrations;
};

class EventsCoreBannersControllerProvider final : public IBannersControllerProvider {
 public:
  EventsCoreBannersControllerProvider(base::Ref<EventsCoreFeatureConfig> config,
                                      std::shared_ptr<events::SubControllerBannersAdapter> adapter,
                                      std::function<bool()> isFrameworkReady)
      : _config(std::move(config)), _adapter(std::move(adapter)), _isFrameworkReady(std::move(isFrameworkReady)) {}

  std::shared_ptr<BannersControllerBase> ProvideBannersController() override;

 private:
  base::Ref<EventsCoreFeatureConfig> _config;
  std::shared_ptr<events::SubControllerBannersAdapter> _adapter;
  std::function<bool()> _isFrameworkReady;
};

}  // namespace tessaly::shell
