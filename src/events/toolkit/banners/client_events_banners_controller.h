#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "base/event.h"
#include "engine/scene/component.h"
#include "events/toolkit/banners/event_banner_base.h"

namespace tessaly::events {

class SubControllerBannersAdapter;

/// Keeps exactly the banners that event types ask for on the main menu while it is shown, each in a holder that the
/// shell's factory makes, and switches their live updates with the menu. Nothing happens until the framework is
/// enabled and initialised.
class ClientEventsBannersController final : public engine::Component {
 public:
  /// (event type, event id, start date, holder) after a banner was shown.
  base::Event<std::uint32_t, std::uint32_t, std::uint32_t, base::Ref<IBannerHolder>> OnBannerShown;

  /// Before any other call, with the framework's banners adapter and whether the framework is enabled and initialised;
  /// without either no banner shows.
  void Initialize(GetBannerHolderDelegate bannerHolderProvider, std::shared_ptr<SubControllerBannersAdapter> adapter,
                  std::function<bool()> isFrameworkReady);

  void OnShow();
  /// The banners stay on screen.
  void OnHide();
  void OnSubscribe();
  void OnUnsubscribe();

  bool IsShown() const { return _isShown; }
  base::Ref<EventBannerBase> Banner(std::uint32_t eventType, std::uint32_t eventId) const;
  std::size_t BannersCount() const { return _banners.size(); }

 protected:
  void OnDestroy() override;

 private:
  using BannerKey = std::pair<std::uint32_t, std::uint32_t>;

  void CreateAndShow(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate,
                     base::Ref<EventBannerBase> view);
  void OnRequestHide(std::uint32_t eventType, std::uint32_t eventId);
  void StopListening();

  std::map<BannerKey, base::Ref<EventBannerBase>> _banners;
  GetBannerHolderDelegate _bannerHolderProvider;
  std::shared_ptr<SubControllerBannersAdapter> _adapter;
  std::function<bool()> _isFrameworkReady;
  bool _isShown = false;
  bool _isSubscribed = false;
  std::optional<base::EventToken> _showToken;
  std::optional<base::EventToken> _hideToken;
};

}  // namespace tessaly::events
