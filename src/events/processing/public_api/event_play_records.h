#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/enum_names.h"
#include "engine/math/rect.h"

// The records that pass between the host and the event types: a level to play, a playable event, a notification.

namespace tessaly::events {

enum class EventLevelMode : std::uint8_t {
  /// The event's own levels.
  Self = 0,
  /// Ordinary levels count for the event.
  Any = 1,
  Universal = 2,
};
TESSALY_ENUM_NAMES(EventLevelMode, Self, Any, Universal)

/// One event level to play, filled by the event type, handed to the host and back.
struct EventPlayRequest {
  std::uint32_t EventType = 0;
  std::uint32_t EventId = 0;
  std::string EventAnalyticsId;
  std::uint32_t Segment = 0;
  EventLevelMode LevelMode = EventLevelMode::Self;
  std::uint32_t LevelNum = 0;
  /// Of the event's sequence of levels that `LevelNum` counts in; 0 where levels are not counted.
  std::uint32_t LevelsCount = 0;
  std::string LevelId;
  std::uint32_t Difficulty = 0;
  float Progress = 0;
  /// Where the play button that asked for the level stands on screen.
  std::optional<engine::Rect> PlayButton;

  bool UseAnyLevel() const { return LevelMode == EventLevelMode::Any; }
  bool IsLastLevel() const { return !UseAnyLevel() && LevelsCount > 0 && LevelNum >= LevelsCount; }
  void SetUseAnyLevel(bool value) { LevelMode = value ? EventLevelMode::Any : EventLevelMode::Self; }
};
using EventPlayRequestPtr = std::shared_ptr<const EventPlayRequest>;

/// A playable event.
struct EventPlayInfo {
  std::uint32_t EventTypeId = 0;
  std::uint32_t EventId = 0;
  std::uint32_t FinishDateUnixSec = 0;
  std::uint32_t AvailableLevels = 0;
  EventLevelMode LevelsMode = EventLevelMode::Self;

  bool IsAnyLevels() const { return LevelsMode == EventLevelMode::Any; }
  void SetIsAnyLevels(bool value) { LevelsMode = value ? EventLevelMode::Any : EventLevelMode::Self; }
};

/// A local notification an event wants.
struct EventNotificationData {
  std::string NotificationId;
  /// When to show it.
  std::uint32_t TimeUnixSec = 0;
  std::string Title;
  std::string Text;
  std::uint32_t EventType = 0;
  std::uint32_t EventId = 0;
};

}  // namespace tessaly::events
