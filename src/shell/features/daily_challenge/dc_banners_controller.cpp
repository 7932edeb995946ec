/*
 * Connects the module's banner to the menu carousel. The provider builds a banners controller from
 * the feature config; its `Init` finds the banner component in the view, gives it the services and
 * registers the activity adapter that the component creates. From then on shows and hides go
 * through the component, which first runs the module's own behaviour and then tells the adapter.
 * Subscribing, showing and hiding before `Init` do nothing.
 */
#include "shell/features/daily_challenge/dc_banners_controller.h"

#include "banners/view/banner_activity_adapter.h"
#include "banners/view/banner_meta_data.h"
#include "banners/view/simple_banner_view.h"
#include "base/errors.h"
#include "core/di/project_context.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "shell/features/daily_challenge/daily_challenge_feature_config.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

void DailyChallengeZorBannerController::Describe(base::Fields& fields) {
  DailyChallengeBannerController::Describe(fields);
  fields.Required("viewAdapter", _viewAdapter);
}

std::shared_ptr<banners::SimpleBannerActivityAdapter> DailyChallengeZorBannerController::Initialize(int orderPriority) {
  OnInitialize();
  // Starts inactive, before the adapter exists, so nothing is visible until a show.
  _viewAdapter->GetNode().SetActive(false);
  _viewAdapter->Initialize(std::make_shared<banners::SimpleBannerMetaData>(orderPriority, false));
  _activityAdapter = std::make_shared<banners::SimpleBannerActivityAdapter>(_viewAdapter);
  return _activityAdapter;
}

void DailyChallengeZorBannerController::Show() {
  DailyChallengeBannerController::Show();
  // The adapter is null until `Initialize`; an earlier show reaches only the module's part.
  if (_activityAdapter) _activityAdapter->Show(true, [] {});
}

void DailyChallengeZorBannerController::Hide() {
  // The base runs first so that the activation below has the last word on the content's state.
  DailyChallengeBannerController::Hide();
  // The carousel animates the content away; it must be there for that.
  ContentParent().SetActive(true);
  if (_activityAdapter) _activityAdapter->Hide(true, [] {});
}

DcBannersController::DcBannersController(base::Ref<engine::Node> bannerTemplate, int orderPriority,
                                         daily_challenge::DailyChallengeServicesPtr services)
    : BannersControllerBase(std::move(bannerTemplate)), _orderPriority(orderPriority), _services(std::move(services)) {}

void DcBannersController::Init(engine::Node& view) {
  // The component may sit anywhere below the view's root. A prefab without it can't work as a
  // banner, so that stops with an error here and not later at a null reference.
  const auto controller = view.GetComponentInChildren<DailyChallengeZorBannerController>();
  if (!controller) throw base::InvalidOperationError("Issue occured with Dc Banner prefab");
  // Services go in before `Initialize`, which already runs the module's `OnInitialize`.
  controller->UseServices(_services);
  RegisterAdapter(controller->Initialize(_orderPriority));
  _controller = controller;
  // Stays null if no manager is bound or the bound one is not a `WindowsManager`; `Subscribe` then
  // leaves the banner unconnected.
  if (const auto windows = core::ProjectContext::TryGetInstance<ui::IWindowsManager>())
    _wm = dynamic_cast<ui::WindowsManager*>(&*windows);
}

void DcBannersController::Subscribe() {
  if (!_controller || !_wm) return;
  _controller->Subscribe(
      [wm = _wm] {
        if (wm) wm->CloseAll();
      },
      *_wm);
}

void DcBannersController::Unsubscribe() {
  if (_controller) _controller->Unsubscribe();
}

void DcBannersController::Show() {
  if (_controller) _controller->Show();
}

void DcBannersController::Hide() {
  if (_controller) _controller->Hide();
}

std::shared_ptr<BannersControllerBase> DcBannersControllerProvider::ProvideBannersController() {
  // A config without a template gives a null node instead of dereferencing an empty reference.
  return std::make_shared<DcBannersController>(
      _config->DcBannerTemplate().Get() ? &_config->DcBannerTemplate()->Root() : nullptr,
      _config->BannerOrderPriority(), _services);
}

}  // namespace tessaly::shell
