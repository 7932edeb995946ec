/*
 * Keeps a map of banner views in step with the adapter's list of visible banners. `OnShow`
 * subscribes to the adapter's requests, drops banners that are no longer listed and shows the
 * rest; from then on show and hide requests change the map one entry at a time. `OnSubscribe` and
 * `OnUnsubscribe` work only while shown, and `_isSubscribed` tells banners that appear later
 * whether to go live.
 */
#include "events/toolkit/banners/client_events_banners_controller.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "events/processing/sub_controllers/sub_controller_banners_adapter.h"

namespace tessaly::events {

void ClientEventsBannersController::Initialize(GetBannerHolderDelegate bannerHolderProvider,
                                               std::shared_ptr<SubControllerBannersAdapter> adapter,
                                               std::function<bool()> isFrameworkReady) {
  _bannerHolderProvider = std::move(bannerHolderProvider);
  _adapter = std::move(adapter);
  _isFrameworkReady = std::move(isFrameworkReady);
}

base::Ref<EventBannerBase> ClientEventsBannersController::Banner(std::uint32_t eventType, std::uint32_t eventId) const {
  const auto found = _banners.find({eventType, eventId});
  return found == _banners.end() ? nullptr : found->second;
}

void ClientEventsBannersController::OnShow() {
  const auto adapter = _adapter;
  const bool isReady = _isFrameworkReady && _isFrameworkReady();
  // `_isShown` stays false on this return, so a later `OnShow` can still succeed once the
  // framework is ready.
  if (_isShown || !adapter || !isReady) return;
  _isShown = true;
  _showToken = adapter->BannerRequestShow.Subscribe(this, &ClientEventsBannersController::CreateAndShow);
  _hideToken = adapter->BannerRequestHide.Subscribe(this, &ClientEventsBannersController::OnRequestHide);

  std::vector<BannerRequestMeta> visible = adapter->GetVisibleBanners();
  for (auto it = _banners.begin(); it != _banners.end();) {
    const bool wanted = std::ranges::any_of(visible, [&](const BannerRequestMeta& meta) {
      return BannerKey{meta.EventType, meta.EventId} == it->first;
    });
    if (wanted) {
      ++it;
      continue;
    }
    // The holder goes at once, without a hide animation, and `erase` hands back the next valid
    // iterator.
    if (it->second && it->second->Holder()) it->second->Holder()->DoDestroy();
    it = _banners.erase(it);
  }
  // Banners are created in order of start date, and equal dates keep the adapter's order: 30, 10,
  // 30 becomes 10, then both 30s as listed.
  std::ranges::stable_sort(visible, {}, &BannerRequestMeta::StartDate);
  for (const BannerRequestMeta& meta : visible) CreateAndShow(meta.EventType, meta.EventId, meta.StartDate, meta.View);
}

void ClientEventsBannersController::CreateAndShow(std::uint32_t eventType, std::uint32_t eventId,
                                                  std::uint32_t startDate, base::Ref<EventBannerBase> view) {
  // The lookup inserts an empty entry for a new key, so the failure path below must erase it again
  // or `BannersCount` would include it. A banner that already exists is shown again, and `view` is
  // then ignored.
  base::Ref<EventBannerBase>& banner = _banners[{eventType, eventId}];
  if (!banner) {
    const base::Ref<IBannerHolder> holder =
        _bannerHolderProvider ? _bannerHolderProvider(eventType, eventId, startDate) : nullptr;
    if (!holder || !view) {
      _banners.erase({eventType, eventId});
      return;
    }
    banner = &engine::Instantiate(*view, holder->ContentParent());
    banner->Configure(holder, eventId);
  }
  // A reference of its own, because `banner` points into the map and a callback may erase that
  // entry.
  const base::Ref<EventBannerBase> shown = banner;
  shown->Show(base::Guard(this, [this, shown] {
    // Read when the show animation ends, so a menu unsubscribed in the meantime leaves the banner
    // idle.
    if (_isSubscribed && shown) shown->Subscribe();
  }));
  OnBannerShown.Raise(eventType, eventId, startDate, shown->Holder());
}

void ClientEventsBannersController::OnRequestHide(std::uint32_t eventType, std::uint32_t eventId) {
  const auto found = _banners.find({eventType, eventId});
  if (found == _banners.end()) return;
  const base::Ref<EventBannerBase> banner = found->second;
  // Erased before the animation, so a show request during the fade-out builds a new banner instead
  // of reusing one about to be destroyed.
  _banners.erase(found);
  if (!banner) return;
  banner->Unsubscribe();
  banner->Hide([banner] {
    if (banner && banner->Holder()) banner->Holder()->DoDestroy();
  });
}

void ClientEventsBannersController::OnHide() {
  _isShown = false;
  StopListening();
}

void ClientEventsBannersController::OnSubscribe() {
  if (!_isShown || _isSubscribed) return;
  _isSubscribed = true;
  for (const auto& [key, banner] : _banners) {
    if (banner) banner->Subscribe();
  }
}

void ClientEventsBannersController::OnUnsubscribe() {
  if (!_isShown || !_isSubscribed) return;
  _isSubscribed = false;
  for (const auto& [key, banner] : _banners) {
    if (banner) banner->Unsubscribe();
  }
}

void ClientEventsBannersController::OnDestroy() {
  _isShown = false;
  StopListening();
}

void ClientEventsBannersController::StopListening() {
  if (!_adapter) return;
  // The exchange empties the token, which makes a second call, such as `OnDestroy` after `OnHide`,
  // do nothing.
  if (_showToken) _adapter->BannerRequestShow.Unsubscribe(*std::exchange(_showToken, std::nullopt));
  if (_hideToken) _adapter->BannerRequestHide.Unsubscribe(*std::exchange(_hideToken, std::nullopt));
}

}  // namespace tessaly::events
