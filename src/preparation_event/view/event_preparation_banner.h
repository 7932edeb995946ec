#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "events/framework/network/sub_controller_network.h"
#include "events/toolkit/banners/event_banner_base.h"
#include "ui/banner/banner_dates.h"

namespace tessaly::engine {
class Button;
}

namespace tessaly::events {
class CommonUiTimer;
class CommonEventsThemedColorList;
class CommonEventsLocalizedText;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

struct EventBalance;
class EventPreparationBannerStrategyBase;
class PreparationEvent;
class SubControllerBanner;
class SubControllerSounds;

/// The event's main-menu banner: its art, the countdown to the event's end and the call to action. A tap opens the
/// event screen, fetching the resources first when they are not on the device. Configured for an event that the
/// type does not list, or made from a template that no type offered, it stays inert.
///
///     - EventPreparationBanner: {timer: timer, button: ".", playButton: play, getVipButton: get_vip}
class EventPreparationBanner final : public events::EventBannerBase {
 public:
  /// Reported when no banner type is set.
  static constexpr std::string_view kStandardBannerType = "standard";

  /// As the banner hands its event to the screen's door: at once, or after the packages were fetched.
  base::Event<events::PackageCallbackReason> OpeningEventScreen;

  EventPreparationBanner();
  ~EventPreparationBanner() override;

  void Describe(base::Fields& fields) override;

  void Configure(base::Ref<events::IBannerHolder> bannerHolder, std::uint32_t eventId) override;
  /// Animated only the first time the event's banner shows.
  void Show(base::Action onDone) override;
  /// Without animation once the event was finished by its time.
  void Hide(base::Action onDone) override;

  /// In VIP mode both call-to-action faces must be set.
  bool IsDataValid(const EventBalance& balance, std::string& error) const;

  const base::Ref<events::CommonUiTimer>& Timer() const { return _timer; }
  const base::Ref<engine::Node>& PlayButton() const { return _playButton; }
  const base::Ref<engine::Node>& GetVipButton() const { return _getVipButton; }
  const std::string& BannerType() const { return _bannerType; }
  /// Null until configured for a listed event.
  const std::shared_ptr<PreparationEvent>& Event() const { return _event; }
  /// Runs `show`, which reads the event's dates; when they cannot be shown, the banner hides.
  void ShowDates(const std::function<void()>& show);
  /// Set by the type's banner provider on the template that it hands the menu, and so copied into each banner made
  /// from it: how such a banner reaches its type. Data never names it.
  void SetOfferedBy(base::Ref<SubControllerBanner> provider) { _offeredBy = std::move(provider); }

 protected:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnDestroy() override;

 private:
  void OnClick();

  std::string _bannerType;
  base::Ref<events::CommonUiTimer> _timer;
  base::Ref<engine::Button> _button;
  base::Ref<engine::Node> _playButton;
  base::Ref<engine::Node> _getVipButton;
  base::Ref<events::CommonEventsThemedColorList> _commonEventsThemedColorList;
  std::vector<base::Ref<events::CommonEventsLocalizedText>> _commonEventsLocalizedTextList;
  base::Ref<SubControllerBanner> _offeredBy;
  SubControllerSounds* _soundController = nullptr;
  std::shared_ptr<PreparationEvent> _event;
  std::unique_ptr<EventPreparationBannerStrategyBase> _strategy;
  ui::BannerDates _dates{"EventPreparation"};
};

}  // namespace tessaly::preparation_event
