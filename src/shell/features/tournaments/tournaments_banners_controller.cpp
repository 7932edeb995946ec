/*
 * Wires a banner prefab to the main menu's carousel. `Init` finds the banner and its carousel view
 * in the node, puts one activity adapter between them, and gives that adapter to the carousel side
 * and to the banner alike. Subscribing, showing and hiding are then passed on to the banner; while
 * none has been found, they do nothing. The provider at the end makes a new controller for each
 * call.
 */
#include "shell/features/tournaments/tournaments_banners_controller.h"

#include "banners/view/banner_meta_data.h"
#include "banners/view/simple_banner_view.h"
#include "base/errors.h"
#include "engine/scene/node.h"
#include "shell/features/tournaments/tournaments_feature_config.h"
#include "tournaments/ui/banner/tournaments_banner.h"

namespace tessaly::shell {

TournamentsBannersController::TournamentsBannersController(base::Ref<engine::Node> bannerTemplate, int orderPriority,
                                                           tournaments::TournamentsServicesPtr services)
    : BannersControllerBase(std::move(bannerTemplate)), _orderPriority(orderPriority), _services(std::move(services)) {}

void TournamentsBannersController::Init(engine::Node& view) {
  _controller = view.GetComponentInChildren<tournaments::TournamentsBanner>();
  _viewAdapter = view.GetComponentInChildren<banners::SimpleBannerView>();
  // Both parts are needed, so a template that lacks either is refused before an adapter is
  // registered.
  if (!_controller || !_viewAdapter) throw base::InvalidOperationError("Issue occured with Tournaments Banner prefab");
  _viewAdapter->Initialize(std::make_shared<banners::SimpleBannerMetaData>(_orderPriority, false));
  _activityAdapter = std::make_shared<UIElementsIntegrationSimpleActivityAdapter>(_viewAdapter);
  RegisterAdapter(_activityAdapter);
  // The banner has its services and its adapter before it is allowed to show.
  _controller->SetServices(_services);
  _controller->Initialize(_activityAdapter);
  _controller->SetIsBannerAllowed(true);
}

void TournamentsBannersController::Subscribe() {
  if (_controller) _controller->Subscribe();
}

void TournamentsBannersController::Unsubscribe() {
  if (_controller) _controller->Unsubscribe();
}

void TournamentsBannersController::Show() {
  if (_controller) _controller->Show();
}

void TournamentsBannersController::Hide() {
  if (_controller) _controller->Hide();
}

std::shared_ptr<BannersControllerBase> TournamentsBannersControllerProvider::ProvideBannersController() {
  return std::make_shared<TournamentsBannersController>(_config->_bannerTemplate, _config->_bannersOrderPriority,
                                                        _services);
}

}  // namespace tessaly::shell
