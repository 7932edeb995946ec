/*
 * Puts the module's live-ops banner into a slot of the menu's carousel. `Init` finds the banner in
 * the slot's view, ties its coming and going to the slot's activity adapter and wraps its finish
 * popup for the menu's queue. The other methods pass straight on to the banner and do nothing
 * while there is none, so they may be called even if `Init` found no banner.
 */
#include "shell/features/live_ops/live_ops_banners_controller.h"

#include "banners/view/banner_activity_adapter.h"
#include "banners/view/banner_meta_data.h"
#include "banners/view/banner_view.h"
#include "banners/view/simple_banner_view.h"
#include "engine/scene/node.h"
#include "liveops/ui/banner/live_ops_banner.h"
#include "liveops/ui/finish/live_ops_start_screen_popup_provider.h"
#include "shell/windows/popups/liveops_pop_up_provider.h"
#include "ui/banner/i_banner_animation.h"

namespace tessaly::shell {
namespace {

/// The banner comes and goes as the carousel moves its slot.
class CarouselBannerAnimation final : public ui::IBannerAnimation {
 public:
  explicit CarouselBannerAnimation(std::shared_ptr<banners::IBannerActivityAdapter> adapter)
      : _adapter(std::move(adapter)) {}

  void Show(bool animated, base::Action callback) override { _adapter->Show(animated, std::move(callback)); }
  void Hide(bool animated, base::Action callback) override { _adapter->Hide(animated, std::move(callback)); }
  void DoFinalize() override { _adapter->DoFinalize(); }

 private:
  std::shared_ptr<banners::IBannerActivityAdapter> _adapter;
};

/// The module's finish-popup provider as the menu's popup queue asks it.
class StartScreenPopupAdapter final : public IStartScreenPopupProvider {
 public:
  // `provider` must not be null, since its callback is set at once; `Init` checks it before
  // building the adapter.
  explicit StartScreenPopupAdapter(std::shared_ptr<liveops::IStartScreenPopupProvider> provider)
      : _provider(std::move(provider)) {
    // Read when the module asks, since the queue sets and clears its request while it listens.
    _provider->RequestToShowPopup = [this](liveops::IStartScreenPopupProvider&) {
      // A copy is called, not the member, so the queue may replace or clear its request while this
      // one is still running.
      if (const base::Action request = RequestToShowPopup) request();
    };
  }
  // The callback holds a bare `this`, and the shared provider may live longer than the adapter.
  // Left in place, it would call into a destroyed object.
  ~StartScreenPopupAdapter() override { _provider->RequestToShowPopup = nullptr; }

  bool IsNeedToShowPopup() const override { return _provider->IsNeedToShowPopup(); }
  bool ShowPopup(base::Action closeCallback) override { return _provider->ShowPopup(std::move(closeCallback)); }

 private:
  std::shared_ptr<liveops::IStartScreenPopupProvider> _provider;
};

}  // namespace

void LiveOpsBannersController::Init(engine::Node& view) {
  const auto bannerView = view.GetComponent<banners::SimpleBannerView>();
  _banner = view.GetComponentInChildren<liveops::LiveOpsBanner>();
  // Both components are needed. If either is missing, no adapter is registered and the menu gets
  // no popup provider.
  if (!bannerView || !_banner) return;
  // The carousel orders its banners by this, and shows the slot itself.
  bannerView->Initialize(std::make_shared<banners::SimpleBannerMetaData>(_orderPriority, false));
  view.SetActive(false);
  // One adapter serves both sides: it is registered for the carousel, and the banner's animation
  // drives the same object.
  auto adapter = std::make_shared<banners::SimpleBannerActivityAdapter>(bannerView);
  _adapter = adapter;
  RegisterAdapter(adapter);
  _banner->Initialize(_services, std::make_shared<CarouselBannerAnimation>(adapter));
  // Asked for once the banner is initialized. A banner may have no provider, and
  // `StartScreenPopupProvider` then stays null.
  if (const auto provider = _banner->StartScreenPopupProvider()) {
    _popupProvider = std::make_shared<StartScreenPopupAdapter>(provider);
  }
}

void LiveOpsBannersController::Subscribe() {
  if (_banner) _banner->Subscribe();
}

void LiveOpsBannersController::Unsubscribe() {
  if (_banner) _banner->Unsubscribe();
}

void LiveOpsBannersController::Show() {
  if (_banner) _banner->Show();
}

void LiveOpsBannersController::Hide() {
  if (_banner) _banner->Hide();
}

}  // namespace tessaly::shell
