#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/guard.h"
#include "base/object.h"
#include "events/framework/types/event_type_features.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/processing/public_api/event_play_records.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::events {

class EventsController;
class IEventTypeController;
class IEventsAdapterLevels;

/// Event type id to what the host adds for that type.
using AdditionalSubsData = std::map<std::uint32_t, EventAdditionalData>;

/// The host's calls about levels. Every operation answers its empty value while the framework is off.
class EventsPublicApiLevels final : public base::Object {
 public:
  explicit EventsPublicApiLevels(EventsController& controller) : _controller(controller) {}

  /// Lets every registered type, enabled or not, ask the host to start one of its levels.
  void Initialize(std::shared_ptr<IEventsAdapterLevels> adapter);

  // Ordinary levels, for every usable type that has the any-levels feature.
  void AnyLevelStarted(std::string_view id, int mode, int difficulty);
  void AnyLevelCompleted(std::string_view id, int mode, int difficulty,
                         const std::optional<AdditionalSubsData>& additionalSubsData = std::nullopt);
  void AnyLevelLose(std::string_view id, int mode, int difficulty,
                    const std::optional<AdditionalSubsData>& additionalSubsData = std::nullopt);

  // An event's own levels, for the type the request names.
  /// Has the event ask the host for its current level, when that is the one numbered `levelNum`; false otherwise.
  bool RequestCurrentLevel(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t levelNum);
  void EventLevelStarted(const EventPlayRequestPtr& request);
  void EventLevelCompleted(const EventPlayRequestPtr& request, std::uint32_t timeSec, const EventBoosters& boosters,
                           const EventAdditionalData& additionalSubData = nullptr);
  void EventLevelLose(const EventPlayRequestPtr& request, std::uint32_t timeSec,
                      const EventAdditionalData& additionalSubData = nullptr);
  void EventsLevelProgressChanged(const EventPlayRequestPtr& request, float progress);

  std::shared_ptr<const base::Bytes> GetBytesFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                           std::uint32_t fileHash);
  std::shared_ptr<const base::Bytes> GetBytesFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                           std::string_view fileName);
  std::shared_ptr<const base::Bytes> GetBytesFromLevelPack(const EventPlayRequest& request, std::uint32_t fileHash);
  std::shared_ptr<const base::Bytes> GetBytesFromLevelPack(const EventPlayRequest& request, std::string_view fileName);
  /// None while the framework is off; the empty text when the type gives no bytes.
  std::optional<std::string> GetStringFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                    std::uint32_t fileHash);
  std::optional<std::string> GetStringFromLevelPack(std::uint32_t eventType, std::uint32_t eventId,
                                                    std::string_view fileName);
  std::optional<std::string> GetStringFromLevelPack(const EventPlayRequest& request, std::uint32_t fileHash);
  std::optional<std::string> GetStringFromLevelPack(const EventPlayRequest& request, std::string_view fileName);

 private:
  EventsController& _controller;
  std::shared_ptr<IEventsAdapterLevels> _adapter;
};

/// Popups, titles, colours, widgets and event screens.
class EventsPublicApiUi final : public base::Object {
 public:
  /// An event type wants the host to show its popups now. Not gated.
  base::Event<> ShowPopupRequest;

  explicit EventsPublicApiUi(EventsController& controller) : _controller(controller) {}

  void RequestShowPopup() { ShowPopupRequest.Raise(); }
  /// True at the first usable type that shows a popup; that type calls `onPopupClosed` later.
  bool TryShowPopup(base::Action onPopupClosed);
  bool TryShowPopupOnWinScreen(base::Action onPopupClosed);
  bool TryShowPreWinScreenAnimation(base::Action onAnimationDone);

  std::optional<presentation::OutsideText> GetEventTitle(std::uint32_t eventType, std::uint32_t eventId);
  std::optional<presentation::OutsideText> GetEventTitle(const EventPlayRequest& request) {
    return GetEventTitle(request.EventType, request.EventId);
  }
  std::shared_ptr<EventWinScreenData> GetWinScreenData(std::uint32_t eventType, std::uint32_t eventId);
  std::shared_ptr<EventWinScreenData> GetWinScreenData(const EventPlayRequest& request) {
    return GetWinScreenData(request.EventType, request.EventId);
  }
  std::shared_ptr<EventActionSheetData> GetActionSheetData(std::uint32_t eventType, std::uint32_t eventId);
  std::shared_ptr<EventActionSheetData> GetActionSheetData(const EventPlayRequest& request) {
    return GetActionSheetData(request.EventType, request.EventId);
  }
  /// Each pair stamped with its type's id; none while the framework is off.
  std::optional<std::vector<WinScreenWidgetPair>> GetWinScreenWidgets(int gameMode);

  bool OpenEventScreen(std::uint32_t eventType, std::uint32_t eventId, std::string_view placement);
  bool OpenEventScreen(std::uint32_t eventType, std::uint32_t eventId, EventsCoreAnalytics::OpenPlacement placement) {
    return OpenEventScreen(eventType, eventId, base::EnumName(placement));
  }
  bool OpenEventScreen(const EventPlayRequest& request, std::string_view placement) {
    return OpenEventScreen(request.EventType, request.EventId, placement);
  }
  bool OpenEventScreen(const EventPlayRequest& request, EventsCoreAnalytics::OpenPlacement placement) {
    return OpenEventScreen(request.EventType, request.EventId, base::EnumName(placement));
  }

 private:
  EventsController& _controller;
};

/// Events' states, playable events, notifications, deep links, and the switch of a type's new events.
class EventsPublicApiEvents final : public base::Object {
 public:
  EventInfoEvent EventLaunched;
  EventInfoEvent EventFinished;
  EventInfoEvent EventLevelsValidated;

  explicit EventsPublicApiEvents(EventsController& controller) : _controller(controller) {}

  /// Passes on the state events of every registered type, enabled or not.
  void Initialize();

  bool IsEventLevelsValidated(std::uint32_t eventType, std::uint32_t eventId);
  std::optional<std::vector<EventPlayInfo>> GetAvailableLevelsCount();
  std::optional<std::vector<EventNotificationData>> GetNotifications();
  /// Offers the parsed link to the types with the deep-link feature; true at the first that opens it.
  bool TryOpenByDeeplink(std::string_view deeplink);
  void SetSubsDisabledNewEventsState(const std::vector<std::uint32_t>& eventTypeIds, bool isEnabled);
  void SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled);

 private:
  EventsController& _controller;
};

/// What the host calls to drive the framework and to hear from it.
class SubControllerPublicApi {
 public:
  explicit SubControllerPublicApi(EventsController& controller)
      : Levels(controller), Ui(controller), Events(controller) {}

  void Initialize(std::shared_ptr<IEventsAdapterLevels> adapterLevels) {
    Levels.Initialize(std::move(adapterLevels));
    Events.Initialize();
  }

  EventsPublicApiLevels Levels;
  EventsPublicApiUi Ui;
  EventsPublicApiEvents Events;
};

}  // namespace tessaly::events
