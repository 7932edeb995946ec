#pragma once

#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/guard.h"
#include "base/ref.h"
#include "events/framework/types/event_type_providers.h"

// The optional features an event type registers with `EventTypeControllerBase::AddFeature` when it supports them. The
// public API asks for them by their exact interface.

namespace tessaly::ui {
class AbstractWidgetController;
}

namespace tessaly::events {

class EventDeeplink;

/// Levels the player plays outside the event: the host's level id, game mode and difficulty.
class IEventTypeFeatureAnyLevels {
 public:
  virtual ~IEventTypeFeatureAnyLevels() = default;

  virtual void AnyLevelStarted(std::string_view /*id*/, int /*mode*/, int /*difficulty*/) {}
  virtual void AnyLevelCompleted(std::string_view /*id*/, int /*mode*/, int /*difficulty*/) {}
  virtual void AnyLevelLose(std::string_view /*id*/, int /*mode*/, int /*difficulty*/) {}
  virtual void AnyLevelCompleted(std::string_view id, int mode, int difficulty,
                                 const EventAdditionalData& /*additionalData*/) {
    AnyLevelCompleted(id, mode, difficulty);
  }
  virtual void AnyLevelLose(std::string_view id, int mode, int difficulty,
                            const EventAdditionalData& /*additionalData*/) {
    AnyLevelLose(id, mode, difficulty);
  }
};

class IEventTypeFeatureDeeplink {
 public:
  virtual ~IEventTypeFeatureDeeplink() = default;

  virtual bool TryOpenByDeeplink(const EventDeeplink& /*deeplink*/) { return false; }
};

class IEventTypeFeatureNotifications {
 public:
  virtual ~IEventTypeFeatureNotifications() = default;

  virtual std::vector<EventNotificationData> GetNotifications() { return {}; }
};

class IEventTypeFeaturePreWinScreenAnimation {
 public:
  virtual ~IEventTypeFeaturePreWinScreenAnimation() = default;

  /// True when the type plays an animation; it calls `onDone` at its end.
  virtual bool TryShowPreWinScreenAnimation(base::Action onDone) = 0;
};

/// A win-screen widget with what it shows. The template is an event's win-screen widget, held by its base.
struct WinScreenWidgetPair {
  WinScreenWidgetPair(base::Ref<ui::AbstractWidgetController> widgetTemplate, std::any data)
      : WidgetTemplate(std::move(widgetTemplate)), Data(std::move(data)) {}

  /// Filled in by the framework.
  std::uint32_t EventTypeId = 0;
  base::Ref<ui::AbstractWidgetController> WidgetTemplate;
  /// Handed to the widget.
  std::any Data;
};

class IEventTypeFeatureWinScreenWidgets {
 public:
  virtual ~IEventTypeFeatureWinScreenWidgets() = default;

  virtual std::vector<WinScreenWidgetPair> GetWidgets(int gameMode) = 0;
};

}  // namespace tessaly::events
