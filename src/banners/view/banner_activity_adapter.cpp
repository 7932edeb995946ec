/*
 * Turns a feature's calls on its banner into events for their listeners. Both DoDestroy and the
 * view's own OnBeforeDestroy lead to OnViewDestroyed, where _isDestroyRequested lets only the
 * first through.
 */
#include "banners/view/banner_activity_adapter.h"

namespace tessaly::banners {

BannerActivityAdapter::BannerActivityAdapter(ViewRef view) : _view(std::move(view)) {
  _view->OnBeforeDestroy.Subscribe(this, &BannerActivityAdapter::OnViewDestroyed);
}

// Each operation pins the adapter: a listener may unregister it, and the observer may be its only owner.

void BannerActivityAdapter::Show(bool withAnimation, base::Action onComplete) {
  const auto pin = base::Pin(this);
  OnShowRequest.Raise(*this, withAnimation, std::move(onComplete));
}

void BannerActivityAdapter::Hide(bool withAnimation, base::Action onComplete) {
  const auto pin = base::Pin(this);
  OnHideRequest.Raise(*this, withAnimation, std::move(onComplete));
}

void BannerActivityAdapter::DoFinalize() {
  const auto pin = base::Pin(this);
  OnFinalizeRequest.Raise(*this);
}

void BannerActivityAdapter::DoDestroy() {
  const auto pin = base::Pin(this);
  // Listeners hear of it before the view is told to go.
  OnViewDestroyed();
  if (_view) _view->DoDestroy();
}

void BannerActivityAdapter::OnViewDestroyed() {
  const auto pin = base::Pin(this);
  // The flag is set before the event, so a listener that destroys the view cannot raise it again.
  if (!std::exchange(_isDestroyRequested, true)) OnDestroyRequest.Raise(*this);
}

}  // namespace tessaly::banners
