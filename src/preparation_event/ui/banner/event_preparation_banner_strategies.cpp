/*
 * Turns an event's state into what its banner shows and what a tap on it does. A tap either opens
 * the event screen at once or waits for the packages' resources, after which the result passes
 * through a minimum delay to the same opening step. The resources token marks the waiting phase
 * and the pending token the delay phase, and going back to idle clears both. The two concrete
 * strategies differ in how they choose faces, countdown target and tap action, and both must drop
 * their event subscriptions in `OnDestroy`.
 */
#include "preparation_event/ui/banner/event_preparation_banner_strategies.h"

#include <chrono>

#include "core/extensions/date_times.h"
#include "core/extensions/delays.h"
#include "core/utils/z_time.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "events/toolkit/localization/timer_formatter.h"
#include "events/ui/common_ui_timer.h"
#include "events/ui/sub_controller_ui.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/ui/banner/event_preparation_timer_formatter.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::preparation_event {
namespace {

constexpr std::string_view kKeyExtraTime = "um_holiday_extra_time";
constexpr std::string_view kGetVipScreen = "g_startscreen";

void SetActive(const base::Ref<engine::Node>& face, bool active) {
  if (face) face->SetActive(active);
}

}  // namespace

EventPreparationBannerStrategyBase::EventPreparationBannerStrategyBase(EventPreparationBanner& banner,
                                                                       std::shared_ptr<PreparationEvent> event,
                                                                       EventPreparationController& controller)
    : Banner(banner), Event(std::move(event)), Controller(controller) {}

// The event is shared and can outlive the strategy, so the resources subscription has to go here,
// or a later result would call into a destroyed object.
EventPreparationBannerStrategyBase::~EventPreparationBannerStrategyBase() {
  StopWaiting();
}

void EventPreparationBannerStrategyBase::TryOpenEvent() {
  PackagesController& packages = Event->Packages();
  // Readiness is tested before the network, so an event whose content and balance are already
  // there opens offline too.
  if (packages.AreResourcesAndLevelsLoaded() && packages.Data().IsBalanceReady()) {
    OpenFromBanner(events::PackageCallbackReason::Success, Event->EventId(), &Banner, &Controller.Ui());
    return;
  }
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    OpenFromBanner(events::PackageCallbackReason::NoInternet, Event->EventId(), &Banner, &Controller.Ui());
    return;
  }
  // A second tap during the wait changes nothing: the first tap's start time and its single
  // subscription stay in force.
  if (IsWaitingForResources()) return;
  _startLoadingTime = core::ZTime::Now();
  if (const auto& ui = Controller.CoreInitializationData().Ui) {
    ui->ShowLoadingScreen(base::Guard(this, &EventPreparationBannerStrategyBase::StopWaiting), Event->AnalyticsMeta());
  }
  // Subscribing comes before the download is started, so a result raised from within that call
  // still finds its handler.
  _resourcesToken = packages.ResourcesLoaded.Subscribe(this, &EventPreparationBannerStrategyBase::OnResourcesLoaded);
  packages.DownloadResources();
}

void EventPreparationBannerStrategyBase::OnResourcesLoaded(events::PackageCallbackReason reason) {
  // This has to come before the new pending token is made below, because it drops that token along
  // with the subscription.
  StopWaiting();
  const double elapsedMs = (core::ZTime::Now() - _startLoadingTime).TotalSeconds() * 1000;
  // The delay is what remains of the minimum, in seconds: 300 ms after the tap leaves 0.7, while
  // 1200 ms leaves 0 and opens at once.
  const float delay = elapsedMs > kMinLoadingTimeMs ? 0 : static_cast<float>((kMinLoadingTimeMs - elapsedMs) / 1000);
  const auto& ui = Controller.CoreInitializationData().Ui;
  const auto windows = ui ? ui->GetWindowsManager() : nullptr;
  // The cast gives null both when there is no windows manager and when it is not a component. With
  // nothing to run the delay on, the screen opens immediately.
  auto* host = dynamic_cast<engine::Component*>(windows.Get());
  const std::uint32_t eventId = Event->EventId();
  // The delay runs on the windows manager and may outlive the banner and this strategy: it holds neither, only a
  // token that going back to idle drops.
  _pendingOpening = std::make_shared<bool>(true);
  const auto open = [pending = std::weak_ptr<const bool>(_pendingOpening), reason, eventId,
                     banner = base::Ref<EventPreparationBanner>(&Banner),
                     door = base::Ref<SubControllerUi>(&Controller.Ui())] {
    if (pending.lock()) OpenFromBanner(reason, eventId, banner, door);
  };
  if (delay <= 0 || !host) {
    open();
    return;
  }
  core::InvokeAction(*host, open, delay);
}

void EventPreparationBannerStrategyBase::StopWaiting() {
  _pendingOpening.reset();
  // The token is emptied as it is handed over, so repeated calls, for example from `OnUnsubscribe`
  // and then the destructor, unsubscribe only once.
  if (!_resourcesToken) return;
  Event->Packages().ResourcesLoaded.Unsubscribe(*std::exchange(_resourcesToken, std::nullopt));
}

void EventPreparationBannerStrategyBase::OpenFromBanner(events::PackageCallbackReason reason, std::uint32_t eventId,
                                                        const base::Ref<EventPreparationBanner>& banner,
                                                        const base::Ref<SubControllerUi>& door) {
  // Without the door nothing can be opened, and the banner raises nothing either. A missing banner
  // only skips its own notification, and the opening goes on.
  if (!door) return;
  // An event that has left the list meanwhile is the door's to handle: it leaves for the start screen.
  if (banner) banner->OpeningEventScreen.Raise(reason);
  door->TryOpenEventScreenFromBanner(reason, eventId);
}

