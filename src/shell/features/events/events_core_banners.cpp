/*
 * Gives the events framework its place in the menu's banner carousel. The controller puts the
 * framework's banner host on the carousel's node and hands it a factory that makes one slot per
 * request. CreateAndInit has to come first: until it has found or added a host, the subscribe,
 * show and hide calls do nothing. Show and hide requests for a slot leave its integration as
 * events that carry their completion action along.
 */
#include "shell/features/events/events_core_banners.h"

#include "banners/view/banner_meta_data.h"
#include "banners/view/simple_banner_view.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "events/toolkit/banners/client_events_banners_controller.h"
#include "shell/features/events/events_core_feature_config.h"

namespace tessaly::shell {

void EventsCoreZorBannersIntegration::DoAnimationShow(bool isFirstShow, base::Action onDone) {
  // The flag is written before the request is raised, so a subscriber already reads the new value.
  // A first show stores false, a repeated one true; a slot without view or metadata still raises
  // the request.
  if (const auto view = View(); view && view->MetaData()) view->MetaData()->WasShownBefore = !isFirstShow;
  OnShowRequest.Raise(*this, true, std::move(onDone));
}

void EventsCoreZorBannersIntegration::DoAnimationHide(base::Action onDone) {
  OnHideRequest.Raise(*this, true, std::move(onDone));
}

EventsCoreBannersController::EventsCoreBannersController(base::Ref<engine::Node> containerTemplate,
                                                         std::shared_ptr<events::SubControllerBannersAdapter> adapter,
                                                         std::function<bool()> isFrameworkReady)
    : BannersControllerBase(std::move(containerTemplate)),
      _adapter(std::move(adapter)),
      _isFrameworkReady(std::move(isFrameworkReady)) {}

void EventsCoreBannersController::CreateAndInit(engine::Node& viewContainer) {
  // A host already on the node is reused as it stands. Init is skipped, so this controller's
  // factory is not given to it.
  if (const auto host = viewContainer.GetComponent<events::ClientEventsBannersController>()) {
    _clientEventsBannersController = host;
    return;
  }
  _clientEventsBannersController = &viewContainer.AddComponent<events::ClientEventsBannersController>();
  // Must be set before slots are asked for, because GetContainerForBanner parents them here and
  // answers an empty reference without it.
  _containersHolder = &viewContainer;
  Init(viewContainer);
}

void EventsCoreBannersController::Init(engine::Node& /*view*/) {
  // The factory answers a value, which a guard cannot: it holds a reference to this controller instead, and answers
  // no holder once the controller is gone.
  _clientEventsBannersController->Initialize(
      [self = base::Ref<EventsCoreBannersController>(this)](std::uint32_t eventType, std::uint32_t eventId,
                                                            std::uint32_t startDate) {
        return self ? self->GetContainerForBanner(eventType, eventId, startDate) : base::Ref<events::IBannerHolder>();
      },
      _adapter, _isFrameworkReady);
}

base::Ref<events::IBannerHolder> EventsCoreBannersController::GetContainerForBanner(std::uint32_t /*eventType*/,
                                                                                    std::uint32_t /*eventId*/,
                                                                                    std::uint32_t startDate) {
  if (!_bannerTemplate || !_containersHolder) return {};
  engine::Node& slot = engine::Instantiate(*_bannerTemplate, _containersHolder);
  const auto view = slot.GetComponent<banners::SimpleBannerView>();
  if (!view) return {};
  auto metaData = std::make_shared<banners::SimpleBannerMetaData>(kOrderPriority, true);
  // Set before the metadata is moved into the view.
  metaData->StartDate = startDate;
  view->Initialize(std::move(metaData));
  auto integration = std::make_shared<EventsCoreZorBannersIntegration>(view);
  RegisterAdapter(integration);
  integration->OnDestroyRequest.Subscribe(this, &EventsCoreBannersController::HandleDestruction);
  // The list shares ownership of the integration, while the caller gets only a reference made from
  // the raw pointer. The entry stays until the integration raises OnDestroyRequest.
  _integrations.push_back(integration);
  return base::Ref<events::IBannerHolder>(integration.get());
}

void EventsCoreBannersController::HandleDestruction(banners::IBannerActivityAdapter& adapter) {
  // Matched by address, since the event passes the adapter and not the shared pointer that the
  // list holds.
  std::erase_if(_integrations, [&](const auto& integration) { return integration.get() == &adapter; });
}

void EventsCoreBannersController::Subscribe() {
  if (_clientEventsBannersController) _clientEventsBannersController->OnSubscribe();
}

void EventsCoreBannersController::Unsubscribe() {
  if (_clientEventsBannersController) _clientEventsBannersController->OnUnsubscribe();
}

void EventsCoreBannersController::Show() {
  if (_clientEventsBannersController) _clientEventsBannersController->OnShow();
}

void EventsCoreBannersController::Hide() {
  if (_clientEventsBannersController) _clientEventsBannersController->OnHide();
}

std::shared_ptr<BannersControllerBase> EventsCoreBannersControllerProvider::ProvideBannersController() {
  // The conditional yields a temporary copy, which the const reference keeps alive to the end of
  // the method. A missing config and a config without a template both end in an empty container
  // reference.
  const auto& slot = _config ? _config->BannersContainerTemplate() : base::Ref<engine::Template>();
  return std::make_shared<EventsCoreBannersController>(
      slot ? base::Ref<engine::Node>(&slot->Root()) : base::Ref<engine::Node>(), _adapter, _isFrameworkReady);
}

}  // namespace tessaly::shell
