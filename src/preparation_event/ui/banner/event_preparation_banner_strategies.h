#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "base/ref.h"
#include "events/framework/network/sub_controller_network.h"
#include "preparation_event/records/preparation_event_enums.h"

namespace tessaly::events {
class ITimerFormatter;
}

namespace tessaly::preparation_event {

class EventPreparationBanner;
class EventPreparationController;
class PreparationEvent;
class SubControllerUi;

/// What the banner does for its event: the faces, the countdown, and the road from a tap to the event screen. A tap
/// while the resources or levels are missing shows the loading screen, fetches them, and opens the screen no sooner
/// than `kMinLoadingTimeMs` after the tap. Closing the loading screen, unsubscribing the banner or destroying it
/// returns to idle without opening.
class EventPreparationBannerStrategyBase : public base::Object {
 public:
  static constexpr int kMinLoadingTimeMs = 1000;

  /// The banner, the event and the controller outlive the strategy.
  EventPreparationBannerStrategyBase(EventPreparationBanner& banner, std::shared_ptr<PreparationEvent> event,
                                     EventPreparationController& controller);
  ~EventPreparationBannerStrategyBase() override;

  virtual void Initialize(std::uint32_t eventId) = 0;
  virtual void OnClick() = 0;
  virtual void OnStateChanged(PreparationEventState state) = 0;
  virtual void OnDestroy() = 0;

  void OnSubscribe() {}
  void OnUnsubscribe() { StopWaiting(); }
  bool IsWaitingForResources() const { return _resourcesToken.has_value(); }

 protected:
  void TryOpenEvent();
  void OnResourcesLoaded(events::PackageCallbackReason reason);
  /// The banner's unit keys, with the framework's formatter when none is given.
  void InitializeTimer(std::shared_ptr<events::ITimerFormatter> formatter);
  void StartTimer(std::uint32_t finishTime);
  void StopTimer(bool andHide);

  EventPreparationBanner& Banner;
  std::shared_ptr<PreparationEvent> Event;
  EventPreparationController& Controller;

 private:
  void StopWaiting();
  /// The delayed opening may run after the banner or the controller is gone: it holds both as references that tell.
  static void OpenFromBanner(events::PackageCallbackReason reason, std::uint32_t eventId,
                             const base::Ref<EventPreparationBanner>& banner, const base::Ref<SubControllerUi>& door);

  base::DateTime _startLoadingTime;
  std::optional<base::EventToken> _resourcesToken;
  /// Held while a delayed opening is due; dropped when the strategy goes back to idle or away.
  std::shared_ptr<const bool> _pendingOpening;
};

/// An ordinary event: the play face, and the countdown while the event runs.
class EventPreparationBannerStrategyDefault final : public EventPreparationBannerStrategyBase {
 public:
  using EventPreparationBannerStrategyBase::EventPreparationBannerStrategyBase;

  void Initialize(std::uint32_t eventId) override;
  void OnClick() override { TryOpenEvent(); }
  void OnStateChanged(PreparationEventState state) override;
  void OnDestroy() override;
};

/// An event in VIP mode: once it is finished without VIP, the get-VIP face with the extra time's countdown.
class EventPreparationBannerStrategyVip final : public EventPreparationBannerStrategyBase {
 public:
  using EventPreparationBannerStrategyBase::EventPreparationBannerStrategyBase;

  bool NeedGetVip() const;

  void Initialize(std::uint32_t eventId) override;
  void OnClick() override;
  void OnStateChanged(PreparationEventState state) override;
  void OnVipActivated();
  void OnDestroy() override;

 private:
  void ShowFaces();
  std::shared_ptr<events::ITimerFormatter> MakeFormatter() const;
};

}  // namespace tessaly::preparation_event