void EventPreparationBannerStrategyBase::InitializeTimer(std::shared_ptr<events::ITimerFormatter> formatter) {
  if (!Banner.Timer()) return;
  Controller.Ui().InitializeCountdown(*Banner.Timer(), Event->EventId(), std::move(formatter));
}

void EventPreparationBannerStrategyBase::StartTimer(std::uint32_t finishTime) {
  // `finishTime` is a Unix timestamp and is converted only when the countdown starts. A banner
  // without a timer is left as it is.
  if (Banner.Timer()) Banner.ShowDates([&] { Banner.Timer()->StartTimer(core::FromUnixTimestamp(finishTime)); });
}

void EventPreparationBannerStrategyBase::StopTimer(bool andHide) {
  if (Banner.Timer()) Banner.Timer()->StopTimer(andHide);
}

void EventPreparationBannerStrategyDefault::Initialize(std::uint32_t /*eventId*/) {
  // Also while the menu stays up: an event that finishes under the player's eyes drops its spent countdown.
  Event->StateChanged.Subscribe(this, &EventPreparationBannerStrategyDefault::OnStateChanged);
  // The faces are switched only when both exist; a banner with just one button keeps it in
  // whatever state it has.
  if (Banner.PlayButton() && Banner.GetVipButton()) {
    SetActive(Banner.PlayButton(), true);
    SetActive(Banner.GetVipButton(), false);
  }
  InitializeTimer(nullptr);
}

void EventPreparationBannerStrategyDefault::OnStateChanged(PreparationEventState state) {
  // Completed still counts down to the same finish time as Active. States not named here leave the
  // countdown as it was.
  switch (state) {
    case PreparationEventState::Active:
    case PreparationEventState::Completed:
      StartTimer(Event->EventData().FinishTime());
      break;
    case PreparationEventState::Finished:
      StopTimer(true);
      break;
    default:
      break;
  }
}

void EventPreparationBannerStrategyDefault::OnDestroy() {
  Event->StateChanged.Unsubscribe(this, &EventPreparationBannerStrategyDefault::OnStateChanged);
}

// This one condition decides the face, the countdown's formatter and the tap, so the three agree
// as long as each asks it after a change.
bool EventPreparationBannerStrategyVip::NeedGetVip() const {
  return Event->State() == PreparationEventState::Finished && !Event->IsVip();
}

void EventPreparationBannerStrategyVip::Initialize(std::uint32_t /*eventId*/) {
  Event->StateChanged.Subscribe(this, &EventPreparationBannerStrategyVip::OnStateChanged);
  Event->VipActivated.Subscribe(this, &EventPreparationBannerStrategyVip::OnVipActivated);
  InitializeTimer(MakeFormatter());
}

std::shared_ptr<events::ITimerFormatter> EventPreparationBannerStrategyVip::MakeFormatter() const {
  // The extra-time mask is used only while VIP is being offered; null makes `InitializeTimer` fall
  // back to the ordinary formatter.
  if (!NeedGetVip()) return nullptr;
  return std::make_shared<EventPreparationTimerFormatter>(Controller.Ui().Translate(kKeyExtraTime, Event->EventId()),
                                                          Event->Services().translations);
}

void EventPreparationBannerStrategyVip::OnClick() {
  // The state is read at the tap itself, not remembered from when the faces were drawn. While VIP
  // is needed, the tap goes to the get-VIP action and the event screen is not opened.
  if (!NeedGetVip()) {
    TryOpenEvent();
    return;
  }
  EventPreparationAnalytics::GetVipAccessAction(*Event, kGetVipScreen);
}

void EventPreparationBannerStrategyVip::ShowFaces() {
  const bool needGetVip = NeedGetVip();
  SetActive(Banner.PlayButton(), !needGetVip);
  SetActive(Banner.GetVipButton(), needGetVip);
}

void EventPreparationBannerStrategyVip::OnStateChanged(PreparationEventState state) {
  ShowFaces();
  // This is checked before any target is worked out, so once the VIP time is over the countdown is
  // hidden and not started again.
  if (Event->IsVipFinished()) {
    StopTimer(true);
    return;
  }
  std::uint32_t target = Event->EventData().FinishTime();
  // With a finish time of 1000 and an extra time of 600, the target is 1600 in the Finished state
  // and 1000 in the others.
  if (state == PreparationEventState::Finished) target += Event->VipExtraTime();
  // The formatter is chosen anew before each start, because a state change can turn the get-VIP
  // condition on and with it the mask.
  InitializeTimer(MakeFormatter());
  StartTimer(target);
}

// Activation can change the get-VIP condition without a state change, so the faces and the
// formatter are refreshed here as well.
void EventPreparationBannerStrategyVip::OnVipActivated() {
  ShowFaces();
  InitializeTimer(MakeFormatter());
  StartTimer(Event->EventData().FinishTime());
}

void EventPreparationBannerStrategyVip::OnDestroy() {
  // Both subscriptions made in `Initialize` are undone with the same object and method pairs.
  Event->StateChanged.Unsubscribe(this, &EventPreparationBannerStrategyVip::OnStateChanged);
  Event->VipActivated.Unsubscribe(this, &EventPreparationBannerStrategyVip::OnVipActivated);
}

}  // namespace tessaly::preparation_event
