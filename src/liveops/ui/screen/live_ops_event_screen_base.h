#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_screen_placement.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class Label;
class Node;
class Template;
}  // namespace tessaly::engine

namespace tessaly::liveops {

class ILiveOpsUiAdapter;
class LiveOpsBannerTimer;
class LiveOpsController;
class LiveOpsEvent;
class LiveOpsLevelPreviewController;
struct LiveOpsLevel;
struct PlayRequestData;
enum class LiveOpsEventState;

/// What the map and postcard screens share: the back and info buttons, the countdown, the onboarding steps and
/// analytics of opening and closing, pausing under the host's popups, and closing once the event shown is over.
class LiveOpsEventScreenBase : public ui::AbstractWindowViewController, public ui::IOpen<EventScreenSettings> {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override { return "event_screen"; }
  void Open(EventScreenSettings settings) override;
  virtual const LiveOpsLevel* CurrentLevel() const = 0;

  bool IsLost() const { return _isLost; }
  /// The first level of the event that is not complete; none when all are.
  const LiveOpsLevel* FirstIncompleteLevel() const;
  const EventScreenSettings& ScreenSettings() const { return _screenSettings; }
  /// The event shows level previews and the screen has a bubble for them.
  bool IsPreview() const { return _isPreview; }
  /// The bubble, made hidden on first use; none on a screen without previews.
  LiveOpsLevelPreviewController* PreviewController();

 protected:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void HideLogic(base::Action onComplete) override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;

  virtual void OnInfoButtonPressed();
  /// The bubble was tapped.
  virtual void OnPreviewClick() {}
  void OnHidePreviewButtonClick();
  virtual void OnBackButton();
  virtual void OnBoardingAnalytics();

  /// Closes the screen when the event is over; true when it does. `showMethod` on showing and after a reward.
  bool CheckEventLost(bool showMethod);
  void AnalyticsClosePopup(CloseAction action);
  void ListenToAppPopups();
  /// Opens the tutorial a frame later on the first visit of an event of this kind; true when it does.
  bool TryShowTutorial();
  /// Hidden for a won event, else counting to its end, then `onFinished`.
  void StartCountdown(base::Action onFinished);
  /// Asks the host to start `level` of a started event, tapped on `button`; the request, or none.
  std::shared_ptr<PlayRequestData> RequestLevelStart(const LiveOpsLevel& level, engine::Node& button);
  void SoundClick();

  base::Ref<LiveOpsController> EventsController;
  ILiveOpsUiAdapter* LiveOpsUiAdapter = nullptr;
  LiveOpsEvent* Event() const;
  base::Ref<LiveOpsBannerTimer> _timer;
  /// Shown in the countdown's place once the event is won.
  base::Ref<engine::Node> _completedNote;
  std::int32_t EventId = -1;
  std::string EventAnalyticsId;
  bool IsAwaitHide = false;

 private:
  void OnEventStateChanged(LiveOpsEvent& event, LiveOpsEventState state);
  void OnAppPopupStateChanged(bool opened);
  void CloseAfterTimeEnd();
  /// The event's pack is gone under the open screen: closes it as an ended event does.
  void CloseForLostEvent();
  static engine::Routine CloseAtEndOfFrame(base::Ref<LiveOpsEventScreenBase> screen);
  /// Only while `screen` is still the top window: a level started in that frame closes it under the match.
  static engine::Routine OpenTutorialNextFrame(base::Ref<ui::IWindowsManager> windows,
                                               base::Ref<LiveOpsEventScreenBase> screen);

  base::Ref<engine::Button> _backButton;
  base::Ref<engine::Button> _infoButton;
  base::Ref<engine::Label> _title;
  base::Ref<engine::Template> _previewControllerTemplate;
  std::vector<base::Ref<engine::Button>> _hidePreviewButtons;
  base::Ref<LiveOpsLevelPreviewController> _previewController;
  EventScreenSettings _screenSettings;
  bool _isLost = false;
  bool _isPreview = false;
  bool IsOrientationChanging = false;
  bool _wasSubscribed = false;
  bool _listensToPopups = false;
};

}  // namespace tessaly::liveops
