#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "events/toolkit/banners/i_banner_holder.h"

namespace tessaly::events {

/// The base of an event's main-menu banner view: it shows and hides through its holder, and switches its live
/// updates on and off with the menu.
class EventBannerBase : public engine::Component {
 public:
  base::Ref<IBannerHolder> Holder() const { return _holder; }
  std::uint32_t EventId() const { return _eventId; }
  bool IsSubscribed() const { return _isSubscribed; }

  virtual void Configure(base::Ref<IBannerHolder> bannerHolder, std::uint32_t eventId);
  /// The holder's first-show animation.
  virtual void Show(base::Action onDone);
  virtual void Hide(base::Action onDone);
  /// Once until `Unsubscribe`.
  virtual void Subscribe();
  virtual void Unsubscribe();

 protected:
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;

  void SetHolder(base::Ref<IBannerHolder> holder) { _holder = std::move(holder); }
  void SetEventId(std::uint32_t eventId) { _eventId = eventId; }
  void SetIsSubscribed(bool isSubscribed) { _isSubscribed = isSubscribed; }

 private:
  base::Ref<IBannerHolder> _holder;
  std::uint32_t _eventId = 0;
  bool _isSubscribed = false;
};

}  // namespace tessaly::events
