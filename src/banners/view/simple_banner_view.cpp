#include "banners/view/simple_banner_view.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace tessaly::banners {

// A banner that was never active gets no destroy hook, and its adapter must hear of its end all the same.
SimpleBannerView::~SimpleBannerView() {
  if (OnBeforeDestroy.HasHandlers()) engine::RunLogged([this] { OnBeforeDestroy.Raise(); });
}

void SimpleBannerView::OnDestroy() {
  std::exchange(OnBeforeDestroy, {}).Raise();
}

void SimpleBannerView::Describe(base::Fields& fields) {
  fields.Required("rect", _rect);
  fields.Required("contentContainer", _contentContainer);
  fields.Required("alphaGroup", _alphaGroup);
}

bool SimpleBannerView::IsActive() const {
  return GetNode().IsActive();
}

void SimpleBannerView::SetIsActive(bool isActive) {
  GetNode().SetActive(isActive);
}

void SimpleBannerView::DoDestroy() {
  GetNode().Destroy();
}

}  // namespace tessaly::banners
