#pragma once

#include "banners/view/simple_banner_view.h"
#include "base/guard.h"

namespace tessaly::banners {

class IBannerActivityAdapter;

using BannerActionRequest = base::Event<IBannerActivityAdapter&, bool /*withAnimation*/, base::Action /*onComplete*/>;

/// How a feature asks the carousel to act on its banner, once it is registered with `BannersActivityObserver`.
/// `onComplete` may be empty. It never runs for a request that nobody hears, or that a later one overtakes.
class IBannerActivityAdapter {
 public:
  BannerActionRequest OnShowRequest;
  BannerActionRequest OnHideRequest;
  /// Raised once, whether the view goes through `DoDestroy` or with its parent or scene.
  base::Event<IBannerActivityAdapter&> OnDestroyRequest;
  base::Event<IBannerActivityAdapter&> OnFinalizeRequest;

  virtual ~IBannerActivityAdapter() = default;

  virtual base::Ref<engine::Node> ContentParent() const = 0;
  virtual ViewRef View() const = 0;

  virtual void Show(bool withAnimation, base::Action onComplete) = 0;
  virtual void Hide(bool withAnimation, base::Action onComplete) = 0;
  virtual void DoDestroy() = 0;
  /// Drops the banner's waiting request and brings its running animations to their end.
  virtual void DoFinalize() = 0;
};

/// Owned by a `shared_ptr`.
class BannerActivityAdapter : public base::Object, public IBannerActivityAdapter {
 public:
  explicit BannerActivityAdapter(ViewRef view);

  base::Ref<engine::Node> ContentParent() const override { return _view->ContentContainer(); }
  ViewRef View() const override { return _view; }

  void Show(bool withAnimation, base::Action onComplete) override;
  void Hide(bool withAnimation, base::Action onComplete) override;
  void DoDestroy() override;
  void DoFinalize() override;

 private:
  void OnViewDestroyed();

  ViewRef _view;
  bool _isDestroyRequested = false;
};

/// Features derive from it to implement their own banner interfaces.
class SimpleBannerActivityAdapter : public BannerActivityAdapter {
 public:
  explicit SimpleBannerActivityAdapter(const base::Ref<SimpleBannerView>& view) : BannerActivityAdapter(view) {}
};

}  // namespace tessaly::banners
