#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/guard.h"
#include "base/object.h"
#include "base/ref.h"
#include "events/framework/network/sub_controller_network.h"
#include "events/framework/records/master_config.h"
#include "events/framework/types/event_type_providers.h"
#include "events/ui/events_alert_popup_type.h"
#include "ui/feature_data/closed_screen_assets.h"

namespace tessaly::engine {
class Bundle;
}

namespace tessaly::events {
class CommonFinishPopupContent;
class CommonUiTimer;
class ITimerFormatter;
class CommonTutorialSliderPage;
class SubControllerLocalization;
class SubControllerUi;
struct AnalyticsEventMeta;
}  // namespace tessaly::events

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::preparation_event {

class EventPreparationController;
class EventPreparationScreenController;
class PreparationEvent;

/// The preparation event's door to its screen and popups: the only place that opens the event screen, the framework's
/// tutorial, finish and alert popups for the event, and the event's VIP popups. Before a window opens it checks the
/// Resources package and registers the event's colours, texts, sounds and window templates, and it removes them again
/// when that window closes or unloads, or at once when it did not open. Main thread only.
class SubControllerUi final : public base::Object, public events::IEventTypeProviderUi {
 public:
  using TutorialPages = std::vector<base::Ref<events::CommonTutorialSliderPage>>;

  explicit SubControllerUi(EventPreparationController& controller) : _controller(controller) {}

  EventPreparationController& Controller() const { return _controller; }
  ~SubControllerUi() override;

  void Initialize(std::shared_ptr<events::SubControllerUi> ui,
                  std::shared_ptr<events::SubControllerLocalization> localization);

  base::Ref<ui::IWindowsManager> GetWindowManager() const;

  presentation::OutsideText GetEventTitle(std::uint32_t eventId) override;
  std::shared_ptr<events::EventWinScreenData> GetWinScreenData(std::uint32_t eventId) override;
  std::shared_ptr<events::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
  bool TryShowPopup(base::Action onPopupClosed) override;
  bool OpenEventScreen(std::uint32_t eventId, std::string_view placement) override {
    return OpenEventScreen(eventId, placement, false);
  }
  bool OpenEventScreen(std::uint32_t eventId, std::string_view placement, bool returnToWinScreen);

  /// Called by the main-menu banner when the player taps it, at once when the packages are ready or after they
  /// were fetched behind the loading screen, which closes first.
  void TryOpenEventScreenFromBanner(events::PackageCallbackReason reason, std::uint32_t eventId);

  bool OpenLoadingScreen(const events::AnalyticsEventMeta& meta, base::Action onClose);
  void OpenStartScreen();
  void ReturnToWinScreen();
  void RequestShowPopup();

  void OpenAlertPopup(events::EventsAlertPopupType type, std::string_view placement, PreparationEvent& event);
  bool OpenTutorialPopup(PreparationEvent& event, const TutorialPages& pages, int startIndex,
                         base::Action onPopupClosed);
  /// The framework's finish popup with the event's content; a VIP balance's own popups are `OpenVipFinishPopup`'s.
  bool OpenFinishPopup(PreparationEvent& event, bool isWinPopup, base::Action onPopupClosed);
  bool OpenFinishWinPopup(PreparationEvent& event, const base::Ref<events::CommonFinishPopupContent>& content,
                          std::string_view placement, base::Action onButtonPressed, base::Action onPopupClosed);
  bool OpenFinishLosePopup(PreparationEvent& event, const base::Ref<events::CommonFinishPopupContent>& content,
                           std::string_view placement, base::Action onButtonPressed, base::Action onPopupClosed);

  bool OpenVipPromoPopup(PreparationEvent& event, base::Action onOpen, base::Action onClose);
  bool OpenVipFinishPopup(PreparationEvent& event, bool isWinPopup, base::Action onPopupClosed);
  bool OpenVipFinishWinPopup(PreparationEvent& event, std::string_view placement, base::Action onOpen,
                             base::Action onClose);
  bool OpenVipFinishLosePopup(PreparationEvent& event, std::string_view placement, base::Action onOpen,
                              base::Action onClose);
  /// Once per won event, over the VIP event screen.
  bool TryOpenVipFinishWinPopup(PreparationEvent& event);

  /// Runs `read`; what it makes stays when the open screen closes: for data that outlasts it, read meanwhile.
  void KeepMadeBy(const std::function<void()>& read) { _screenAssets.KeepMadeBy(read); }

  /// The awards that the finish popups' award contents show, as the last finish win popup set them.
  std::uint32_t FirstAwardId() const { return _firstAwardId; }
  std::uint32_t SecondAwardId() const { return _secondAwardId; }

  /// The event's text for a key that the code names, which the packages' statement must give, as its package writes
  /// it, with the general texts as fallback; empty when missing.
  presentation::OutsideText Translate(std::string_view key, std::uint32_t eventId) const;
  /// Starts `timer` on the event's countdown, whose unit texts it looks up by keys that the packages' statement gives;
  /// without a formatter, the framework's own over the event's texts.
  void InitializeCountdown(events::CommonUiTimer& timer, std::uint32_t eventId,
                           std::shared_ptr<events::ITimerFormatter> formatter) const;

 private:
  /// The same for a key that a package's own template names, which the package's check asks of its texts.
  presentation::OutsideText TranslateNamed(std::string_view key, std::uint32_t eventId) const;
  std::shared_ptr<PreparationEvent> GetEvent(std::uint32_t eventId) const;
  bool IsTopWindowOneOf(bool withEventScreen) const;
  /// Drops the current Resources package, so that the next banner tap fetches it again.
  bool FailResources(PreparationEvent& event);
  /// Drops the current Levels package and the accepted balance.
  bool FailBalance(PreparationEvent& event);
  void UnloadScreen(std::uint32_t eventId);
  /// Once the screen has left the stack, when another window comes on top.
  void WatchForClose(const base::Ref<ui::IWindowsManager>& windows,
                     const base::Ref<EventPreparationScreenController>& screen, std::uint32_t eventId);
  void StopWatching();
  /// Keeps the event's Resources package open as one bundle while its screen reads it, so that what it took is told
  /// apart from any asset of the same name.
  void HoldResources(PreparationEvent& event);
  void ReleaseHeldResources();
  void OnTopWindowChanged();
  /// Unloads the closed screen's window and frees what it read from the Resources package: its data, scene, templates
  /// and pictures, which the next opening reads anew. The texts stay, for the banner and the win screen's widgets.
  void ReleaseClosedScreen();
  void FinishPopupClosed(const std::weak_ptr<PreparationEvent>& event, bool isWin, bool isVip,
                         const base::Action& onPopupClosed);
  /// The back and hand-over actions of the three VIP popups.
  base::Action CloseAction(const std::weak_ptr<PreparationEvent>& event, std::string screenId);
  base::Action GetVipAction(const std::weak_ptr<PreparationEvent>& event, std::string screenId);

  EventPreparationController& _controller;
  std::shared_ptr<events::SubControllerUi> _ui;
  std::shared_ptr<events::SubControllerLocalization> _localization;
  /// Marked when an opening of the screen starts to read the package.
  ui::AssetsSinceMark _screenAssets;
  base::Ref<ui::IWindowsManager> _watchedWindows;
  base::Ref<EventPreparationScreenController> _screen;
  std::uint32_t _screenEventId = 0;
  base::EventToken _topWindowToken{};
  std::shared_ptr<engine::Bundle> _heldBundle;
  events::MasterConfigEventPackagePtr _heldPackage;
  std::function<void(const events::MasterConfigEventPackage&)> _releaseBundle;
  engine::RoutineHandle _release;
  /// The finish popups open now. Their contents show the package's pictures, so a closed screen's assets wait for
  /// them to close.
  int _finishPopupsShown = 0;
  std::uint32_t _firstAwardId = 0;
  std::uint32_t _secondAwardId = 0;
};

}  // namespace tessaly::preparation_event
