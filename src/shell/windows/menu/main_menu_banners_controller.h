#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "shell/windows/menu/banners_controller_base.h"

namespace tessaly::banners {
class SimpleBannersManager;
}

namespace tessaly::shell {

class BannersProviderController;
class IStartScreenPopupProvider;

/// What the controller of the live-ops banner offers besides the banner.
class ILiveOpsBannersController {
 public:
  virtual ~ILiveOpsBannersController() = default;
  virtual std::shared_ptr<IStartScreenPopupProvider> StartScreenPopupProvider() const = 0;
};

/// Fills the main menu's carousel with the features' banners, and takes them through the menu's life.
class MainMenuBannersController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void CreateBanners(const BannersProviderController& registry);
  /// The first one that is a `T`; empty when there is none.
  template <class T>
  std::shared_ptr<T> TryGetController() const {
    for (const auto& banner : _banners) {
      if (auto controller = std::dynamic_pointer_cast<T>(banner)) return controller;
    }
    return nullptr;
  }

  void Subscribe() { ForEachBanner(&BannersControllerBase::Subscribe); }
  void Unsubscribe() { ForEachBanner(&BannersControllerBase::Unsubscribe); }
  void ShowBanners() { ForEachBanner(&BannersControllerBase::Show); }
  void HideBanners() { ForEachBanner(&BannersControllerBase::Hide); }

  void StartProcessing();
  void PauseProcessing();
  void OnOrientationChanged();
  void OnUnload();
  void Dispose();

 private:
  void ForEachBanner(void (BannersControllerBase::*operation)());

  base::Ref<engine::Node> _bannersContainer;
  base::Ref<banners::SimpleBannersManager> _bannersManager;

  std::vector<std::shared_ptr<BannersControllerBase>> _banners;
};

}  // namespace tessaly::shell
