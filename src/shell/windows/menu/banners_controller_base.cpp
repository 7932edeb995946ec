#include "shell/windows/menu/banners_controller_base.h"

#include "banners/requests/banners_activity_observer.h"
#include "core/di/project_context.h"
#include "engine/scene/template.h"

namespace tessaly::shell {

using banners::BannersActivityObserver;

BannersControllerBase::BannersControllerBase(base::Ref<engine::Node> bannerTemplate)
    : _bannerTemplate(std::move(bannerTemplate)) {}

void BannersControllerBase::CreateAndInit(engine::Node& viewContainer) {
  Init(engine::Instantiate(*_bannerTemplate, &viewContainer));
}

void BannersControllerBase::RegisterAdapter(const std::shared_ptr<banners::IBannerActivityAdapter>& adapter) {
  core::ProjectContext::GetInstance<BannersActivityObserver>()->Register(adapter);
  // After the observer, which must still pass the news on to the carousel.
  adapter->OnDestroyRequest.Subscribe(this, &BannersControllerBase::UnregisterAdapter);
}

void BannersControllerBase::UnregisterAdapter(banners::IBannerActivityAdapter& adapter) {
  adapter.OnDestroyRequest.UnsubscribeAll(this);
  // The observer goes with the Menu scene, and so may be gone before the view.
  if (const auto observer = core::ProjectContext::TryGetInstance<BannersActivityObserver>())
    observer->Unregister(adapter);
}

}  // namespace tessaly::shell
